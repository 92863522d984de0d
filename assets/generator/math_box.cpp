#include "math_box.h"

#include <QTransform>
#include <algorithm>

#include "text_path.h"

namespace generator::math {
namespace {

const Face kUpright{kSerif, false, false};
const Face kItalic{kSerif, false, true};

// Height of the fraction bar's centre and of the operators above the base
// line, as a share of the size: where the minus sign of the face sits.
constexpr double kAxis = 0.25;
constexpr double kBar = 0.055;     // bar thickness
constexpr double kSubDrop = 0.22;  // subscript base line below the main one
constexpr double kSubScale = 0.66;
constexpr double kSupRise = 0.40;
constexpr double kSupScale = 0.66;

Box Text(const Face& face, const QString& text, double size) {
  return {TextPath(face, size, text), Advance(face, size, text)};
}

Box Scaled(const Box& box, double factor) {
  return {QTransform::fromScale(factor, factor).map(box.ink), box.width * factor};
}

}  // namespace

Box Upright(const QString& text, double size) { return Text(kUpright, text, size); }
Box Italic(const QString& text, double size) { return Text(kItalic, text, size); }
Box Space(double width) { return {QPainterPath(), width}; }

Box Row(const std::vector<Box>& parts) {
  Box row;
  for (const Box& part : parts) {
    row.ink.addPath(part.ink.translated(row.width, 0));
    row.width += part.width;
  }
  return row;
}

Box Sub(const Box& base, const QString& sub) {
  const Box small = Upright(sub, kSize * kSubScale);
  Box out = base;
  out.ink.addPath(small.ink.translated(base.width, kSize * kSubDrop));
  out.width = base.width + small.width;
  return out;
}

Box Sup(const Box& base, const QString& sup) {
  const Box small = Upright(sup, kSize * kSupScale);
  Box out = base;
  const double gap = 0.04 * kSize;
  out.ink.addPath(small.ink.translated(base.width + gap, -kSize * kSupRise));
  out.width = base.width + gap + small.width;
  return out;
}

Box Frac(const Box& numerator, const Box& denominator) {
  const Box num = Scaled(numerator, kFracScale);
  const Box den = Scaled(denominator, kFracScale);
  const double pad = 0.12 * kSize;
  const double width = std::max(num.width, den.width) + 2 * pad;
  const double axis = -kAxis * kSize;
  const double half = kBar * kSize / 2;
  const double clear = 0.16 * kSize;  // between bar and the parts' ink
  Box out;
  out.width = width + 2 * 0.08 * kSize;
  const double left = 0.08 * kSize;
  out.ink.addRect(QRectF(left, axis - half, width, 2 * half));
  const QRectF numInk = num.ink.boundingRect();
  out.ink.addPath(
      num.ink.translated(left + (width - num.width) / 2, axis - half - clear - numInk.bottom()));
  const QRectF denInk = den.ink.boundingRect();
  out.ink.addPath(
      den.ink.translated(left + (width - den.width) / 2, axis + half + clear - denInk.top()));
  return out;
}

Box Dotted(const QString& letter, double size) {
  Box out = Italic(letter, size);
  const QRectF ink = out.ink.boundingRect();
  const double r = 0.06 * size;
  // Over the letter's top, shifted right with the slant of the italic.
  out.ink.addEllipse(QPointF(ink.center().x() + 0.08 * size, ink.top() - 0.16 * size - r), r, r);
  return out;
}

Box Op(const QString& symbol) {
  const double gap = 0.22 * kSize;
  return Row({Space(gap), Upright(symbol), Space(gap)});
}

}  // namespace generator::math
