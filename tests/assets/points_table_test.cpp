// The measured points as the built CSV files hold them, one per language: a
// file a spreadsheet of that language opens as it is, whose rows are the
// points the fit compares with, whose numbers agree with the chart's point
// table worked out separately, and which hold the same numbers in every
// language.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "chart_points.h"

namespace {

struct FileCase {
  const char* language;
  const char* path;
  char separator;  // between the columns
  char mark;       // in the numbers
  const char* header;
  const char* note;         // a piece of the note, in UTF-8
  bool separator_in_texts;  // whether the quoted texts may hold the separator
};

const FileCase kFiles[] = {
    {"de", GW_POINTS_CSV, ';', ',', "Jahr;Kumulierte Verschiebung der Periastronzeit (s)",
     "aus der ver\xC3\xB6"
     "ffentlichten Abbildung abgelesen",
     false},
    {"en", GW_POINTS_CSV_EN, ',', '.', "Year,Cumulative shift of the periastron time (s)",
     "read off the published figure", true},
};

std::string FileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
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

// The lines after the byte order mark.
std::vector<std::string> FileLines(const char* path) {
  const std::string bytes = FileBytes(path);
  return bytes.size() < 3 ? std::vector<std::string>{} : Lines(bytes.substr(3));
}

constexpr int kHeaderLines = 5;  // title, source, note, empty line, column header

// "-12,34" with `mark` ','; an optional minus, digits, the mark and two decimals.
bool IsNumber(const std::string& text, char mark) {
  std::size_t i = text.rfind('-', 0) == 0 ? 1 : 0;
  const std::size_t at = text.find(mark);
  if (at == std::string::npos || at == i || text.size() != at + 3) return false;
  for (; i < text.size(); ++i)
    if (i != at && (text[i] < '0' || text[i] > '9')) return false;
  return true;
}

// The number `text` writes with `mark`, read without the C locale.
double Number(const std::string& text, char mark) {
  std::string point = text;
  for (char& c : point)
    if (c == mark) c = '.';
  double value = 0;
  const std::from_chars_result read =
      std::from_chars(point.data(), point.data() + point.size(), value);
  EXPECT_TRUE(read.ec == std::errc() && read.ptr == point.data() + point.size()) << text;
  return value;
}

struct Row {
  double year;
  double shift;
};

// The data rows of a file, read with its own marks.
std::vector<Row> Rows(const FileCase& c) {
  const std::vector<std::string> lines = FileLines(c.path);
  std::vector<Row> rows;
  for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
    const std::size_t separator = lines[i].find(c.separator);
    if (separator == std::string::npos) {
      ADD_FAILURE() << c.language << ": no separator in " << lines[i];
      continue;
    }
    rows.push_back({Number(lines[i].substr(0, separator), c.mark),
                    Number(lines[i].substr(separator + 1), c.mark)});
  }
  return rows;
}

class PointsFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(PointsFile, IsASpreadsheetFileOfItsLanguage) {
  const FileCase& c = GetParam();
  const std::string bytes = FileBytes(c.path);
  ASSERT_GE(bytes.size(), 3u) << "no file at " << c.path;
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF") << "no UTF-8 byte order mark";
  const std::vector<std::string> lines = Lines(bytes.substr(3));
  ASSERT_EQ(lines.size(), std::size_t(kHeaderLines + 29));
  EXPECT_NE(lines[0].find("PSR B1913+16"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("Tormalek, Ravo: Relativistic Measurements from Timing the Binary "
                          "Pulsar PSR B1913+16, Astrophys.J. 829 (2016)"),
            std::string::npos)
      << lines[1];
  EXPECT_NE(lines[2].find(c.note), std::string::npos) << lines[2];
  // Text lines are one quoted field each, so their commas split nothing.
  const std::string breaking = c.separator_in_texts ? "\"" : std::string("\"") + c.separator;
  for (int i = 0; i < 3; ++i) {
    const std::string& line = lines[i];
    EXPECT_TRUE(line.size() > 2 && line.front() == '"' && line.back() == '"' &&
                line.find_first_of(breaking, 1) == line.size() - 1)
        << line;
  }
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], c.header);
  for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
    const std::size_t separator = lines[i].find(c.separator);
    EXPECT_TRUE(separator != std::string::npos && IsNumber(lines[i].substr(0, separator), c.mark) &&
                IsNumber(lines[i].substr(separator + 1), c.mark))
        << "line " << i + 1 << ": " << lines[i];
  }
}

// Each row is the fit's point: the same shift, with the chart's sign (an
// earlier passage is negative), and a year in the chart's order and range.
TEST_P(PointsFile, RowsAreTheFitsPoints) {
  const std::vector<Row> rows = Rows(GetParam());
  const std::vector<model::MeasuredPoint> points = model::ChartMeasuredPoints();
  ASSERT_EQ(rows.size(), points.size());
  double previous_year = 1974;
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(rows[i].shift, -points[i].shift, 0.005 + 1e-9) << "point " << i + 1;
    EXPECT_GE(rows[i].year, previous_year) << "point " << i + 1;
    EXPECT_LE(rows[i].year, 2013) << "point " << i + 1;
    previous_year = rows[i].year;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PointsFile, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<FileCase>& info) {
                           return std::string(info.param.language);
                         });

// Every language's file holds the German file's numbers, each read with its
// own file's marks.
TEST(PointsTable, EveryLanguageHoldsTheSameNumbers) {
  const std::vector<Row> german = Rows(kFiles[0]);
  ASSERT_EQ(german.size(), 29u);
  for (const FileCase& c : kFiles) {
    const std::vector<Row> rows = Rows(c);
    ASSERT_EQ(rows.size(), german.size()) << c.language;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].year, german[i].year) << c.language << ", point " << i + 1;
      EXPECT_EQ(rows[i].shift, german[i].shift) << c.language << ", point " << i + 1;
    }
  }
}

// Rows as worked out with python3 from the chart's point table, the time
// axis (1975 at column 112.89, 14.677 px per year) and the shift axis
// (row 24, 584 px for 65 s), rounded to two decimals, in each language's
// notation.
TEST(PointsTable, RowsAgreeWithTheChartsPointTable) {
  const struct {
    const FileCase& file;
    int point;
    const char* row;
  } cases[] = {{kFiles[0], 1, "1974,77;0,16"},    {kFiles[0], 2, "1974,93;-0,01"},
               {kFiles[0], 10, "1980,10;-1,35"},  {kFiles[0], 19, "1988,54;-8,16"},
               {kFiles[0], 23, "1998,60;-24,42"}, {kFiles[0], 29, "2012,84;-62,34"},
               {kFiles[1], 1, "1974.77,0.16"},    {kFiles[1], 2, "1974.93,-0.01"},
               {kFiles[1], 10, "1980.10,-1.35"},  {kFiles[1], 29, "2012.84,-62.34"}};
  for (const auto& c : cases) {
    const std::vector<std::string> lines = FileLines(c.file.path);
    ASSERT_EQ(lines.size(), std::size_t(kHeaderLines + 29)) << c.file.language;
    EXPECT_EQ(lines[kHeaderLines + c.point - 1], c.row) << c.file.language;
  }
}

}  // namespace
