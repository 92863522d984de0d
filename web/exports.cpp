// The functions the page's script calls. The module imports nothing: memory
// comes from its own heap, and every result is left in memory for the
// script to read.
#include "bridge.h"
#include "chart_geometry.h"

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

// The slider's texts for `position`, with a decimal comma or a full stop;
// gw_text(0) is the value text, 1 the value with its unit, 2 the description
// (NUL-terminated UTF-8).
GW_EXPORT(gw_texts) void gw_texts(int position, int comma) {
  texts = web::SliderSpokenTexts(position, comma != 0 ? "," : ".");
}
GW_EXPORT(gw_text) const char* gw_text(int which) {
  return which == 0   ? texts.value.c_str()
         : which == 1 ? texts.spoken_value.c_str()
                      : texts.description.c_str();
}
