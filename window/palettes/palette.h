// What a palette is: a colour for each named role of the window, and the
// curve's pen. Each palette is one file beside this one (standard.h,
// projector.h); the window description picks one by the colour profile.
//
// Standard C++ only.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace window_description {

struct Rgb {
  std::uint8_t red, green, blue;
  // 0xRRGGBB, as Qt's QRgb without its alpha and as CSS writes it.
  constexpr std::uint32_t Hex() const {
    return (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
  }
};

enum class ColourRole {
  kNone,          // takes its parent's colour, or the system's
  kWindow,        // the window's own area, its margin
  kPanel,         // the control panel and the information page
  kCreditBand,    // the band under the chart with the credit line
  kCurve,         // the predicted parabola
  kChartGround,   // the ground of the chart picture, and of a new buffer
  kText,          // the labels' text
  kEditGround,    // the value box
  kSliderTrough,  // the slider's track, between its arrows and its thumb
  kSliderFace,    // the face of the slider's thumb and arrow buttons
  kSliderArrow,   // the arrows' triangles on that face
  kZeroLine,      // the residual view's zero line, on the chart's ground
};

struct ColourEntry {
  ColourRole role;
  std::string_view name;  // as the page's style sheet names it
  Rgb colour;
};

inline constexpr std::size_t kRoleCount = 11;

struct Palette {
  std::string_view name;  // the colour profile's name, as the presets write it
  std::array<ColourEntry, kRoleCount> colours;
  // The curve's pen, in pixels of the chart: 1 draws the pixels of the line
  // rule (line_rule.h); 2 draws, for each of them, the 2 x 2 square of it
  // and its right, lower and lower-right neighbours, cut to the buffer.
  int curve_width;
};

}  // namespace window_description
