// Breaks running text into lines of a given width: words with marked
// hyphenation points and unbreakable boxes (formulas) in, lines out, each
// with its pieces and, once set between two edges, where every piece starts.
// Widths come from the caller's measure, so this knows nothing of fonts.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace generator::line_breaker {

// A word of the text, or a box that is never broken.
struct Word {
  // info_text::kHyphenationPoint marks where the word may be hyphenated.
  QString text;
  bool glued = false;   // follows the word before without a space
  bool is_box = false;  // a box: `box_width` wide, no text
  double box_width = 0;
};

// What one line shows of a word: all of it, the head of a hyphenated word
// with its hyphen, or the rest of it.
struct Piece {
  int word = 0;  // index into the words that were broken
  QString text;  // as shown, without hyphenation points; empty for a box
  double width = 0;
};

struct Line {
  // Glued pieces form a cluster; a space lies between clusters.
  std::vector<std::vector<Piece>> clusters;
  // Every line of a run but its last is justified.
  bool justify = false;
  // Wider than its measure even with the narrowest spaces.
  bool overfull = false;
};

struct Measure {
  // Advance of a text in the same units as the line widths.
  std::function<double(const QString&)> advance;
  // Width of the line with this number, counted across runs (see Break).
  std::function<double(int line)> line_width;
  // How far a space may shrink to let a line fit, as a fraction of the
  // normal space.
  double min_space = 1;
};

// Breaks `words` into lines, filling each as far as it fits. A cluster that
// does not fit has its last word hyphenated at the latest point whose head
// still fits, on its line or, failing that, on the next one. A cluster that
// no line can hold and that cannot be broken stands alone on an overfull
// line.
// `first_line` is the number of the run's first line for `line_width`.
std::vector<Line> Break(const std::vector<Word>& words, const Measure& measure, int first_line);

// Where each piece of `line` starts, left to right, when it is set from
// `left` to `right` with spaces `space` wide. `lead` and `trail` are blank
// room inside the first piece before its ink and inside the last piece after
// it: the line starts so that its ink meets `left`, and a justified line
// spreads its spaces so that its ink also meets `right`.
std::vector<double> Positions(const Line& line, double left, double right, double space,
                              double lead = 0, double trail = 0);

}  // namespace generator::line_breaker
