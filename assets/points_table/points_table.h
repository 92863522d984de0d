// The chart's measured points as a table for a spreadsheet: the calendar
// year of each point and its cumulative shift of periastron time in seconds,
// as the chart's axes read them, with the chart's source and a note on where
// the values come from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace points_table {

// Every text of the table, and the marks a spreadsheet of that language
// expects.
struct TableTexts {
  std::string title;
  std::string source;
  std::string note;
  std::string year_column;
  std::string shift_column;
  char separator;     // between the columns
  char decimal_mark;  // in the numbers
  std::string file;   // the file's name, which the page links and the packages install
};

// The table's texts in `language`, from its catalogue, with the marks of that
// language's spreadsheets: a German one (Excel, LibreOffice under a German
// locale) splits columns at ';' and reads ',' as the decimal mark, an
// English one splits at ',' and reads '.'.
TableTexts Texts(std::string_view language);

struct Row {
  double year;   // calendar year, as the chart's time axis places the point
  double shift;  // seconds; negative is earlier, as the chart's axis counts
};

// The 29 points of the chart, in the chart's order.
std::vector<Row> Rows();

// The file's bytes: UTF-8 with a byte order mark (by which Excel knows the
// encoding), CRLF line ends; the title, the source and the note, an empty
// line, the column header and one line per point, each number to two
// decimals.
std::string Csv(const TableTexts& texts);

}  // namespace points_table
