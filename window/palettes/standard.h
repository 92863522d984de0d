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
    }},
    1,
};

}  // namespace window_description
