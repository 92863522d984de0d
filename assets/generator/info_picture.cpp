// The information page's layout: heading and subtitle fitted to their
// blocks, the text broken into the lines of two columns, formula lines made
// taller, and every line set so that its ink meets the column's edges.
#include "info_picture.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>
#include <vector>

#include "grey.h"
#include "info_layout.h"
#include "info_paragraphs.h"
#include "info_text.h"
#include "line_breaker.h"
#include "math_box.h"
#include "text_path.h"

namespace generator {
namespace {

using math::Box;
using namespace info_paragraphs;
namespace L = info_layout;

const Face kBody{kSans, false, false};

// --- Lines -------------------------------------------------------------------

struct Placed {
  QPainterPath ink;
  double width = 0;
};

// A line of the page: broken running text, or a displayed formula, with the
// ink of each of its pieces in order.
struct Line {
  line_breaker::Line text;
  std::vector<Placed> pieces;
  bool display = false;
  bool paragraphStart = false;
  bool blankBefore = false;
};

double BodyAdvance(const QString& text) { return Advance(kBody, L::kBodySize, text); }

double ColumnWidth(int line) {
  return line < L::kLeftLines ? L::kLeftColumnRight - L::kLeftColumnLeft + 1
                              : L::kRightColumnRight - L::kRightColumnLeft + 1;
}

// Breaks the paragraphs into the lines of both columns: the left column's
// lines first, then the right's.
class Lines {
 public:
  explicit Lines(std::vector<Line>& out) : out_(out) {}

  void Paragraph(const struct Paragraph& paragraph) {
    start_pending_ = true;
    blank_pending_ = paragraph.blankBefore;
    for (const Segment& segment : paragraph.segments) {
      if (const auto* flow = std::get_if<Flow>(&segment)) {
        FlowText(*flow);
      } else {
        const Box& box = std::get<Display>(segment).box;
        Line line;
        line.display = true;
        line.pieces.push_back({box.ink, box.width});
        Push(std::move(line));
      }
    }
  }

 private:
  void Push(Line line) {
    line.paragraphStart = start_pending_;
    line.blankBefore = blank_pending_;
    start_pending_ = blank_pending_ = false;
    out_.push_back(std::move(line));
  }

  void FlowText(const Flow& flow) {
    std::vector<line_breaker::Word> words;
    for (const Item& item : flow.items)
      words.push_back({item.word, item.glued, item.isMath, item.box.width});
    const line_breaker::Measure measure{BodyAdvance, ColumnWidth, L::kMinSpace};
    for (line_breaker::Line& broken : line_breaker::Break(words, measure, int(out_.size()))) {
      Line line;
      for (const auto& cluster : broken.clusters)
        for (const line_breaker::Piece& piece : cluster) {
          const Item& item = flow.items[piece.word];
          line.pieces.push_back(
              item.isMath ? Placed{item.box.ink, item.box.width}
                          : Placed{TextPath(kBody, L::kBodySize, piece.text), piece.width});
        }
      line.text = std::move(broken);
      Push(std::move(line));
    }
  }

  std::vector<Line>& out_;
  bool start_pending_ = false;
  bool blank_pending_ = false;
};

// What a line shows, for the debug listing: its words as set, a formula as
// {f}, a displayed formula as {F}.
QString ShownText(const Line& line) {
  if (line.display) return QStringLiteral("{F}");
  QStringList clusters;
  for (const auto& cluster : line.text.clusters) {
    QString shown;
    for (const line_breaker::Piece& piece : cluster)
      shown += piece.text.isEmpty() ? QStringLiteral("{f}") : piece.text;
    clusters << shown;
  }
  return clusters.join(QLatin1Char(' '));
}

// --- Page -----------------------------------------------------------------------

double LineAscent(const Line& line) {
  double a = L::kAscender;
  for (const auto& p : line.pieces)
    if (!p.ink.isEmpty()) a = std::max(a, -p.ink.boundingRect().top());
  return line.display ? -line.pieces[0].ink.boundingRect().top() : a;
}
double LineDescent(const Line& line) {
  double d = L::kDescender;
  for (const auto& p : line.pieces)
    if (!p.ink.isEmpty()) d = std::max(d, p.ink.boundingRect().bottom());
  return line.display ? std::max(L::kDescender, line.pieces[0].ink.boundingRect().bottom()) : d;
}

// Sets a line so that its ink, not its pen advance, meets the column's
// edges: a letter's side bearing would otherwise leave the margin ragged.
// A displayed formula stands in the middle of the column.
void SetLine(QPainterPath& page, const Line& line, double left, double right, double baseline) {
  const auto inkOf = [](const Placed& p) {
    return p.ink.isEmpty() ? QRectF(0, 0, p.width, 0) : p.ink.boundingRect();
  };
  const Placed& first = line.pieces.front();
  const Placed& last = line.pieces.back();
  const double leftBearing = inkOf(first).left();
  const double rightBearing = last.width - inkOf(last).right();
  if (line.display) {
    const double x =
        left + (right - left - (first.width - leftBearing - rightBearing)) / 2 - leftBearing;
    page.addPath(first.ink.translated(x, baseline));
    return;
  }
  const std::vector<double> starts = line_breaker::Positions(
      line.text, left, right, BodyAdvance(QStringLiteral(" ")), leftBearing, rightBearing);
  for (std::size_t i = 0; i < line.pieces.size(); ++i)
    page.addPath(line.pieces[i].ink.translated(starts[i], baseline));
}

QPainterPath Heading(const info_text::Page& text) {
  QPainterPath path = TextPath(Face{kSans, true, false}, L::kBodySize,
                               QString::fromStdString(text.heading), L::kHeadingSpacing);
  return FitToBox(
      path, QRectF(L::kHeading.left, L::kHeading.top, L::kHeading.right - L::kHeading.left + 1,
                   L::kHeading.bottom - L::kHeading.top + 1));
}

QPainterPath Subtitle(const info_text::Page& text) {
  QPainterPath path =
      TextPath(Face{kSans, false, true}, L::kBodySize, QString::fromStdString(text.subtitle));
  return FitToBox(
      path, QRectF(L::kSubtitle.left, L::kSubtitle.top, L::kSubtitle.right - L::kSubtitle.left + 1,
                   L::kSubtitle.bottom - L::kSubtitle.top + 1));
}

}  // namespace

QImage DrawInfo(std::string_view language) {
  std::vector<Line> lines;
  Lines breaker(lines);
  for (const auto& paragraph : Paragraphs(language)) breaker.Paragraph(paragraph);

  const bool debug = qEnvironmentVariableIsSet("GW_ASSETS_DEBUG");
  if (debug) std::fprintf(stderr, "page %.*s\n", int(language.size()), language.data());
  QPainterPath page;
  const info_text::Page& text = info_text::InfoPage(language);
  page.addPath(Heading(text));
  page.addPath(Subtitle(text));
  double rightTop = L::kRightColumnTop;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const bool left = int(i) < L::kLeftLines;
    double top;
    if (left) {
      top = std::round(L::kLeftColumnTop + L::kLinePitch * double(i));
    } else {
      if (line.blankBefore) rightTop += L::kLinePitch;
      top = std::round(rightTop);
    }
    double ascent = LineAscent(line), descent = LineDescent(line);
    const double ink = ascent + descent;
    // Subscripts and the dot over a letter fit the ordinary line; stacked
    // fractions do not.
    const bool tall = ink > L::kAscender + L::kDescender + L::kTallLine;
    if (!tall) ascent = L::kAscender;
    // A line with a stacked fraction gets a taller slot; its ink sits in the
    // middle of the room the slot adds, so the text above and below keeps an
    // even distance. The first line of a column starts at the column's top.
    const bool columnStart = i == 0 || int(i) == L::kLeftLines;
    double height = L::kLinePitch;
    double inkTop = top;
    if (tall) {
      height = std::max(L::kFormulaLineMin, ink + L::kFormulaClearance);
      if (!columnStart) inkTop = top + std::round((height - L::kLineGap - ink) / 2);
    }
    const double baseline = inkTop + ascent;
    if (!left) rightTop += height;
    if (left) {
      SetLine(page, line, L::kLeftColumnLeft, L::kLeftColumnRight + 1, baseline);
    } else {
      SetLine(page, line, L::kRightColumnLeft, L::kRightColumnRight + 1, baseline);
    }
    if (line.text.overfull) {
      std::fprintf(stderr,
                   "asset_generator: a line of the information text is wider than its column\n");
      return QImage();
    }
    if (baseline + descent >
        (left ? L::kLeftColumnTop + L::kLinePitch * L::kLeftLines : L::kTextBottom + 1)) {
      std::fprintf(stderr, "asset_generator: the information text runs past the %s column's end\n",
                   left ? "left" : "right");
      return QImage();
    }
    if (debug) {
      std::fprintf(stderr, "line %2zu %s top %.0f height %.1f%s%s%s: %s\n", i, left ? "L" : "R",
                   top, height, line.paragraphStart ? " [paragraph]" : "",
                   line.display ? " [display]" : "", line.text.justify ? "" : " [ragged]",
                   ShownText(line).toUtf8().constData());
    }
  }

  QImage image(L::kWidth, L::kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    page.setFillRule(Qt::WindingFill);
    p.fillPath(page, Qt::black);
  }
  ForceGrey(image);
  return image;
}

}  // namespace generator
