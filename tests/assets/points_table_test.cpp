// The measured points as the built CSV file holds them: a file a German
// spreadsheet opens as it is, whose rows are the points the fit compares
// with, and whose numbers agree with the chart's point table worked out
// separately.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chart_points.h"

namespace {

std::string FileBytes() {
  std::ifstream in(GW_POINTS_CSV, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lines without their CRLF; fails on a line end of any other kind.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "the last line has no CRLF";
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  for (const std::string& line : lines)
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a stray line end in: " << line;
  return lines;
}

constexpr int kHeaderLines = 5;  // title, source, note, empty line, column header

// "-12,34": an optional minus, digits, the decimal comma and two decimals.
bool IsGermanNumber(const std::string& text) {
  std::size_t i = text.rfind('-', 0) == 0 ? 1 : 0;
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos || comma == i || text.size() != comma + 3) return false;
  for (; i < text.size(); ++i)
    if (i != comma && (text[i] < '0' || text[i] > '9')) return false;
  return true;
}

double Number(const std::string& text) {
  std::string point = text;
  for (char& c : point)
    if (c == ',') c = '.';
  return std::stod(point);
}

TEST(PointsTable, IsAGermanSpreadsheetFile) {
  const std::string bytes = FileBytes();
  ASSERT_GE(bytes.size(), 3u) << "no file at " << GW_POINTS_CSV;
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF") << "no UTF-8 byte order mark";
  const std::vector<std::string> lines = Lines(bytes.substr(3));
  ASSERT_EQ(lines.size(), std::size_t(kHeaderLines + 29));
  EXPECT_NE(lines[0].find("PSR B1913+16"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("Tormalek, Ravo: Relativistic Measurements from Timing the Binary "
                          "Pulsar PSR B1913+16, Astrophys.J. 829 (2016)"),
            std::string::npos)
      << lines[1];
  // The note in UTF-8, umlaut and all.
  EXPECT_NE(lines[2].find("aus der ver\xC3\xB6"
                          "ffentlichten Abbildung abgelesen"),
            std::string::npos)
      << lines[2];
  // Text lines are one quoted field each, so their commas split nothing.
  for (int i = 0; i < 3; ++i) {
    const std::string& line = lines[i];
    EXPECT_TRUE(line.size() > 2 && line.front() == '"' && line.back() == '"' &&
                line.find_first_of("\";", 1) == line.size() - 1)
        << line;
  }
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Jahr;Kumulierte Verschiebung der Periastronzeit (s)");
  for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
    const std::size_t separator = lines[i].find(';');
    EXPECT_TRUE(separator != std::string::npos && IsGermanNumber(lines[i].substr(0, separator)) &&
                IsGermanNumber(lines[i].substr(separator + 1)))
        << "line " << i + 1 << ": " << lines[i];
  }
}

// Each row is the fit's point: the same shift, with the chart's sign (an
// earlier passage is negative), and a year in the chart's order and range.
TEST(PointsTable, RowsAreTheFitsPoints) {
  const std::vector<std::string> lines = Lines(FileBytes().substr(3));
  const std::vector<model::MeasuredPoint> points = model::ChartMeasuredPoints();
  ASSERT_EQ(lines.size(), kHeaderLines + points.size());
  double previous_year = 1974;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string& line = lines[kHeaderLines + i];
    const std::size_t separator = line.find(';');
    ASSERT_NE(separator, std::string::npos) << line;
    const double year = Number(line.substr(0, separator));
    const double shift = Number(line.substr(separator + 1));
    EXPECT_NEAR(shift, -points[i].shift, 0.005 + 1e-9) << "point " << i + 1;
    EXPECT_GE(year, previous_year) << "point " << i + 1;
    EXPECT_LE(year, 2013) << "point " << i + 1;
    previous_year = year;
  }
}

// Rows as worked out with python3 from the chart's point table, the time
// axis (1975 at column 112.89, 14.677 px per year) and the shift axis
// (row 24, 584 px for 65 s), rounded to two decimals.
TEST(PointsTable, RowsAgreeWithTheChartsPointTable) {
  const std::vector<std::string> lines = Lines(FileBytes().substr(3));
  ASSERT_EQ(lines.size(), std::size_t(kHeaderLines + 29));
  const struct {
    int point;
    const char* row;
  } cases[] = {{1, "1974,77;0,16"},   {2, "1974,93;-0,01"},   {10, "1980,10;-1,35"},
               {19, "1988,54;-8,16"}, {23, "1998,60;-24,42"}, {29, "2012,84;-62,34"}};
  for (const auto& c : cases) EXPECT_EQ(lines[kHeaderLines + c.point - 1], c.row);
}

}  // namespace
