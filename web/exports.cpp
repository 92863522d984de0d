// The functions the page's script calls. The module imports nothing: memory
// comes from its own heap, and every result is left in memory for the
// script to read.
#include "bridge.h"
#include "catalogue.h"
#include "chart_geometry.h"
#include "curve_model.h"
#include "page_layout.h"
#include "value_text.h"
#include "window_description.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The page fills gw_chart() with the chart picture the native build drew.
static_assert(web::kChartWidth == chart_geometry::kWidth &&
                  web::kChartHeight == chart_geometry::kHeight,
              "the module's chart is not the size of the chart picture");
// The page reads gw_points() as three 32-bit ints a point.
static_assert(sizeof(model::CurvePoint) == 3 * sizeof(std::int32_t),
              "a curve point is not three 32-bit ints");

namespace {

web::ChartView& View() {
  static web::ChartView view;
  return view;
}

web::SliderTexts texts;
char separator[16] = ".";
std::string literature_value;
std::string input;
web::PagePresets presets;
web::ResidualView residuals;
std::string fit_value;
std::string fit_description;

}  // namespace

#define GW_EXPORT(name) extern "C" __attribute__((export_name(#name)))

// Where the page puts the chart picture's RGBA pixels.
GW_EXPORT(gw_chart) std::uint32_t* gw_chart() { return View().chart(); }
// Starts at `ratio`, on a device canvas of at least `width` x `height`
// (0 x 0: the surface's own), laid out once.
GW_EXPORT(gw_start) void gw_start(double ratio, int width, int height) {
  View().SetRatio(ratio, width, height);
  View().Start();
}
// The colour profile (0 standard, 1 projector), taken by the next gw_start.
GW_EXPORT(gw_set_profile) void gw_set_profile(int profile) {
  const model::ColourProfile chosen =
      profile == 1 ? model::ColourProfile::kProjector : model::ColourProfile::kStandard;
  View().SetProfile(chosen);
  residuals.SetProfile(chosen);
}
// The canvas at `ratio`, at least `width` x `height` device pixels.
GW_EXPORT(gw_set_ratio) void gw_set_ratio(double ratio, int width, int height) {
  View().SetRatio(ratio, width, height);
}
GW_EXPORT(gw_compose) int gw_compose(int position) { return View().Compose(position); }
GW_EXPORT(gw_rects) const std::int32_t* gw_rects() { return View().rects().data(); }
GW_EXPORT(gw_rect_count) int gw_rect_count() { return int(View().rects().size() / 4); }
GW_EXPORT(gw_device) std::uint32_t* gw_device() { return View().device(); }
GW_EXPORT(gw_device_width) int gw_device_width() { return View().deviceWidth(); }
GW_EXPORT(gw_device_height) int gw_device_height() { return View().deviceHeight(); }
// The points of the last Compose: x, y, sample, three ints each.
GW_EXPORT(gw_points) const model::CurvePoint* gw_points() { return View().points().data(); }
GW_EXPORT(gw_point_count) int gw_point_count() { return int(View().points().size()); }

// The slider's range and steps, from the window description.
GW_EXPORT(gw_min_position) int gw_min_position() { return model::kMinPosition; }
GW_EXPORT(gw_max_position) int gw_max_position() { return model::kMaxPosition; }
GW_EXPORT(gw_small_change) int gw_small_change() { return window_description::kSliderSmallChange; }
GW_EXPORT(gw_large_change) int gw_large_change() { return window_description::kSliderLargeChange; }

// The decimal separator, as the page writes it: UTF-8, NUL-terminated, any
// character the browser's language gives ("," "." "٫").
GW_EXPORT(gw_separator) char* gw_separator() { return separator; }

// The literature value, which the panel's label shows, with the separator
// in gw_separator(), as the value box writes it.
GW_EXPORT(gw_literature_value) const char* gw_literature_value() {
  separator[sizeof separator - 1] = '\0';
  literature_value = model::ValueText(model::kLiteraturePdot, separator);
  return literature_value.c_str();
}

// The slider's texts for `position`, with the separator in gw_separator();
// each then read by its own name as NUL-terminated UTF-8.
GW_EXPORT(gw_texts) void gw_texts(int position) {
  separator[sizeof separator - 1] = '\0';
  // In the page's language, which gw_presets chose (German before it).
  texts = web::SliderSpokenTexts(
      position, separator,
      presets.language.empty() ? catalogue::kDefaultLanguage : std::string_view(presets.language));
}
// The value text, as the value box shows it.
GW_EXPORT(gw_value_text) const char* gw_value_text() { return texts.value.c_str(); }
// The value with its unit, in words.
GW_EXPORT(gw_spoken_value) const char* gw_spoken_value() { return texts.spoken_value.c_str(); }
// How far the curve lies from the measured points, in words.
GW_EXPORT(gw_slider_description) const char* gw_slider_description() {
  return texts.description.c_str();
}

// Room for `size` bytes of UTF-8 that the page writes before gw_presets.
GW_EXPORT(gw_input) char* gw_input(int size) {
  input.assign(std::size_t(size > 0 ? size : 0), '\0');
  return input.data();
}
// The presets of the page's address: the input's first `query_size` bytes
// are its query (without the '?'), the rest the browser's languages in
// order, each ending in a newline. Returns the number of notes, whose
// decimal numbers take the separator in gw_separator().
GW_EXPORT(gw_presets) int gw_presets(int query_size) {
  const std::string_view all = input;
  const std::size_t split = std::min(all.size(), std::size_t(query_size > 0 ? query_size : 0));
  std::vector<std::string> languages;
  for (std::string_view rest = all.substr(split); !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    if (end > 0) languages.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  separator[sizeof separator - 1] = '\0';
  presets = web::ReadPagePresets(all.substr(0, split), languages, separator);
  return int(presets.notes.size());
}
// Each preset by name, -1 where none was given.
// The view: 0 the information page, 1 the chart.
GW_EXPORT(gw_preset_view) int gw_preset_view() {
  const auto& view = presets.presets.view;
  return view ? int(*view == model::StartView::kChart) : -1;
}
// The slider's start position.
GW_EXPORT(gw_preset_position) int gw_preset_position() {
  return presets.presets.position.value_or(-1);
}
// The colour profile: 0 standard, 1 projector.
GW_EXPORT(gw_preset_profile) int gw_preset_profile() {
  const auto& profile = presets.presets.profile;
  return profile ? int(*profile == model::ColourProfile::kProjector) : -1;
}
// The fit display: 0 off, 1 on.
GW_EXPORT(gw_preset_fit) int gw_preset_fit() {
  const auto& fit = presets.presets.fit;
  return fit ? int(*fit) : -1;
}
// The language chosen (NUL-terminated UTF-8).
GW_EXPORT(gw_preset_language) const char* gw_preset_language() { return presets.language.c_str(); }
// Note `which`, from 0 (NUL-terminated UTF-8).
GW_EXPORT(gw_preset_note) const char* gw_preset_note(int which) {
  return which >= 0 && std::size_t(which) < presets.notes.size()
             ? presets.notes[std::size_t(which)].c_str()
             : "";
}

// The fit display's residual view for `position` at `ratio`, placed at
// logical (`x`, `y`), on a canvas of `width` x `height` device pixels from
// device pixel (`left`, `top`), and its texts in the page's language with
// the separator in gw_separator().
GW_EXPORT(gw_fit)
void gw_fit(int position, double ratio, int x, int y, int left, int top, int width, int height) {
  residuals.Compose(position, ratio, x, y, left, top, width, height);
  separator[sizeof separator - 1] = '\0';
  residuals.SetNumber(separator);
  const std::string& language = presets.language;
  const model::FitDeviation& fit = residuals.fit();
  fit_value = catalogue::Text(language, "fit.seconds", {residuals.number()});
  fit_description =
      catalogue::Text(language, "fit.residuals_description",
                      {std::to_string(residuals.count()), std::to_string(fit.above),
                       std::to_string(fit.below), std::to_string(residuals.off_scale())});
}
GW_EXPORT(gw_fit_device) std::uint32_t* gw_fit_device() { return residuals.device(); }
// The deviation with its unit, as the panel shows it ("0,15 s").
GW_EXPORT(gw_fit_value) const char* gw_fit_value() { return fit_value.c_str(); }
// The residual view in words, for screen readers.
GW_EXPORT(gw_fit_description) const char* gw_fit_description() { return fit_description.c_str(); }
// The first device pixel at or after the window's logical `edge` (see
// overlay/device_picture.h), where the page places the view's canvas.
GW_EXPORT(gw_first_device_pixel) int gw_first_device_pixel(int edge, double ratio) {
  return overlay::FirstDevicePixelAt(edge, ratio);
}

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
// sheet has it (NUL-terminated), and its colour as 0xRRGGBB in the colour
// profile `profile` (0 standard, 1 projector); -1 for a role out of range.
GW_EXPORT(gw_role_count) int gw_role_count() { return int(window_description::kRoleCount); }
GW_EXPORT(gw_role_name) const char* gw_role_name(int which) {
  return which >= 0 && std::size_t(which) < window_description::kRoleCount
             ? NameText(window_description::kStandardPalette.colours[std::size_t(which)].name)
             : "";
}
GW_EXPORT(gw_role_colour) int gw_role_colour(int profile, int which) {
  if (which < 0 || std::size_t(which) >= window_description::kRoleCount) return -1;
  const window_description::Palette& palette = window_description::PaletteOf(
      profile == 1 ? model::ColourProfile::kProjector : model::ColourProfile::kStandard);
  return int(palette.colours[std::size_t(which)].colour.Hex());
}
