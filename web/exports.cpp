// The functions the page's script calls. The module imports nothing: memory
// comes from its own heap, and every result is left in memory for the
// script to read.
#include "bridge.h"
#include "chart_geometry.h"

#include <algorithm>
#include <cstdint>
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
std::string input;
web::PagePresets presets;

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

// Room for `size` bytes of UTF-8 that the page writes before gw_presets.
GW_EXPORT(gw_input) char* gw_input(int size) {
  input.assign(std::size_t(size > 0 ? size : 0), '\0');
  return input.data();
}
// The presets of the page's address: the input's first `query_size` bytes
// are its query (without the '?'), the rest the browser's languages in
// order, each ending in a newline. Returns the number of notes.
GW_EXPORT(gw_presets) int gw_presets(int query_size) {
  const std::string_view all = input;
  const std::size_t split = std::min(all.size(), std::size_t(query_size > 0 ? query_size : 0));
  std::vector<std::string> languages;
  for (std::string_view rest = all.substr(split); !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    if (end > 0) languages.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  presets = web::ReadPagePresets(all.substr(0, split), languages);
  return int(presets.notes.size());
}
// One preset as a number, -1 where none was given: 0 the view (0 the
// information page, 1 the chart), 1 the slider's start position, 2 the
// colour profile (0 standard, 1 projector), 3 the fit display (0 off, 1 on).
GW_EXPORT(gw_preset) int gw_preset(int which) {
  const model::Presets& p = presets.presets;
  switch (which) {
    case 0:
      return p.view ? int(*p.view == model::StartView::kChart) : -1;
    case 1:
      return p.position ? *p.position : -1;
    case 2:
      return p.profile ? int(*p.profile == model::ColourProfile::kProjector) : -1;
    case 3:
      return p.fit ? int(*p.fit) : -1;
  }
  return -1;
}
// gw_preset_text(-1) is the language chosen, 0 and up the notes
// (NUL-terminated UTF-8).
GW_EXPORT(gw_preset_text) const char* gw_preset_text(int which) {
  if (which < 0) return presets.language.c_str();
  return std::size_t(which) < presets.notes.size() ? presets.notes[std::size_t(which)].c_str() : "";
}
