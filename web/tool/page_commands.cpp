/*
 * Matches the first argument to a command, settles the language for those that take one, and
 * returns the called function's result as the status. The language is checked before the argument
 * count, so an unknown one gives 2 even when the count is wrong too.
 */
#include "page_commands.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "page_controls.h"
#include "page_texts.h"

namespace page {

int RunPageCommand(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  // The information page, the chart's description and the page's texts in a
  // language that has a catalogue; German where none is named.
  const bool with_language = command == "info-html" || command == "info-json" ||
                             command == "chart-html" || command == "page-texts";
  const std::string language =
      argc > 2 ? argv[2] : std::string(with_language ? catalogue::kDefaultLanguage : "");
  if (with_language && !catalogue::Has(language)) {
    std::cerr << "page_generator: no catalogue for the language \"" << language << "\"\n";
    return 2;
  }
  if (command == "info-html" && argc <= 3) return InfoHtml(language);
  if (command == "info-json" && argc <= 3) return InfoJson(language);
  if (command == "chart-html" && argc <= 3) return ChartHtml(language);
  // The language must be named here despite the default above: with argc 2, argv + 3 would lie
  // past argv + argc and the range would be invalid.
  if (command == "page-texts" && argc >= 3)
    return PageTexts(language, std::vector<std::string>(argv + 3, argv + argc));
  if (command == "languages" && argc == 2) {
    for (const std::string_view name : catalogue::Languages()) std::cout << name << '\n';
    return std::cout.good() ? 0 : 1;
  }
  if (command == "palette-css" && argc == 2) return PaletteCss();
  if (command == "page-controls" && argc == 2) return PageControls();
  if (command == "page-geometry-css" && argc == 2) return PageGeometryCss();
  if (command == "page-window-json" && argc == 2) return PageWindowJson();
  // A known command with a wrong argument count ends here too, such as palette-css with an extra
  // word.
  return -1;
}

}  // namespace page
