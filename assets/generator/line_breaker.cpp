#include "line_breaker.h"

#include "info_text.h"

#include <algorithm>

namespace generator::line_breaker {
namespace {

using Cluster = std::vector<Piece>;

constexpr char kMark = info_text::kHyphenationPoint;

QString Plain(const QString& word) { return QString(word).remove(QLatin1Char(kMark)); }

double Width(const Cluster& cluster) {
  double w = 0;
  for (const auto& p : cluster) w += p.width;
  return w;
}

class Breaker {
 public:
  Breaker(const Measure& measure, int first_line)
      : measure_(measure), first_line_(first_line), space_(measure.advance(QStringLiteral(" "))) {}

  std::vector<Line> Run(const std::vector<Word>& words) {
    // Glued words form one cluster.
    std::vector<std::vector<int>> clusters;
    for (int i = 0; i < int(words.size()); ++i) {
      if (words[i].glued && !clusters.empty())
        clusters.back().push_back(i);
      else
        clusters.push_back({i});
    }
    Line line;
    for (const std::vector<int>& cluster : clusters) {
      Cluster placed;
      for (int i : cluster) placed.push_back(Place(words[i], i));
      // The last word's text with its hyphenation points, for what of it is
      // still to be set.
      const int last = cluster.back();
      QString marked = words[last].is_box ? QString() : words[last].text;
      while (!Fits(line, Width(placed))) {
        // Does not fit: hyphenate the last word at the latest point that
        // fits, and go on with its rest on the next line.
        if (Hyphenate(line, placed, marked, last)) continue;
        // Alone on a line and still too wide: it stays whole.
        if (line.clusters.empty()) break;
        line.justify = true;
        Push(std::move(line));
        line = Line{};
      }
      line.clusters.push_back(std::move(placed));
    }
    if (!line.clusters.empty()) Push(std::move(line));
    return std::move(out_);
  }

 private:
  Piece Place(const Word& word, int index) const {
    if (word.is_box) return {index, QString(), word.box_width};
    const QString text = Plain(word.text);
    return {index, text, measure_.advance(text)};
  }

  // Ends `line` with the head of the cluster's last word, hyphenated at the
  // latest point where it fits, and leaves the word's rest in `placed` and
  // `marked`. False when no head fits.
  bool Hyphenate(Line& line, Cluster& placed, QString& marked, int word) {
    const Cluster before(placed.begin(), placed.end() - 1);
    for (int at = marked.lastIndexOf(QLatin1Char(kMark)); at > 0;
         at = marked.lastIndexOf(QLatin1Char(kMark), at - 1)) {
      const QString head = Plain(marked.left(at));
      const QString shown = head.endsWith('-') ? head : head + '-';
      Cluster trial = before;
      trial.push_back({word, shown, measure_.advance(shown)});
      if (!Fits(line, Width(trial))) continue;
      line.clusters.push_back(std::move(trial));
      line.justify = true;
      Push(std::move(line));
      line = Line{};
      marked = marked.mid(at + 1);
      const QString rest = Plain(marked);
      placed = {{word, rest, measure_.advance(rest)}};
      return true;
    }
    return false;
  }

  double LineWidth() const { return measure_.line_width(first_line_ + int(out_.size())); }

  // Whether `extra` more (a cluster after a space, or nothing) fits on the
  // line with every space at its narrowest.
  bool Fits(const Line& line, double extra) const {
    double w = extra;
    for (const auto& c : line.clusters) w += Width(c);
    const double gaps = double(line.clusters.size()) - (extra > 0 ? 0 : 1);
    return w + std::max(0.0, gaps) * space_ * measure_.min_space <= LineWidth();
  }

  void Push(Line line) {
    line.overfull = !Fits(line, 0);
    out_.push_back(std::move(line));
  }

  const Measure& measure_;
  const int first_line_;
  const double space_;
  std::vector<Line> out_;
};

}  // namespace

std::vector<Line> Break(const std::vector<Word>& words, const Measure& measure, int first_line) {
  return Breaker(measure, first_line).Run(words);
}

std::vector<double> Positions(const Line& line, double left, double right, double space,
                              double lead, double trail) {
  std::vector<double> starts;
  if (line.clusters.empty()) return starts;
  double used = 0;
  for (const auto& c : line.clusters) used += Width(c);
  const int gaps = int(line.clusters.size()) - 1;
  if (line.justify && gaps > 0) space = (right - left + lead + trail - used) / gaps;
  double x = left - lead;
  for (const auto& c : line.clusters) {
    for (const auto& p : c) {
      starts.push_back(x);
      x += p.width;
    }
    x += space;
  }
  return starts;
}

}  // namespace generator::line_breaker
