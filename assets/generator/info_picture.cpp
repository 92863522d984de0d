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
#include "math_box.h"
#include "text_path.h"

namespace generator {
namespace {

using math::Box;
namespace L = info_layout;

const Face kBody{kSans, false, false};

// One unbreakable piece of a line: a word (with '|' marking where it may be
// hyphenated) or a formula. `glued` pieces follow the one before without a
// space ("N²," or "(Pulsar)").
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

// Builds a paragraph from text and formulas. Text is split at spaces; text
// that does not start with a space is glued to what comes before it.
class ParagraphBuilder {
 public:
  ParagraphBuilder& T(const QString& text) {
    Flow& flow = CurrentFlow();
    bool glue = !text.startsWith(' ') && !flow.items.empty();
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
      flow.items.push_back({glue, false, word, {}});
      glue = false;
    }
    if (text.endsWith(' ')) pendingSpace_ = true;
    else pendingSpace_ = false;
    return *this;
  }
  // Inline formula; glued to the text before unless that ended in a space.
  ParagraphBuilder& M(const Box& box) {
    Flow& flow = CurrentFlow();
    flow.items.push_back({!pendingSpace_ && !flow.items.empty(), true, {}, box});
    pendingSpace_ = false;
    return *this;
  }
  ParagraphBuilder& D(const Box& box) {
    paragraph_.segments.push_back(Display{box});
    pendingSpace_ = true;
    return *this;
  }
  Paragraph Done(bool blankBefore = false) {
    paragraph_.blankBefore = blankBefore;
    return paragraph_;
  }

 private:
  Flow& CurrentFlow() {
    if (paragraph_.segments.empty() || !std::holds_alternative<Flow>(paragraph_.segments.back())) {
      paragraph_.segments.push_back(Flow{});
    }
    return std::get<Flow>(paragraph_.segments.back());
  }
  Paragraph paragraph_;
  bool pendingSpace_ = true;
};

// --- The formulas -----------------------------------------------------------

Box DeltaT(const QString& sub) {
  return math::Sub(math::Row({math::Upright(QStringLiteral("Δ")), math::Italic(QStringLiteral("T"))}), sub);
}
Box TU() { return math::Sub(math::Italic(QStringLiteral("T")), QStringLiteral("U")); }
Box Half() { return math::Frac(math::Upright(QStringLiteral("1")), math::Upright(QStringLiteral("2"))); }
Box Dot() { return math::Op(QStringLiteral("·")); }
Box Eq() { return math::Op(QStringLiteral("=")); }
Box TDot() { return math::Dotted(QStringLiteral("T")); }

// ΔT_kumuliert = ½ · ΔT_U · N²
Box ShiftPerOrbits() {
  return math::Row({DeltaT(QStringLiteral("kumuliert")), Eq(), Half(), Dot(), DeltaT(QStringLiteral("U")),
                    Dot(), math::Sup(math::Italic(QStringLiteral("N")), QStringLiteral("2"))});
}
// ΔT_kumuliert = ½ · Ṫ/T_U · t²
Box ShiftOverTime() {
  return math::Row({DeltaT(QStringLiteral("kumuliert")), Eq(), Half(), Dot(), math::Frac(TDot(), TU()),
                    Dot(), math::Sup(math::Italic(QStringLiteral("t")), QStringLiteral("2"))});
}
// ΔT_U = Ṫ · T_U
Box ShiftPerOrbit() { return math::Row({DeltaT(QStringLiteral("U")), Eq(), TDot(), Dot(), TU()}); }
// N = t / T_U
Box Orbits() {
  return math::Row({math::Italic(QStringLiteral("N")), Eq(), math::Frac(math::Italic(QStringLiteral("t")), TU())});
}

// --- The text ---------------------------------------------------------------

std::vector<Paragraph> Text() {
  std::vector<Paragraph> p;
  p.push_back(ParagraphBuilder()
                  .T(QStringLiteral(
                      "Das Dop|pel|stern|sys|tem PSR\u00a01913+16 ist rund 21000 Licht|jah|re von der Er|de "
                      "ent|fernt. Es be|steht aus zwei Neu|tro|nen|ster|nen, die ein|an|der auf stark "
                      "el|lip|ti|schen Bah|nen um|krei|sen; ein Um|lauf dau|ert 7,752 Stun|den. Ei|ner der "
                      "bei|den Ster|ne ist ein Pul|sar, des|sen Ra|dio|pul|se auf der Er|de emp|fan|gen "
                      "wer|den (Puls|fre|quenz et|wa 17\u00a0Hz). Sein Be|glei|ter ist stumm."))
                  .Done());
  p.push_back(ParagraphBuilder()
                  .T(QStringLiteral(
                      "Auf ih|ren en|gen el|lip|ti|schen Bah|nen strah|len die bei|den Ster|ne "
                      "Gra|vi|ta|ti|ons|wel|len ab. Da|durch nimmt die Ge|samt|ener|gie des Sys|tems "
                      "ste|tig ab: Die Ster|ne rü|cken ein|an|der nä|her, und die Um|lauf|dau|er wird "
                      "von Um|lauf zu Um|lauf kür|zer. Wie schnell sie ab|nimmt, lässt sich mit der "
                      "All|ge|mei|nen Re|la|ti|vi|täts|theo|rie be|rech|nen und mit ge|nau|en "
                      "Mes|sun|gen ver|glei|chen. Die Vor|her|sa|ge kommt oh|ne frei wähl|ba|re "
                      "Grö|ße aus: Sol|che Mes|sun|gen sind da|her ei|ne idea|le Be|stä|ti|gung der "
                      "All|ge|mei|nen Re|la|ti|vi|täts|theo|rie."))
                  .Done());
  p.push_back(ParagraphBuilder()
                  .T(QStringLiteral(
                      "Der Bahn|punkt, an dem der Pul|sar dem ge|mein|sa|men "
                      "Schwer|punkt am nächs|ten kommt, heißt Peri|as|tron. Weil die Um|lauf|dau|er "
                      "ab|nimmt, wird das Peri|as|tron bei je|dem Um|lauf et|was frü|her "
                      "durch|lau|fen als bei gleich|blei|ben|der Um|lauf|dau|er."))
                  .Done());
  p.push_back(ParagraphBuilder()
                  .T(QStringLiteral(
                      "Die ku|mu|lier|ten (auf|sum|mier|ten) Zeit|ver|schie|bun|gen wur|den über "
                      "Jahr|zehn|te ge|nau ge|mes|sen. Sie er|ge|ben ei|nen pa|ra|bel|för|mi|gen "
                      "Gra|phen (sie|he Dia|gramm), der sich gut an|nä|hern lässt durch"))
                  .D(ShiftPerOrbits())
                  .T(QStringLiteral("Da|bei ist "))
                  .M(DeltaT(QStringLiteral("U")))
                  .T(QStringLiteral(
                      " die Zeit|ver|schie|bung pro Um|lauf, um die sich die Um|lauf|dau|er ver|kürzt, "
                      "und "))
                  .M(math::Italic(QStringLiteral("N")))
                  .T(QStringLiteral(" die An|zahl der Um|läu|fe."))
                  .Done());
  p.push_back(ParagraphBuilder()
                  .T(QStringLiteral("Mit "))
                  .M(ShiftPerOrbit())
                  .T(QStringLiteral(" und "))
                  .M(Orbits())
                  .T(QStringLiteral(
                      " wird dar|aus die ku|mu|lier|te Zeit|ver|schie|bung als Funk|ti|on der Zeit:"))
                  .D(ShiftOverTime())
                  .M(TDot())
                  .T(QStringLiteral(
                      " gibt an, um wie vie|le Se|kun|den sich die Um|lauf|dau|er in je|der Se|kun|de "
                      "än|dert (Se|kun|den pro Se|kun|de). Die Um|lauf|dau|er "))
                  .M(TU())
                  .T(QStringLiteral(" zu ei|nem Be|zugs|zeit|punkt ist be|kannt: 7,752 Stun|den."))
                  .Done());
  p.push_back(ParagraphBuilder()
                  .T(QStringLiteral("Das Pro|gramm stellt "))
                  .M(ShiftOverTime())
                  .T(QStringLiteral(" als Funk|ti|on von "))
                  .M(math::Italic(QStringLiteral("t")))
                  .T(QStringLiteral(" dar. Mit ei|nem Schie|be|reg|ler lässt sich der Pa|ra|me|ter "))
                  .M(TDot())
                  .T(QStringLiteral(
                      " so lan|ge ver|än|dern, bis die ge|zeich|ne|te Pa|ra|bel ge|nau über den "
                      "Mess|wer|ten liegt."))
                  .Done());
  p.push_back(ParagraphBuilder()
                  .T(QStringLiteral(
                      "Das Pro|gramm er|mög|licht so ei|ne an|schau|li|che Be|stim|mung der "
                      "Peri|as|tron-Ver|zö|ge|rung (engl. pe|ri|as|tron de|lay) des Pul|sars aus den "
                      "vor|ge|ge|be|nen Mess|wer|ten; das Er|geb|nis lässt sich mit dem Li|te|ra|tur|wert "
                      "ver|glei|chen."))
                  .Done(/*blankBefore=*/true));
  return p;
}

// --- Line breaking ------------------------------------------------------------

struct Placed {
  QPainterPath ink;
  double width = 0;
};

struct Line {
  std::vector<std::vector<Placed>> clusters;  // spaces go between clusters
  bool justify = false;
  bool display = false;
  bool paragraphStart = false;
  bool blankBefore = false;
};

QString Plain(const QString& word) { return QString(word).remove('|'); }

Placed PlaceWord(const QString& word) {
  const QString text = Plain(word);
  return {TextPath(kBody, L::kBodySize, text), Advance(kBody, L::kBodySize, text)};
}

double Width(const std::vector<Placed>& cluster) {
  double w = 0;
  for (const auto& p : cluster) w += p.width;
  return w;
}

class Breaker {
 public:
  explicit Breaker(std::vector<Line>& out) : out_(out) {}

  void Paragraph(const struct Paragraph& paragraph) {
    startPending_ = true;
    blankPending_ = paragraph.blankBefore;
    for (const Segment& segment : paragraph.segments) {
      if (const auto* flow = std::get_if<Flow>(&segment)) {
        FlowText(*flow);
      } else {
        Line line;
        line.display = true;
        line.clusters.push_back({{std::get<Display>(segment).box.ink, std::get<Display>(segment).box.width}});
        Push(std::move(line));
      }
    }
  }

 private:
  double ColumnWidth() const {
    return int(out_.size()) < L::kLeftLines ? L::kLeftColumnRight - L::kLeftColumnLeft + 1
                                            : L::kRightColumnRight - L::kRightColumnLeft + 1;
  }
  double Space() const { return Advance(kBody, L::kBodySize, QStringLiteral(" ")); }

  bool Fits(const Line& line, double extra) const {
    double w = extra;
    for (const auto& c : line.clusters) w += Width(c);
    const double gaps = double(line.clusters.size()) - (extra > 0 ? 0 : 1);
    return w + std::max(0.0, gaps) * Space() * L::kMinSpace <= ColumnWidth();
  }

  void Push(Line line) {
    line.paragraphStart = startPending_;
    line.blankBefore = blankPending_;
    startPending_ = blankPending_ = false;
    out_.push_back(std::move(line));
  }

  void FlowText(const Flow& flow) {
    // Group glued items into clusters.
    std::vector<std::vector<Item>> clusters;
    for (const Item& item : flow.items) {
      if (item.glued && !clusters.empty()) clusters.back().push_back(item);
      else clusters.push_back({item});
    }
    Line line;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
      std::vector<Placed> placed;
      for (const Item& item : clusters[i]) {
        placed.push_back(item.isMath ? Placed{item.box.ink, item.box.width} : PlaceWord(item.word));
      }
      if (line.clusters.empty() || Fits(line, Width(placed))) {
        line.clusters.push_back(std::move(placed));
        continue;
      }
      // Does not fit: hyphenate a plain word at the latest point that fits.
      const std::vector<Item>& c = clusters[i];
      if (!c.back().isMath && c.back().word.contains('|')) {
        const QString word = c.back().word;
        std::vector<Placed> before(placed.begin(), placed.end() - 1);
        for (int at = word.lastIndexOf('|'); at > 0; at = word.lastIndexOf('|', at - 1)) {
          const QString head = Plain(word.left(at));
          const QString shown = head.endsWith('-') ? head : head + '-';
          std::vector<Placed> trial = before;
          trial.push_back({TextPath(kBody, L::kBodySize, shown), Advance(kBody, L::kBodySize, shown)});
          if (Fits(line, Width(trial))) {
            line.clusters.push_back(std::move(trial));
            line.justify = true;
            Push(std::move(line));
            line = Line{};
            placed = {PlaceWord(word.mid(at + 1))};
            break;
          }
        }
      }
      if (!line.clusters.empty()) {
        line.justify = true;
        Push(std::move(line));
        line = Line{};
      }
      line.clusters.push_back(std::move(placed));
    }
    if (!line.clusters.empty()) Push(std::move(line));
  }

  std::vector<Line>& out_;
  bool startPending_ = false;
  bool blankPending_ = false;
};

// --- Page -----------------------------------------------------------------------

double LineAscent(const Line& line) {
  double a = L::kAscender;
  for (const auto& c : line.clusters)
    for (const auto& p : c)
      if (!p.ink.isEmpty()) a = std::max(a, -p.ink.boundingRect().top());
  return line.display ? -line.clusters[0][0].ink.boundingRect().top() : a;
}
double LineDescent(const Line& line) {
  double d = L::kDescender;
  for (const auto& c : line.clusters)
    for (const auto& p : c)
      if (!p.ink.isEmpty()) d = std::max(d, p.ink.boundingRect().bottom());
  return line.display ? std::max(L::kDescender, line.clusters[0][0].ink.boundingRect().bottom()) : d;
}

// Sets a line so that its ink, not its pen advance, meets the column's
// edges: a letter's side bearing would otherwise leave the margin ragged.
void SetLine(QPainterPath& page, const Line& line, double left, double right, double baseline) {
  const double width = right - left;
  double used = 0;
  for (const auto& c : line.clusters) used += Width(c);
  const auto inkOf = [](const Placed& p) { return p.ink.isEmpty() ? QRectF(0, 0, p.width, 0) : p.ink.boundingRect(); };
  const Placed& first = line.clusters.front().front();
  const Placed& last = line.clusters.back().back();
  const double leftBearing = inkOf(first).left();
  const double rightBearing = last.width - inkOf(last).right();
  const int gaps = int(line.clusters.size()) - 1;
  double space = Advance(kBody, L::kBodySize, QStringLiteral(" "));
  double x = left - leftBearing;
  if (line.display) {
    x = left + (width - (used - leftBearing - rightBearing)) / 2 - leftBearing;
  } else if (line.justify && gaps > 0) {
    space = (width + leftBearing + rightBearing - used) / gaps;
  }
  for (const auto& c : line.clusters) {
    for (const auto& p : c) {
      page.addPath(p.ink.translated(x, baseline));
      x += p.width;
    }
    x += space;
  }
}

QPainterPath Heading() {
  QPainterPath path = TextPath(Face{kSans, true, false}, L::kBodySize,
                               QStringLiteral("Indirekter Nachweis von Gravitationswellen im "
                                              "Binärsystem PSR\u00a01913+16"),
                               L::kHeadingSpacing);
  return FitToBox(path, QRectF(L::kHeading.left, L::kHeading.top, L::kHeading.right - L::kHeading.left + 1,
                               L::kHeading.bottom - L::kHeading.top + 1));
}

QPainterPath Subtitle() {
  QPainterPath path = TextPath(Face{kSans, false, true}, L::kBodySize, QStringLiteral("(ein Lernprogramm)"));
  return FitToBox(path, QRectF(L::kSubtitle.left, L::kSubtitle.top, L::kSubtitle.right - L::kSubtitle.left + 1,
                               L::kSubtitle.bottom - L::kSubtitle.top + 1));
}

}  // namespace

QImage DrawInfo() {
  std::vector<Line> lines;
  Breaker breaker(lines);
  for (const auto& paragraph : Text()) breaker.Paragraph(paragraph);

  const bool debug = qEnvironmentVariableIsSet("GW_ASSETS_DEBUG");
  QPainterPath page;
  page.addPath(Heading());
  page.addPath(Subtitle());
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
    double height = L::kLinePitch;
    double inkTop = top;
    if (tall) {
      height = std::max(L::kFormulaLineMin, ink + L::kFormulaClearance);
      if (!(!left && int(i) == L::kLeftLines)) inkTop = top + std::round((height - L::kLineGap - ink) / 2);
    }
    const double baseline = inkTop + ascent;
    if (!left) rightTop += height;
    if (left) {
      SetLine(page, line, L::kLeftColumnLeft, L::kLeftColumnRight + 1, baseline);
    } else {
      SetLine(page, line, L::kRightColumnLeft, L::kRightColumnRight + 1, baseline);
    }
    if (baseline + descent > (left ? L::kLeftColumnTop + L::kLinePitch * L::kLeftLines : L::kTextBottom + 1)) {
      std::fprintf(stderr, "asset_generator: the information text runs past the %s column's end\n",
                   left ? "left" : "right");
      return QImage();
    }
    if (debug) {
      std::fprintf(stderr, "line %2zu %s top %.0f height %.1f%s%s%s\n", i, left ? "L" : "R", top,
                   height, line.paragraphStart ? " [paragraph]" : "",
                   line.display ? " [display]" : "", line.justify ? "" : " [ragged]");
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
