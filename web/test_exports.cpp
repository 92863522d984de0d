// The exports only the module's tests call (web/tests/module_test.mjs),
// built into the test module alone (gravitationswellen-test.wasm): the
// curve's points, the window's sizes, the placed controls and the palettes,
// for comparison with the native build of the same description. The page
// takes its sizes from the gw-window data the build writes into it.
#include "curve_model.h"
#include "exports.h"
#include "page_layout.h"
#include "preset_names.h"
#include "window_description.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

// The test reads gw_points() as three 32-bit ints a point.
static_assert(sizeof(model::CurvePoint) == 3 * sizeof(std::int32_t),
              "a curve point is not three 32-bit ints");

// The points of the last Compose: x, y, sample, three ints each.
GW_EXPORT(gw_points) const model::CurvePoint* gw_points() { return web::Chart().points().data(); }
GW_EXPORT(gw_point_count) int gw_point_count() { return int(web::Chart().points().size()); }

// The window description's sizes, as the page has them written in at build
// time: the window's client area, the chart view's column for a portrait
// screen, ScrollBar1's panel and arrows, the fit view's distance below the
// panel.
GW_EXPORT(gw_form_width) int gw_form_width() { return page_layout::kSizes.form_width; }
GW_EXPORT(gw_form_height) int gw_form_height() { return page_layout::kSizes.form_height; }
GW_EXPORT(gw_chart_column) int gw_chart_column() { return page_layout::kSizes.chart_column; }
GW_EXPORT(gw_chart_bottom) int gw_chart_bottom() { return page_layout::kSizes.chart_bottom; }
GW_EXPORT(gw_margin) int gw_margin() { return page_layout::kSizes.margin; }
GW_EXPORT(gw_panel_width) int gw_panel_width() { return page_layout::kSizes.panel_width; }
GW_EXPORT(gw_panel_height) int gw_panel_height() { return page_layout::kSizes.panel_height; }
GW_EXPORT(gw_panel_left) int gw_panel_left() { return page_layout::kSizes.panel_left; }
GW_EXPORT(gw_arrow) int gw_arrow() { return page_layout::kSizes.arrow; }
GW_EXPORT(gw_stacked_fit_top) int gw_stacked_fit_top() {
  return page_layout::kSizes.stacked_fit_top;
}

namespace {

constexpr std::size_t kPlacedCount = std::size(page_layout::kPlaced);

struct PlacedRects {
  std::int32_t values[kPlacedCount * 4];
};

constexpr PlacedRects Placed() {
  PlacedRects rects{};
  for (std::size_t i = 0; i < kPlacedCount; ++i) {
    const window_description::Rect r = page_layout::ControlOf(page_layout::kPlaced[i]).rect;
    rects.values[4 * i] = r.left;
    rects.values[4 * i + 1] = r.top;
    rects.values[4 * i + 2] = r.width;
    rects.values[4 * i + 3] = r.height;
  }
  return rects;
}
constexpr PlacedRects kPlacedRects = Placed();

std::string name_text;

const char* NameText(std::string_view name) {
  name_text.assign(name);
  return name_text.c_str();
}

}  // namespace

// The controls whose places the page uses: their number, each one's name
// (NUL-terminated) and rectangle (left, top, width, height from its
// parent's corner, four 32-bit ints), from 0.
GW_EXPORT(gw_placed_count) int gw_placed_count() { return int(kPlacedCount); }
GW_EXPORT(gw_placed_name) const char* gw_placed_name(int which) {
  return which >= 0 && std::size_t(which) < kPlacedCount
             ? NameText(page_layout::kPlaced[std::size_t(which)])
             : "";
}
GW_EXPORT(gw_placed_rect) const std::int32_t* gw_placed_rect(int which) {
  return which >= 0 && std::size_t(which) < kPlacedCount
             ? kPlacedRects.values + 4 * std::size_t(which)
             : nullptr;
}

// The palettes: the number of colour roles, each role's name as the style
// sheet has it (NUL-terminated), and its colour as 0xRRGGBB in the profile
// named in the input (gw_input: "standard", "projector"); -1 for a role out
// of range or a profile no palette has.
GW_EXPORT(gw_role_count) int gw_role_count() { return int(window_description::kRoleCount); }
GW_EXPORT(gw_role_name) const char* gw_role_name(int which) {
  return which >= 0 && std::size_t(which) < window_description::kRoleCount
             ? NameText(window_description::kStandardPalette.colours[std::size_t(which)].name)
             : "";
}
GW_EXPORT(gw_role_colour) int gw_role_colour(int which) {
  const std::optional<model::ColourProfile> profile = session::ProfileNamed(web::Input());
  if (!profile || which < 0 || std::size_t(which) >= window_description::kRoleCount) return -1;
  const window_description::Palette& palette = window_description::PaletteOf(*profile);
  return int(palette.colours[std::size_t(which)].colour.Hex());
}
