// The palettes' colours against each other, by WCAG's contrast ratio: the
// pairs a reader must tell apart, each with the least ratio it must keep, so
// that a palette changed later cannot quietly wash one of them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "window_description.h"

namespace {

namespace wd = window_description;
using model::ColourProfile;
using wd::ColourRole;

// WCAG's relative luminance of an sRGB colour.
double Luminance(wd::Rgb colour) {
  const auto linear = [](std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double Contrast(wd::Rgb a, wd::Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, MatchesWcagsKnownValues) {
  EXPECT_NEAR(Contrast({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
  EXPECT_NEAR(Contrast({255, 255, 255}, {255, 255, 255}), 1.0, 1e-12);
  // The lightest grey that WCAG's checkers pass at 4.5 : 1 on white.
  EXPECT_NEAR(Contrast({118, 118, 118}, {255, 255, 255}), 4.54, 0.005);
  EXPECT_NEAR(Contrast({0, 0, 255}, {255, 255, 255}), 8.59, 0.005);
}

struct Pair {
  ColourProfile profile;
  ColourRole front;
  ColourRole ground;
  double least;
  const char* what;
};

constexpr ColourProfile kStandard = ColourProfile::kStandard;
constexpr ColourProfile kProjector = ColourProfile::kProjector;

constexpr Pair kPairs[] = {
    // The residual view, in every profile: zero line, stems and squares.
    {kStandard, ColourRole::kZeroLine, ColourRole::kChartGround, 3, "zero line"},
    {kStandard, ColourRole::kCurve, ColourRole::kChartGround, 3, "stems and squares, curve"},
    {kProjector, ColourRole::kZeroLine, ColourRole::kChartGround, 3, "zero line"},
    {kProjector, ColourRole::kCurve, ColourRole::kChartGround, 13, "stems and squares, curve"},
    // The projector's slider: the whole face of thumb and arrow buttons
    // against the track and the panel around it, the arrows on the face.
    {kProjector, ColourRole::kSliderFace, ColourRole::kSliderTrough, 3, "slider face on track"},
    {kProjector, ColourRole::kSliderFace, ColourRole::kPanel, 3, "slider face on panel"},
    {kProjector, ColourRole::kSliderArrow, ColourRole::kSliderFace, 3, "arrow on its button"},
    // The labels on each ground.
    {kStandard, ColourRole::kText, ColourRole::kWindow, 4.5, "text on window"},
    {kStandard, ColourRole::kText, ColourRole::kPanel, 4.5, "text on panel"},
    {kStandard, ColourRole::kText, ColourRole::kCreditBand, 4.5, "text on credit band"},
    {kProjector, ColourRole::kText, ColourRole::kWindow, 12.5, "text on window"},
    {kProjector, ColourRole::kText, ColourRole::kPanel, 12.5, "text on panel"},
    {kProjector, ColourRole::kText, ColourRole::kCreditBand, 12.5, "text on credit band"},
};

TEST(PaletteContrast, EveryPairKeepsItsLeastRatio) {
  for (const Pair& pair : kPairs) {
    const wd::Palette& palette = wd::PaletteOf(pair.profile);
    const double ratio =
        Contrast(wd::Colour(pair.front, pair.profile), wd::Colour(pair.ground, pair.profile));
    EXPECT_GE(ratio, pair.least) << palette.name << ": " << pair.what;
  }
}

// Each role the table names is in the palette (Colour gives black for a
// role a palette lacks, which would pass against a light ground).
TEST(PaletteContrast, TheTablesRolesAreInEveryPalette) {
  for (const Pair& pair : kPairs)
    for (const ColourRole role : {pair.front, pair.ground}) {
      const wd::Palette& palette = wd::PaletteOf(pair.profile);
      EXPECT_TRUE(std::any_of(palette.colours.begin(), palette.colours.end(),
                              [&](const wd::ColourEntry& entry) { return entry.role == role; }))
          << palette.name << ": " << pair.what;
    }
}

}  // namespace
