#include "bridge.h"

#include "catalogue.h"
#include "chart_points.h"
#include "fit_deviation.h"
#include "presets.h"
#include "spoken_words.h"
#include "fit_display.h"
#include "number_texts.h"
#include "residual_picture.h"
#include "spoken_text.h"
#include "value_text.h"

#include <algorithm>

namespace web {
namespace {

// The desktop's paint box: the part of the chart the curve is drawn over.
constexpr int kBufferWidth = kPaintBox.width;
constexpr int kBufferHeight = kPaintBox.height;

// Columns whose device pixels go to the canvas in one piece; narrower bands
// follow the curve more closely, wider ones mean fewer puts.
constexpr int kBandColumns = 24;

// The value of a hexadecimal digit; -1 for any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A part of the address's query: %XX a byte. A '%' not followed by two hex
// digits stays, as browsers keep it. A '+' stays a '+', not the space of a
// form's encoding: no preset takes a space, and a teacher who writes
// value=2.0E+12 by hand must read that value back in the note.
std::string FormDecoded(std::string_view part) {
  std::string out;
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (part[i] == '%' && i + 2 < part.size() && HexDigit(part[i + 1]) >= 0 &&
        HexDigit(part[i + 2]) >= 0) {
      out += char(HexDigit(part[i + 1]) * 16 + HexDigit(part[i + 2]));
      i += 2;
    } else {
      out += part[i];
    }
  }
  return out;
}

}  // namespace

SliderTexts SliderSpokenTexts(int position, const std::string& separator,
                              std::string_view language) {
  static const std::vector<model::MeasuredPoint> measured = model::ChartMeasuredPoints();
  const double pdot = model::Pdot(position);
  const model::FitDeviation fit = model::Deviation(position, measured);
  // The words the window's screen-reader text is made of, from the same producer.
  return {model::ValueText(pdot, separator), spoken_words::Value(language, pdot, separator),
          spoken_words::Deviation(language, fit, static_cast<int>(measured.size()), separator)};
}

std::vector<std::pair<std::string, std::string>> QueryPairs(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  while (!query.empty()) {
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view part = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));
    if (part.empty()) continue;
    const std::size_t equals = std::min(part.find('='), part.size());
    pairs.emplace_back(FormDecoded(part.substr(0, equals)),
                       FormDecoded(part.substr(std::min(equals + 1, part.size()))));
  }
  return pairs;
}

PagePresets ReadPagePresets(std::string_view query, const std::vector<std::string>& languages,
                            std::string_view separator) {
  PagePresets page;
  std::vector<model::IgnoredPreset> ignored;
  page.presets = model::ParsePresets(QueryPairs(query), ignored);
  std::vector<std::string> wanted = languages;
  const std::optional<std::string>& preset = page.presets.language;
  const bool unknown_language = preset && catalogue::Match(*preset).empty();
  if (preset && !unknown_language) wanted.insert(wanted.begin(), *preset);
  page.language = std::string(catalogue::Choose(wanted));
  // The notes in the language now chosen, as the desktop writes them.
  for (const model::IgnoredPreset& entry : ignored)
    page.notes.push_back(number_texts::PresetNote(page.language, entry, separator));
  if (unknown_language)
    page.notes.push_back(catalogue::Text(page.language, "preset.unknown_language", {*preset}));
  return page;
}

void ResidualView::Compose(int position, double ratio, int x, int y, int left, int top, int width,
                           int height) {
  static const std::vector<model::MeasuredPoint> measured = model::ChartMeasuredPoints();
  const std::vector<double> residuals = model::Residuals(position, measured);
  fit_ = model::Deviation(position, measured);
  count_ = static_cast<int>(residuals.size());
  picture_.assign(std::size_t(kRect.width) * std::size_t(kRect.height), 0);
  using window_description::ColourRole;
  const std::uint32_t window = Rgba(ColourRole::kWindow, profile_);
  const overlay::ResidualColours colours{Rgba(ColourRole::kChartGround, profile_),
                                         Rgba(ColourRole::kZeroLine, profile_),
                                         Rgba(ColourRole::kCurve, profile_)};
  off_scale_ = overlay::DrawResiduals(residuals, {picture_.data(), kRect.width}, kRect.width,
                                      kRect.height, colours);
  width = std::max(width, 0);
  height = std::max(height, 0);
  device_.assign(std::size_t(width) * std::size_t(height), window);
  overlay::DeviceRect rect = overlay::DevicePixelsOf(x, y, kRect.width, kRect.height, ratio);
  rect.left = std::max(rect.left, left);
  rect.top = std::max(rect.top, top);
  rect.right = std::min(rect.right, left + width);
  rect.bottom = std::min(rect.bottom, top + height);
  if (rect.left >= rect.right || rect.top >= rect.bottom) return;
  const overlay::PixelRows rows{picture_.data(), kRect.width, kRect.height, kRect.width};
  std::uint32_t* const out =
      device_.data() + std::ptrdiff_t{rect.top - top} * width + (rect.left - left);
  overlay::ToDevicePixels(rows, x, y, ratio, rect, out, width);
  overlay::RedrawResidualsAtDevice(residuals, kRect.width, kRect.height, colours, x, y, ratio, rect,
                                   out, width);
}

void ResidualView::SetNumber(const std::string& separator) {
  number_ = model::DeviationNumber(fit_.rms, separator);
}

ChartView::ChartView()
    : chart_(std::size_t{kChartWidth} * kChartHeight, kWhite),
      surface_(std::size_t{kSurfaceWidth} * kSurfaceHeight, kWindowColor),
      canvas_(kBufferWidth, kBufferHeight, kWhite) {
  SetRatio(1);
}

overlay::PixelSurface ChartView::BufferSurface() {
  return {surface_.data() + kChartTop * kSurfaceWidth + kChartLeft, kSurfaceWidth};
}

void ChartView::SetProfile(model::ColourProfile profile) {
  window_color_ = Rgba(window_description::ColourRole::kWindow, profile);
  curve_color_ = Rgba(window_description::ColourRole::kCurve, profile);
  canvas_.SetPenWidth(window_description::PaletteOf(profile).curve_width);
}

void ChartView::Start() {
  std::fill(surface_.begin(), surface_.end(), window_color_);
  for (int y = 0; y < kChartHeight; ++y)
    std::copy_n(chart_.data() + y * kChartWidth, kChartWidth,
                surface_.data() + (kChartTop + y) * kSurfaceWidth + kChartLeft);
  canvas_.CopyChart(chart_.data(), kChartWidth, kChartHeight, kChartWidth, BufferSurface());
  started_ = true;
  SetRatio(ratio_, device_width_, device_height_);
}

void ChartView::SetRatio(double ratio, int width, int height) {
  ratio_ = ratio;
  device_rect_ = overlay::DevicePixelsOf(0, 0, kSurfaceWidth, kSurfaceHeight, ratio);
  device_width_ = std::max(width, device_rect_.right);
  device_height_ = std::max(height, device_rect_.bottom);
  device_.assign(std::size_t(device_width_) * std::size_t(device_height_), window_color_);
  // Before the start the surface is the window's colour alone, as the
  // device pixels are now: a slow device is spared laying it out.
  if (started_) Lay(device_rect_);
  rects_.assign({0, 0, device_width_, device_height_});
}

void ChartView::Lay(const overlay::DeviceRect& rect) {
  const overlay::PixelRows rows{surface_.data(), kSurfaceWidth, kSurfaceHeight, kSurfaceWidth};
  overlay::ToDevicePixels(rows, 0, 0, ratio_, rect,
                          device_.data() + std::ptrdiff_t{rect.top} * device_width_ + rect.left,
                          device_width_);
}

int ChartView::Compose(int position) {
  model::CurvePoints(position, points_, model::Arithmetic::Plain);
  canvas_.RestoreChart(BufferSurface());
  canvas_.SetPenColor(curve_color_);
  canvas_.DrawChain(BufferSurface(), model::kStartPoint, points_);

  // The changed pixels, in bands of columns, laid out at device pixels.
  rects_.clear();
  for (int band = 0; band < kBufferWidth; band += kBandColumns) {
    overlay::ColumnRows rows;
    for (int x = band; x < std::min(band + kBandColumns, kBufferWidth); ++x)
      rows.Add(canvas_.ChangedRows(x));
    if (rows.empty()) continue;
    const int width = std::min(kBandColumns, kBufferWidth - band);
    const overlay::DeviceRect rect = overlay::DevicePixelsOf(
        kChartLeft + band, kChartTop + rows.top, width, rows.bottom - rows.top + 1, ratio_);
    if (rect.left >= rect.right || rect.top >= rect.bottom) continue;
    Lay(rect);
    rects_.insert(rects_.end(),
                  {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top});
  }
  return int(rects_.size() / 4);
}

}  // namespace web
