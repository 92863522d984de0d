// The functions the page's script calls: a thin adapter between the page
// and the session (session/session.h), which owns the slider's position,
// the language, the separator, the profile and the fit display, and puts
// out every text; the views here (the chart and the residual view) draw
// what it says. The module imports nothing: memory comes from its own heap,
// and every result is left in memory for the script to read. Choices cross
// to the script by name ("chart", "projector"), never as numbers.
#include "bridge.h"
#include "chart_geometry.h"
#include "curve_model.h"
#include "exports.h"
#include "preset_names.h"
#include "session.h"
#include "window_description.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The page fills gw_chart() with the chart picture the native build drew.
static_assert(web::kChartWidth == chart_geometry::kWidth &&
                  web::kChartHeight == chart_geometry::kHeight,
              "the module's chart is not the size of the chart picture");

namespace {

web::ChartView& View() {
  static web::ChartView view;
  return view;
}

session::Session& Session() {
  static session::Session session;
  return session;
}

char separator[16] = ".";
std::string input;
web::ResidualView residuals;

// The page's language, as the page chose it from the browser's languages
// before its first paint: the input's bytes from `from` on.
std::vector<std::string> PageLanguage(std::size_t from) {
  const std::string_view rest = std::string_view(input).substr(std::min(from, input.size()));
  if (rest.empty()) return {};
  return {std::string(rest)};
}

}  // namespace

namespace web {

std::string_view Input() { return input; }

}  // namespace web

// Where the page puts the chart picture's RGBA pixels.
GW_EXPORT(gw_chart) std::uint32_t* gw_chart() { return View().chart(); }
// Starts at `ratio`, on a device canvas of at least `width` x `height`
// (0 x 0: the surface's own), laid out once.
GW_EXPORT(gw_start) void gw_start(double ratio, int width, int height) {
  View().SetRatio(ratio, width, height);
  View().Start();
}
// The colour profile named in the input ("standard", "projector"), taken by
// the next gw_start; a name no profile has changes nothing.
GW_EXPORT(gw_set_profile) void gw_set_profile() {
  const std::optional<model::ColourProfile> chosen = session::ProfileNamed(input);
  if (!chosen) return;
  Session().SetProfile(*chosen);
  View().SetProfile(*chosen);
  residuals.SetProfile(*chosen);
}
// The canvas at `ratio`, at least `width` x `height` device pixels.
GW_EXPORT(gw_set_ratio) void gw_set_ratio(double ratio, int width, int height) {
  View().SetRatio(ratio, width, height);
}
// The chart with the curve of the session's position.
GW_EXPORT(gw_compose) int gw_compose() { return View().Compose(Session().position()); }
GW_EXPORT(gw_rects) const std::int32_t* gw_rects() { return View().rects().data(); }
GW_EXPORT(gw_rect_count) int gw_rect_count() { return int(View().rects().size() / 4); }
GW_EXPORT(gw_device) std::uint32_t* gw_device() { return View().device(); }
GW_EXPORT(gw_device_width) int gw_device_width() { return View().deviceWidth(); }
GW_EXPORT(gw_device_height) int gw_device_height() { return View().deviceHeight(); }

// The slider's range (the model's) and steps (the window description's).
GW_EXPORT(gw_min_position) int gw_min_position() { return model::kMinPosition; }
GW_EXPORT(gw_max_position) int gw_max_position() { return model::kMaxPosition; }
GW_EXPORT(gw_small_change) int gw_small_change() { return window_description::kSliderSmallChange; }
GW_EXPORT(gw_large_change) int gw_large_change() { return window_description::kSliderLargeChange; }

// ScrollBar1's position: the session's, the one the page shows. Moving it
// clamps to the range and returns 1 when it moved (0 when it stood there).
GW_EXPORT(gw_position) int gw_position() { return Session().position(); }
GW_EXPORT(gw_set_position) int gw_set_position(int position) {
  return Session().SetPosition(position) ? 1 : 0;
}
// Back to the start's position, as at "Neu starten".
GW_EXPORT(gw_restart) void gw_restart() { Session().Restart(); }

// Where the page writes the decimal separator: UTF-8, NUL-terminated, any
// character the browser's language gives ("," "." "٫"); gw_set_separator
// then hands it to the session.
GW_EXPORT(gw_separator) char* gw_separator() { return separator; }
GW_EXPORT(gw_set_separator) void gw_set_separator() {
  separator[sizeof separator - 1] = '\0';
  Session().SetSeparator(separator);
}

// The session's texts, each NUL-terminated UTF-8.
// The literature value's label beside the value box, whole.
GW_EXPORT(gw_literature_label) const char* gw_literature_label() {
  return Session().literature_label().c_str();
}
// The value text, as the value box shows it.
GW_EXPORT(gw_value_text) const char* gw_value_text() { return Session().value_text().c_str(); }
// The value with its unit, in words.
GW_EXPORT(gw_spoken_value) const char* gw_spoken_value() {
  return Session().spoken_value().c_str();
}
// How far the curve lies from the measured points, in words.
GW_EXPORT(gw_slider_description) const char* gw_slider_description() {
  return Session().spoken_deviation().c_str();
}

// Room for `size` bytes of UTF-8 that the page writes before a call that
// reads it.
GW_EXPORT(gw_input) char* gw_input(int size) {
  input.assign(std::size_t(size > 0 ? size : 0), '\0');
  return input.data();
}
// The presets of the page's address: the input's first `query_size` bytes
// are its query (without the '?'), the rest the language the page chose
// from the browser's languages. The session takes the preset's language
// first, where it has a catalogue (gw_language). Returns the number of
// notes.
GW_EXPORT(gw_presets) int gw_presets(int query_size) {
  const std::size_t split = std::min(input.size(), std::size_t(query_size > 0 ? query_size : 0));
  session::Start start;
  start.presets =
      model::ParsePresets(web::QueryPairs(std::string_view(input).substr(0, split)), start.ignored);
  Session().ApplyStart(start, PageLanguage(split));
  return int(Session().notes().size());
}
// The browser's languages changed: the input is the page's new choice, on
// which the session puts the preset's again. Returns the number of notes.
GW_EXPORT(gw_set_language) int gw_set_language() {
  Session().ChooseLanguage(PageLanguage(0));
  return int(Session().notes().size());
}
// Each preset by name, "" where none was given: the view ("info",
// "chart"), the profile ("standard", "projector"), the fit display ("on",
// "off"), the answer ("shown", "hidden").
GW_EXPORT(gw_preset_view) const char* gw_preset_view() {
  const auto& view = Session().presets().view;
  return view ? session::ViewName(*view).data() : "";
}
GW_EXPORT(gw_preset_profile) const char* gw_preset_profile() {
  const auto& profile = Session().presets().profile;
  return profile ? session::ProfileName(*profile).data() : "";
}
GW_EXPORT(gw_preset_fit) const char* gw_preset_fit() {
  const auto& fit = Session().presets().fit;
  return fit ? session::FitName(*fit).data() : "";
}
GW_EXPORT(gw_preset_answer) const char* gw_preset_answer() {
  const auto& answer = Session().presets().answer;
  return answer ? session::AnswerName(*answer).data() : "";
}
// The slider's start position, -1 where none was given.
GW_EXPORT(gw_preset_position) int gw_preset_position() {
  return Session().presets().position.value_or(-1);
}
// The session's language.
GW_EXPORT(gw_language) const char* gw_language() { return Session().language().c_str(); }
// Note `which`, from 0.
GW_EXPORT(gw_preset_note) const char* gw_preset_note(int which) {
  const std::vector<std::string>& notes = Session().notes();
  return which >= 0 && std::size_t(which) < notes.size() ? notes[std::size_t(which)].c_str() : "";
}

// The fit display shown (1) or not (0): its texts exist only while shown.
GW_EXPORT(gw_show_fit) void gw_show_fit(int shown) { Session().ShowFit(shown != 0); }
// The fit display's residual view for the session's position at `ratio`,
// placed at logical (`x`, `y`), on a canvas of `width` x `height` device
// pixels from device pixel (`left`, `top`).
GW_EXPORT(gw_fit)
void gw_fit(double ratio, int x, int y, int left, int top, int width, int height) {
  residuals.Compose(Session().residuals(), ratio, x, y, left, top, width, height);
}
GW_EXPORT(gw_fit_device) std::uint32_t* gw_fit_device() { return residuals.device(); }
// The deviation with its unit, as the panel shows it ("0,15 s").
GW_EXPORT(gw_fit_value) const char* gw_fit_value() { return Session().fit_number().c_str(); }
// The residual view in words, for screen readers.
GW_EXPORT(gw_fit_description) const char* gw_fit_description() {
  return Session().residual_description().c_str();
}
// The first device pixel at or after the window's logical `edge` (see
// overlay/device_picture.h), where the page places the view's canvas.
GW_EXPORT(gw_first_device_pixel) int gw_first_device_pixel(int edge, double ratio) {
  return overlay::FirstDevicePixelAt(edge, ratio);
}

// With the answer hidden: "Prüfen" (gw_check) and "Nochmal" (gw_try_again,
// which puts the slider back to its start); with it shown they do nothing.
GW_EXPORT(gw_check) void gw_check() { Session().Check(); }
GW_EXPORT(gw_try_again) void gw_try_again() { Session().TryAgain(); }
// Whether the literature value and the printed prediction are to be seen
// (1) or not (0), and whether a value is checked.
GW_EXPORT(gw_answer_shown) int gw_answer_shown() { return Session().answer_shown() ? 1 : 0; }
GW_EXPORT(gw_checked) int gw_checked() { return Session().checked() ? 1 : 0; }
// The check's result: its lines (how many, and line `which` from 0), and
// the same in words for a screen reader; empty until checked.
GW_EXPORT(gw_check_line_count) int gw_check_line_count() {
  return int(Session().check_lines().size());
}
GW_EXPORT(gw_check_line) const char* gw_check_line(int which) {
  const std::vector<std::string>& lines = Session().check_lines();
  return which >= 0 && std::size_t(which) < lines.size() ? lines[std::size_t(which)].c_str() : "";
}
GW_EXPORT(gw_check_spoken) const char* gw_check_spoken() {
  return Session().check_spoken().c_str();
}
// What the chart shows now, in words: with or without the printed prediction.
GW_EXPORT(gw_chart_description) const char* gw_chart_description() {
  return Session().chart_description().c_str();
}

web::ChartView& web::Chart() { return View(); }
