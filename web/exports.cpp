// The functions the page's script calls. The module imports nothing: memory
// comes from its own heap, and every result is left in memory for the
// script to read.
#include "bridge.h"
#include "chart_geometry.h"
#include "curve_model.h"
#include "window_description.h"

#include <cstdint>
#include <string>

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

}  // namespace

#define GW_EXPORT(name) extern "C" __attribute__((export_name(#name)))

// Where the page puts the chart picture's RGBA pixels.
GW_EXPORT(gw_chart) std::uint32_t* gw_chart() { return View().chart(); }
GW_EXPORT(gw_start) void gw_start(double ratio) {
  View().SetRatio(ratio);
  View().Start();
}
// The colour profile (0 standard, 1 projector), taken by the next gw_start.
GW_EXPORT(gw_set_profile) void gw_set_profile(int profile) {
  View().SetProfile(profile == 1 ? model::ColourProfile::kProjector
                                 : model::ColourProfile::kStandard);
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

// The slider's texts for `position`, with the separator in gw_separator();
// each then read by its own name as NUL-terminated UTF-8.
GW_EXPORT(gw_texts) void gw_texts(int position) {
  separator[sizeof separator - 1] = '\0';
  texts = web::SliderSpokenTexts(position, separator);
}
// The value text, as the value box shows it.
GW_EXPORT(gw_value_text) const char* gw_value_text() { return texts.value.c_str(); }
// The value with its unit, in words.
GW_EXPORT(gw_spoken_value) const char* gw_spoken_value() { return texts.spoken_value.c_str(); }
// How far the curve lies from the measured points, in words.
GW_EXPORT(gw_slider_description) const char* gw_slider_description() {
  return texts.description.c_str();
}
