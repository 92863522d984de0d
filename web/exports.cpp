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
web::ResidualView residuals;

}  // namespace

#define GW_EXPORT(name) extern "C" __attribute__((export_name(#name)))

// Where the page puts the chart picture's RGBA pixels.
GW_EXPORT(gw_chart) std::uint32_t* gw_chart() { return View().chart(); }
GW_EXPORT(gw_start) void gw_start(double ratio) {
  View().SetRatio(ratio);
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

// The fit display's residual view for `position` at `ratio`, placed at
// logical (`x`, `y`), on a canvas of `width` x `height` device pixels from
// device pixel (`left`, `top`); gw_fit_number() then holds the deviation's text ("0,15"), and
// gw_fit_count(0, 1, 2) how many points the curve passes above, below, and
// how many lie off the view's scale.
GW_EXPORT(gw_fit)
void gw_fit(int position, double ratio, int x, int y, int left, int top, int width, int height,
            int comma) {
  residuals.Compose(position, ratio, x, y, left, top, width, height);
  residuals.SetNumber(comma != 0 ? "," : ".");
}
GW_EXPORT(gw_fit_device) std::uint32_t* gw_fit_device() { return residuals.device(); }
GW_EXPORT(gw_fit_number) const char* gw_fit_number() { return residuals.number().c_str(); }
GW_EXPORT(gw_fit_count) int gw_fit_count(int which) {
  return which == 0   ? residuals.fit().above
         : which == 1 ? residuals.fit().below
                      : residuals.off_scale();
}
// The first device pixel at or after the window's logical `edge` (see
// overlay/device_picture.h), where the page places the view's canvas.
GW_EXPORT(gw_first_device_pixel) int gw_first_device_pixel(int edge, double ratio) {
  return overlay::FirstDevicePixelAt(edge, ratio);
}
