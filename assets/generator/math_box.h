// Small formula typesetting for the information page: serif symbols,
// subscripts, superscripts, stacked fractions and a dot over a letter.
#pragma once

#include <QPainterPath>
#include <QString>
#include <vector>

namespace generator::math {

// A piece of formula with its pen origin on the base line at (0, 0).
struct Box {
  QPainterPath ink;
  double width = 0;  // pen advance

  double Ascent() const { return ink.isEmpty() ? 0 : -ink.boundingRect().top(); }
  double Descent() const { return ink.isEmpty() ? 0 : ink.boundingRect().bottom(); }
};

// Size of the formulas' main symbols, in pixels.
inline constexpr double kSize = 17;

Box Upright(const QString& text, double size = kSize);
Box Italic(const QString& text, double size = kSize);
Box Space(double width);
Box Row(const std::vector<Box>& parts);
// `base` with `sub` lowered and smaller behind it.
Box Sub(const Box& base, const QString& sub);
// `base` with an upright superscript.
Box Sup(const Box& base, const QString& sup);
// `num` over `den` with a bar between, centred on the formula axis.
Box Frac(const Box& num, const Box& den);
// An italic letter with a dot above it (the rate of change of that quantity).
Box Dotted(const QString& letter, double size = kSize);
// Binary operators and relations with the spaces around them.
Box Op(const QString& symbol);

// Size of fraction parts relative to the running formula.
inline constexpr double kFracScale = 0.86;

}  // namespace generator::math
