#include "points_table.h"

#include <cmath>
#include <cstdio>

#include "chart_geometry.h"
#include "chart_points.h"

namespace points_table {

const TableTexts kGerman{
    "Messpunkte: kumulierte Verschiebung der Periastronzeit des Pulsars PSR B1913+16",
    "Quelle des Diagramms: Tormalek, Ravo: Relativistic Measurements from Timing the Binary "
    "Pulsar PSR B1913+16, Astrophys.J. 829 (2016)",
    "Hinweis: Die Werte sind aus der veröffentlichten Abbildung abgelesen (die Mitten der "
    "gezeichneten Punkte), nicht den Messdaten selbst entnommen.",
    "Jahr",
    "Kumulierte Verschiebung der Periastronzeit (s)",
    ';',
    ',',
};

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

// A line's text as one field: in quotes, since it holds the decimal mark
// (a comma) of the numbers and a spreadsheet could take it for a
// separator.
std::string Quoted(const char* text) { return std::string("\"") + text + "\""; }

std::string Number(double value, char decimal_mark) {
  double rounded = std::round(value * 100) / 100;
  if (rounded == 0) rounded = 0;  // no "-0,00"
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
  std::string text(buffer);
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
  csv += std::string(texts.year_column) + texts.separator + texts.shift_column + end;
  for (const Row& row : Rows())
    csv += Number(row.year, texts.decimal_mark) + texts.separator +
           Number(row.shift, texts.decimal_mark) + end;
  return csv;
}

}  // namespace points_table
