#include "points_table.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "catalogue.h"
#include "chart_geometry.h"
#include "chart_points.h"

namespace points_table {

TableTexts Texts(std::string_view language) {
  const auto text = [&](std::string_view key) {
    return std::string(catalogue::Text(language, key));
  };
  const auto mark = [&](std::string_view key) {
    const std::string_view mark = catalogue::Text(language, key);
    return mark.size() == 1 ? mark[0] : '?';
  };
  return {text("points.title"),        text("points.source"),       text("points.note"),
          text("points.year_column"),  text("points.shift_column"), mark("points.separator"),
          mark("points.decimal_mark"), text("points.file")};
}

std::vector<Row> Rows() {
  // The shifts are the fit's own (model::ChartMeasuredPoints), which counts
  // an earlier passage as a positive shift; the chart's axis counts it
  // negative, and so does the table.
  const std::vector<model::MeasuredPoint> points = model::ChartMeasuredPoints();
  std::vector<Row> rows;
  rows.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double x = chart_geometry::kPoints[i].x;
    const double year = chart_geometry::kYearTickOriginYear +
                        (x - chart_geometry::kYearTickOrigin) / chart_geometry::kYearPitch;
    rows.push_back({year, -points[i].shift});
  }
  return rows;
}

namespace {

// A line's text as one field: in quotes, since it may hold a comma (the
// column separator of an English spreadsheet, the decimal mark of a German
// one), which a spreadsheet could take for a separator.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Two decimals, halves away from zero. std::to_chars writes a point
// whatever the process's locale, so the mark put in its place is the only
// one in the number.
std::string Number(double value, char decimal_mark) {
  double rounded = std::round(value * 100) / 100;
  if (rounded == 0) rounded = 0;  // no "-0,00"
  char buffer[32];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
  std::string text(buffer, written.ec == std::errc() ? written.ptr : buffer);
  for (char& c : text)
    if (c == '.') c = decimal_mark;
  return text;
}

}  // namespace

std::string Csv(const TableTexts& texts) {
  const std::string end = "\r\n";
  std::string csv = "\xEF\xBB\xBF";
  csv += Quoted(texts.title) + end;
  csv += Quoted(texts.source) + end;
  csv += Quoted(texts.note) + end;
  csv += end;
  csv += texts.year_column + texts.separator + texts.shift_column + end;
  for (const Row& row : Rows())
    csv += Number(row.year, texts.decimal_mark) + texts.separator +
           Number(row.shift, texts.decimal_mark) + end;
  return csv;
}

}  // namespace points_table
