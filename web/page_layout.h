// The page's sizes, worked out once from the window description: what the
// page's script and style sheet need before the module starts (web_tool
// writes them into the page at build time), and what the module reports.
//
// Standard C++ only.
#pragma once

#include <cstddef>
#include <string_view>

#include "window_description.h"

namespace page_layout {

using window_description::Control;
using window_description::Rect;

// A control of the window or of the fit display, by name; a name the
// description lacks reads past the fit controls' end, which stops the build
// where it is asked at compile time.
constexpr const Control& ControlOf(std::string_view name) {
  for (const Control& control : window_description::kControls)
    if (control.name == name) return control;
  std::size_t i = 0;
  while (window_description::kFitControls[i].name != name) ++i;
  return window_description::kFitControls[i];
}

// The information page covers the window; in the chart view it is hidden.
inline constexpr std::string_view kInformationPage = "Panel2";

struct Extent {
  int width, height;
};

// The window's client area reaches to its farthest control; in the chart
// view, to the farthest one besides the information page.
constexpr Extent FormExtent(bool chart_view) {
  Extent extent = {0, 0};
  auto reach = [&](const Control& control) {
    if (control.parent != window_description::kForm) return;
    if (chart_view && control.name == kInformationPage) return;
    const Rect& r = control.rect;
    if (r.left + r.width > extent.width) extent.width = r.left + r.width;
    if (r.top + r.height > extent.height) extent.height = r.top + r.height;
  };
  for (const Control& control : window_description::kControls) reach(control);
  for (const Control& control : window_description::kFitControls) reach(control);
  return extent;
}

struct Sizes {
  int form_width, form_height;              // the window's client area
  int chart_view_width, chart_view_height;  // the same without the information page
  // The chart view's column for a portrait screen: the chart with its
  // margin on either side, as tall as the window; ScrollBar1's panel lies
  // below it.
  int margin, chart_column, chart_bottom;
  int panel_width, panel_height;
  // ScrollBar1's panel's left edge in the window, beside the chart: where
  // the panel stands beside a chart fitted to a landscape frame.
  int panel_left;
  // ScrollBar1's arrows and thumb: squares as tall as the bar.
  int arrow;
  // The fit display's residual view, and how far below the panel's top it
  // and its caption stand; under a portrait chart they keep that distance.
  Rect fit_view;
  int stacked_fit_top, stacked_fit_caption_top;
};

constexpr Sizes PageSizes() {
  const Rect chart = ControlOf("Image1").rect;
  const Rect panel = ControlOf("Panel1").rect;
  const Rect view = ControlOf("Image3").rect;
  const Extent form = FormExtent(false);
  const Extent chart_view = FormExtent(true);
  return {form.width,
          form.height,
          chart_view.width,
          chart_view.height,
          chart.left,
          chart.left + chart.width + chart.left,
          form.height,
          panel.width,
          panel.height,
          panel.left,
          ControlOf("ScrollBar1").rect.height,
          view,
          view.top - panel.top,
          ControlOf("Label7").rect.top - panel.top};
}

inline constexpr Sizes kSizes = PageSizes();

// The controls whose places the page uses, in the order the module reports
// their rectangles.
inline constexpr std::string_view kPlaced[] = {"Image1", "Panel1", "ScrollBar1", "Edit1",
                                               "Panel2", "Image2", "Button4",    "Image3"};

}  // namespace page_layout
