// The window description of Form1, as data: every control's name, kind,
// parent, place and size (at 96 pixels per inch), font, colour role, tab
// stop and text, and the palettes of named colour roles (palettes/). The
// desktop builds its controls from it, the browser edition's page is made
// from it at build time, and the tests judge the window by it.
//
// Standard C++ only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "palettes/projector.h"
#include "palettes/standard.h"
#include "presets.h"

namespace window_description {

// --- Palette -----------------------------------------------------------------

// One file each in palettes/; a further palette is one more file there and
// one more line here.
constexpr const Palette& PaletteOf(model::ColourProfile profile) {
  return profile == model::ColourProfile::kProjector ? kProjectorPalette : kStandardPalette;
}
inline constexpr std::array<const Palette*, 2> kPalettes = {&kStandardPalette, &kProjectorPalette};

// Every palette names the same roles in the same order, so that the page's
// style sheet gets the same custom properties from each.
consteval bool SameRoles() {
  for (const Palette* palette : kPalettes)
    for (std::size_t i = 0; i < kRoleCount; ++i)
      if (palette->colours[i].role != kStandardPalette.colours[i].role ||
          palette->colours[i].name != kStandardPalette.colours[i].name ||
          palette->colours[i].role == ColourRole::kNone)
        return false;
  return true;
}
static_assert(SameRoles(), "a palette names other roles than the standard one");

constexpr Rgb Colour(ColourRole role,
                     model::ColourProfile profile = model::ColourProfile::kStandard) {
  for (const ColourEntry& entry : PaletteOf(profile).colours)
    if (entry.role == role) return entry.colour;
  return {0, 0, 0};
}

// --- Controls ----------------------------------------------------------------

enum class Kind { kPicture, kPaintBox, kLabel, kPanel, kButton, kScrollBar, kEdit };

struct Rect {
  int left, top, width, height;
};

struct Font {
  int pixels;  // character height; 0: the window's font, for controls without text
  bool bold;
};

inline constexpr std::string_view kForm = "Form1";

struct Control {
  std::string_view name;
  Kind kind;
  std::string_view parent;  // kForm: the window's client area
  Rect rect;                // width 0: sized to its text
  Font font;
  ColourRole background;  // kNone: the parent's, or the system's
  int tab_order;          // among its parent's tab stops; -1: no tab stop
  std::string_view text;  // the key of its caption in the text catalogue; empty: none
};

// In creation order: later controls lie above earlier ones.
inline constexpr std::array kControls = {
    Control{
        "Image1", Kind::kPicture, kForm, {8, 8, 691, 678}, {0, false}, ColourRole::kNone, -1, ""},
    Control{"PaintBox1",
            Kind::kPaintBox,
            kForm,
            {8, 8, 685, 608},
            {0, false},
            ColourRole::kNone,
            -1,
            ""},
    Control{"Label3",
            Kind::kLabel,
            kForm,
            {8, 688, 691, 13},
            {11, false},
            ColourRole::kCreditBand,
            -1,
            "Label3.caption"},
    Control{
        "Panel1", Kind::kPanel, kForm, {704, 8, 313, 201}, {0, false}, ColourRole::kPanel, 0, ""},
    Control{"Label1",
            Kind::kLabel,
            "Panel1",
            {24, 96, 156, 16},
            {13, true},
            ColourRole::kNone,
            -1,
            "Label1.caption"},
    Control{"Label2",
            Kind::kLabel,
            "Panel1",
            {24, 114, 180, 16},
            {13, false},
            ColourRole::kNone,
            -1,
            "Label2.caption"},
    Control{"Button2",
            Kind::kButton,
            "Panel1",
            {30, 24, 75, 25},
            {13, true},
            ColourRole::kNone,
            0,
            "Button2.caption"},
    Control{"Button3",
            Kind::kButton,
            "Panel1",
            {118, 24, 75, 25},
            {13, true},
            ColourRole::kNone,
            1,
            "Button3.caption"},
    Control{"ScrollBar1",
            Kind::kScrollBar,
            "Panel1",
            {24, 148, 201, 12},
            {0, false},
            ColourRole::kNone,
            2,
            ""},
    Control{"Edit1",
            Kind::kEdit,
            "Panel1",
            {232, 140, 73, 22},
            {13, true},
            ColourRole::kEditGround,
            3,
            ""},
    Control{
        "Panel2", Kind::kPanel, kForm, {8, 8, 1017, 697}, {0, false}, ColourRole::kPanel, 1, ""},
    Control{"Image2",
            Kind::kPicture,
            "Panel2",
            {8, 32, 1000, 570},
            {0, false},
            ColourRole::kNone,
            -1,
            ""},
    Control{"Label4",
            Kind::kLabel,
            "Panel2",
            {864, 672, 0, 16},
            {13, false},
            ColourRole::kNone,
            -1,
            "Label4.caption"},
    Control{"Button4",
            Kind::kButton,
            "Panel2",
            {432, 632, 153, 25},
            {13, true},
            ColourRole::kNone,
            0,
            "Button4.caption"},
};

// At compile time only: a name the description lacks reads past its end,
// which stops the build.
consteval const Control& Find(std::string_view name) {
  std::size_t i = 0;
  while (kControls[i].name != name) ++i;
  return kControls[i];
}

// The numbers behind the fit, made only when the teacher switches them on
// (the preset fit=on); in creation order, after every control above. The
// deviation stands in Panel1 under the slider, and the residual view in the
// window's free column under Panel1, beside the chart: the window keeps its
// size, and nothing of the chart or the panel moves.
inline constexpr std::array kFitControls = {
    Control{"Label5",
            Kind::kLabel,
            "Panel1",
            {24, 172, 132, 16},
            {13, false},
            ColourRole::kNone,
            -1,
            "Label5.caption"},
    Control{"Label6",
            Kind::kLabel,
            "Panel1",
            {160, 172, 64, 16},
            {13, true},
            ColourRole::kNone,
            -1,
            ""},
    Control{"Label7",
            Kind::kLabel,
            kForm,
            {704, 217, 313, 16},
            {13, false},
            ColourRole::kNone,
            -1,
            "Label7.caption"},
    Control{"Image3",
            Kind::kPicture,
            kForm,
            {704, 235, 313, 161},
            {0, false},
            ColourRole::kChartGround,
            -1,
            ""},
};

consteval const Control& FindFit(std::string_view name) {
  std::size_t i = 0;
  while (kFitControls[i].name != name) ++i;
  return kFitControls[i];
}

// The notes on presets that could not be used, one line each, under every
// control of both views, where nothing else lies and no view covers them:
// the window's margin below the information page, its full width. Made only
// when there are notes; the height is the text's.
inline constexpr Rect kPresetNotes = {8, 713, 1017, 0};
inline constexpr Font kPresetNotesFont = {13, false};

// The window itself.
inline constexpr std::string_view kCaption = "Form1.caption";
// The window's font: 8 points at 96 pixels per inch, for controls without text.
inline constexpr Font kWindowFont = {11, false};

// The slider's steps; its range is the model's (model::kMinPosition,
// model::kMaxPosition).
inline constexpr int kSliderSmallChange = 1;
inline constexpr int kSliderLargeChange = 10;

}  // namespace window_description
