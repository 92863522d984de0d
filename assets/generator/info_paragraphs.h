// The information page's text as the page sets it: paragraphs of words,
// with their hyphenation points, and typeset formulas, inline or displayed.
#pragma once

#include <QString>
#include <string_view>
#include <variant>
#include <vector>

#include "math_box.h"

namespace generator::info_paragraphs {

using math::Box;

// One unbreakable piece of a line: a word (with info_text::kHyphenationPoint
// marking where it may be hyphenated) or a formula. `glued` pieces follow
// the one before without a space ("N²," or "(Pulsar)").
struct Item {
  bool glued = false;
  bool isMath = false;
  QString word;
  Box box;
};

struct Flow {
  std::vector<Item> items;
};
struct Display {
  Box box;
};
using Segment = std::variant<Flow, Display>;

struct Paragraph {
  std::vector<Segment> segments;
  bool blankBefore = false;
};

// The paragraphs of the page's text in `language`, formulas typeset.
std::vector<Paragraph> Paragraphs(std::string_view language);

}  // namespace generator::info_paragraphs
