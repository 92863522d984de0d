// The window's own look: dark greys, white labels, the blue curve one pixel
// wide.
#pragma once

#include "palette.h"

namespace window_description {

inline constexpr Palette kStandardPalette = {
    "standard",
    {{
        {ColourRole::kWindow, "window", {85, 85, 85}},
        {ColourRole::kPanel, "panel", {65, 65, 65}},
        {ColourRole::kCreditBand, "credit-band", {63, 63, 63}},
        {ColourRole::kCurve, "curve", {0, 0, 255}},
        {ColourRole::kChartGround, "chart-ground", {255, 255, 255}},
        {ColourRole::kText, "text", {255, 255, 255}},
        {ColourRole::kEditGround, "edit-ground", {255, 255, 255}},
        // The page's classic scroll bar; the window's slider in this profile
        // keeps the colours of the desktop's style.
        {ColourRole::kSliderTrough, "slider-trough", {224, 224, 224}},
        {ColourRole::kSliderFace, "slider-face", {212, 208, 200}},
        {ColourRole::kSliderArrow, "slider-arrow", {0, 0, 0}},
        {ColourRole::kZeroLine, "zero-line", {85, 85, 85}},
    }},
    1,
};

}  // namespace window_description
