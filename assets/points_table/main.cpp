// Writes the chart's measured points as a CSV file for spreadsheets, in one
// language's notation, at build time: points_table LANGUAGE OUTPUT.csv
// OUTPUT's name must be the one the language's catalogue gives the file, so
// the build and the page that links it cannot disagree.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "catalogue.h"
#include "points_table.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: points_table LANGUAGE OUTPUT.csv\n";
    return 2;
  }
  const std::string language = argv[1];
  if (!catalogue::Has(language)) {
    std::cerr << "points_table: no catalogue for the language " << language << "\n";
    return 2;
  }
  const points_table::TableTexts texts = points_table::Texts(language);
  const std::string name = std::filesystem::path(argv[2]).filename().string();
  if (name != texts.file) {
    std::cerr << "points_table: the " << language << " catalogue names the file " << texts.file
              << ", not " << name << "\n";
    return 2;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << points_table::Csv(texts);
  out.close();
  if (!out) {
    std::cerr << "points_table: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
