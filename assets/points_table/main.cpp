// Writes the chart's measured points as a CSV file for spreadsheets, at
// build time: points_table OUTPUT.csv
#include <cstdio>
#include <fstream>
#include <iostream>

#include "catalogue.h"
#include "points_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: points_table OUTPUT.csv\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << points_table::Csv(points_table::Texts(catalogue::kDefaultLanguage));
  out.close();
  if (!out) {
    std::cerr << "points_table: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
