// What the browser edition's build makes of the window description and the
// catalogues, without Qt:
//   page_generator info-html [LANGUAGE]  the information page as HTML, its
//                                    formulas in MathML, in LANGUAGE's words
//                                    (German without one)
//   page_generator info-json [LANGUAGE]  the information page's plain text,
//                                    for the page's tests
//   page_generator chart-html [LANGUAGE] the chart's description for screen
//                                    readers, as HTML text
//   page_generator languages         the languages that have a catalogue,
//                                    German first, one a line
//   page_generator page-texts LANGUAGE KEY...
//                                    the page's texts in LANGUAGE as JSON:
//                                    each KEY's catalogue text, the
//                                    information page's HTML and the chart's
//                                    description
//   page_generator palette-css       the palettes as CSS custom properties
//   page_generator page-controls     the page's controls from the window
//                                    description, as JSON: name, parent and
//                                    markup of each, in creation order
//   page_generator page-geometry-css their places, sizes, fonts and colour
//                                    roles, and the window's sizes, as CSS
//   page_generator page-window-json  the sizes the page's script needs
#include <iostream>

#include "page_commands.h"

int main(int argc, char** argv) {
  const int result = page::RunPageCommand(argc, argv);
  if (result >= 0) return result;
  std::cerr << "usage: page_generator " << page::kPageUsage << "\n";
  return 2;
}
