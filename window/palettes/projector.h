// For a projector: a projector cannot show black, only leave light out, so
// dark greys wash out to one pale area in a lit room. Light grounds with
// nearly black text keep their contrast, and the curve is a darker blue
// drawn two pixels wide, so it stays a line from the back of the room. The
// chart is a picture and is shown as it is. tests/assets/contrast_test.cpp
// holds the ratios the roles must keep against each other.
#pragma once

#include "palette.h"

namespace window_description {

inline constexpr Palette kProjectorPalette = {
    "projector",
    {{
        {ColourRole::kWindow, "window", {230, 230, 230}},
        {ColourRole::kPanel, "panel", {250, 250, 250}},
        {ColourRole::kCreditBand, "credit-band", {214, 214, 214}},
        {ColourRole::kCurve, "curve", {0, 0, 170}},
        {ColourRole::kChartGround, "chart-ground", {255, 255, 255}},
        {ColourRole::kText, "text", {17, 17, 17}},
        {ColourRole::kEditGround, "edit-ground", {255, 255, 255}},
        // A dark thumb and dark arrow buttons on a white track: the whole
        // face stands out, not just its one-pixel edge, with white triangles.
        {ColourRole::kSliderTrough, "slider-trough", {255, 255, 255}},
        {ColourRole::kSliderFace, "slider-face", {68, 68, 68}},
        {ColourRole::kSliderArrow, "slider-arrow", {255, 255, 255}},
        {ColourRole::kZeroLine, "zero-line", {102, 102, 102}},
    }},
    2,
};

}  // namespace window_description
