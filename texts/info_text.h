// The text of the information page, in one place: the picture generator sets
// it on the page, and the window hands it to screen readers. The words come
// from the text catalogues (keys info.*), each formula's drawn structure from
// here; each formula carries how it is drawn and how it is spoken, side by
// side.
//
// A paragraph's text in the catalogue names its formulas in braces:
// "{orbits}" within the line, "{{shift_over_time}}" on a line of its own.
//
// Standard C++ only, UTF-8 throughout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"

namespace info_text {

// How a piece of a formula is drawn.
struct Math {
  enum class Kind {
    Upright,  // `symbol` in the upright serif face
    Italic,   // `symbol` in italics (a quantity)
    Dotted,   // the italic letter `symbol` with a dot above it (its rate of change)
    Op,       // the operator or relation `symbol` with the spaces around it
    Row,      // `parts` one after the other
    Sub,      // parts[0] with `symbol` as its subscript
    Sup,      // parts[0] with `symbol` as its superscript
    Frac,     // parts[0] over parts[1], with a bar between
  };
  Kind kind;
  std::string symbol;
  std::vector<Math> parts;
};

struct Formula {
  Math drawn;
  std::string spoken;  // as a screen reader says it, in the page's language
};

// Marks, inside a word of the text, where it may be hyphenated.
inline constexpr char kHyphenationPoint = '|';

// A piece of a paragraph: text, a formula within the line, or a formula set
// on a line of its own.
struct Piece {
  enum class Kind { Text, Inline, Display };
  Kind kind;
  // Text: words separated by spaces; kHyphenationPoint marks where a word
  // may be hyphenated. Text that does not begin with a space follows the
  // piece before it directly ("N²," or "(Pulsar)").
  std::string text;
  Formula formula;  // Inline and Display
};

struct Paragraph {
  std::vector<Piece> pieces;
  bool blankBefore = false;  // an empty line before it on the page
};

struct Page {
  std::string language;  // the catalogue the words come from
  std::string heading;
  std::string subtitle;
  std::vector<Paragraph> paragraphs;
};

// The page as it is set in `language`; a text that catalogue lacks comes in
// German.
const Page& InfoPage(std::string_view language = catalogue::kDefaultLanguage);

// `text` without its hyphenation marks.
std::string Plain(const std::string& text);

// Text as a screen reader gets it: without hyphenation marks, and without
// the signs a synthesizer would spell out. Brackets, semicolons and colons
// become the pauses they mark (commas, a full stop), and the abbreviations
// of `language`'s catalogue (info.spoken.abbreviations) their words.
std::string SpokenProse(const std::string& text,
                        std::string_view language = catalogue::kDefaultLanguage);

// A paragraph as a screen reader gets it (SpokenProse), each formula in its
// spoken form. A displayed formula ends its sentence, as its own line does
// on the page.
std::string Spoken(const Paragraph& paragraph,
                   std::string_view language = catalogue::kDefaultLanguage);

}  // namespace info_text
