#include "chart_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "chart_geometry.h"
#include "grey.h"
#include "text_path.h"

namespace generator {
namespace g = chart_geometry;

namespace {

QColor Grey(int level) { return QColor(level, level, level); }

// Pixels [x0..x1] x [y0..y1] in centre coordinates; fractional ends give
// partly covered edge pixels.
QRectF Cells(double x0, double y0, double x1, double y1) {
  return QRectF(QPointF(x0 - 0.5, y0 - 0.5), QPointF(x1 + 0.5, y1 + 0.5));
}

// Monotone cubic through the offset knots (Fritsch-Carlson), so the offset
// never overshoots between the table's values.
double Offset(double x) {
  const auto& k = g::kCurveOffset;
  const int n = int(k.size());
  if (x <= k.front().column) return k.front().rows;
  if (x >= k.back().column) return k.back().rows;
  std::vector<double> slope(n - 1), tangent(n);
  for (int i = 0; i + 1 < n; ++i) {
    slope[i] = (k[i + 1].rows - k[i].rows) / (k[i + 1].column - k[i].column);
  }
  tangent[0] = slope[0];
  tangent[n - 1] = slope[n - 2];
  for (int i = 1; i + 1 < n; ++i) {
    tangent[i] = slope[i - 1] * slope[i] <= 0 ? 0 : (slope[i - 1] + slope[i]) / 2;
  }
  for (int i = 0; i + 1 < n; ++i) {
    if (slope[i] == 0) {
      tangent[i] = tangent[i + 1] = 0;
      continue;
    }
    const double a = tangent[i] / slope[i];
    const double b = tangent[i + 1] / slope[i];
    const double r = a * a + b * b;
    if (r > 9) {
      tangent[i] = 3 * a / std::sqrt(r) * slope[i];
      tangent[i + 1] = 3 * b / std::sqrt(r) * slope[i];
    }
  }
  int i = 0;
  while (x > k[i + 1].column) ++i;
  const double h = k[i + 1].column - k[i].column;
  const double s = (x - k[i].column) / h;
  const double h00 = (1 + 2 * s) * (1 - s) * (1 - s);
  const double h10 = s * (1 - s) * (1 - s);
  const double h01 = s * s * (3 - 2 * s);
  const double h11 = s * s * (s - 1);
  return h00 * k[i].rows + h10 * h * tangent[i] + h01 * k[i + 1].rows + h11 * h * tangent[i + 1];
}

void DrawPrintedCurve(QPainter& p) {
  QPainterPath path(QPointF(g::kCurveStart, g::kZeroRow));
  path.lineTo(g::kCurveParts, g::kZeroRow);
  for (double x = g::kCurveParts; x <= g::kCurveEnd + 2; x += 0.25) {
    path.lineTo(x, PrintedCurveRow(x));
  }
  p.save();
  p.setClipRect(
      Cells(g::kFrameLeft + 1, g::kFrameTop + 1, g::kFrameRight - 1, g::kFrameBottom - 1));
  QPen pen(Grey(g::kLevelInk), g::kCurveWidth);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.restore();
}

void DrawFrame(QPainter& p) {
  p.fillRect(Cells(g::kFrameLeft, g::kFrameBottom, g::kFrameRight, g::kFrameBottom),
             Grey(g::kLevelBottomLine));
  const QColor frame = Grey(g::kLevelFrame);
  p.fillRect(Cells(g::kFrameLeft, g::kFrameTop, g::kFrameRight, g::kFrameTop), frame);
  p.fillRect(Cells(g::kFrameLeft, g::kFrameTop, g::kFrameLeft, g::kFrameBottom), frame);
  p.fillRect(Cells(g::kFrameRight, g::kFrameTop, g::kFrameRight, g::kFrameBottom), frame);
}

double YearColumn(int year) {
  for (const auto& tick : g::kLongYearTicks) {
    if (tick.year == year) return tick.column;
  }
  return g::kYearTickOrigin + g::kYearPitch * (year - g::kYearTickOriginYear);
}

bool IsLongYear(int year) {
  return std::any_of(g::kLongYearTicks.begin(), g::kLongYearTicks.end(),
                     [year](const auto& t) { return t.year == year; });
}

void DrawTicks(QPainter& p) {
  const QColor tick = Grey(g::kLevelTick);
  const double inTop = g::kFrameTop + 1, inBottom = g::kFrameBottom - 1;
  for (int year = g::kFirstTickYear; year <= g::kLastTickYear; ++year) {
    const double x = YearColumn(year);
    const double len = IsLongYear(year) ? g::kLongYearTickLength : g::kShortYearTickLength;
    p.fillRect(Cells(x, inTop, x, inTop + len - 1), tick);
    p.fillRect(Cells(x, inBottom - len + 1, x, inBottom), tick);
  }
  const double inLeft = g::kFrameLeft + 1, inRight = g::kFrameRight - 1;
  for (int k = g::kFirstShiftTick; k <= g::kLastShiftTick; ++k) {
    const double y = g::ShiftTickRow(k);
    const double len = k % 5 == 0 ? g::kLongShiftTickLength : g::kShortShiftTickLength;
    p.fillRect(Cells(inLeft, y, inLeft + len - 1, y), tick);
    p.fillRect(Cells(inRight - len + 1, y, inRight, y), tick);
  }
}

// Digits share one size and one vertical extent, taken over all ten, so the
// labels line up whatever digits they hold.
struct Digits {
  double size;
  double top;  // ink top relative to the base line, at `size`
};

Digits DigitFace() {
  constexpr double kProbe = 100;
  const QRectF ink = TextPath(Face{}, kProbe, QStringLiteral("0123456789")).boundingRect();
  const double size = kProbe * g::kDigitHeight / ink.height();
  return {size, ink.top() * size / kProbe};
}

void DrawLabels(QPainter& p, Prediction prediction) {
  const Digits digits = DigitFace();
  QPainterPath ink;
  for (const auto& tick : g::kLongYearTicks) {
    QPainterPath label = TextPath(Face{}, digits.size, QString::number(tick.year));
    const QRectF box = label.boundingRect();
    ink.addPath(
        label.translated(tick.column - box.center().x(), g::kYearLabelTop - 0.5 - digits.top));
  }
  for (int seconds = 0; seconds <= g::kShiftAxisSeconds; seconds += 5) {
    // Centred on the tick's whole row, so the digits stay crisp where the
    // tick itself falls between rows.
    const double row = std::round(g::ShiftTickRow(seconds));
    QPainterPath label = TextPath(Face{}, digits.size, QString::number(seconds));
    const QRectF box = label.boundingRect();
    label.translate(g::kShiftLabelRight + 0.5 - box.right(),
                    row - g::kDigitHeight / 2 - digits.top);
    ink.addPath(label);
    if (seconds > 0) {
      const double right = label.boundingRect().left() - g::kMinusGap;
      ink.addRect(QRectF(QPointF(right - g::kMinusLength, row - g::kMinusThickness / 2),
                         QPointF(right, row + g::kMinusThickness / 2)));
    }
  }

  // "Year": height from its own ink, centred under the frame.
  {
    const QString text = QStringLiteral("Year");
    const double height = g::kYearTitleBottom - g::kYearTitleTop + 1;
    const QRectF probe = TextPath(Face{}, 100, text).boundingRect();
    const double width = probe.width() * height / probe.height();
    ink.addPath(
        FitToBox(TextPath(Face{}, 100, text),
                 QRectF(g::kYearTitleCentre - width / 2, g::kYearTitleTop - 0.5, width, height)));
  }

  // The shift title: laid out flat, then turned a quarter to the left so it
  // reads from bottom to top, glyph tops towards the picture's edge.
  {
    const double length = g::kShiftTitleBottom - g::kShiftTitleTop + 1;
    const double height = g::kShiftTitleRight - g::kShiftTitleLeft + 1;
    const QPainterPath flat =
        FittedLabel(Face{}, QStringLiteral("Cumulative shift of periastron time (s)"),
                    QRectF(0, 0, length, height));
    const QTransform turn(0, -1, 1, 0, g::kShiftTitleLeft - 0.5, g::kShiftTitleBottom + 0.5);
    ink.addPath(turn.map(flat));
  }

  const auto box = [](const g::Box& b) { return InkBox(b.left, b.top, b.right, b.bottom); };
  ink.addPath(
      FittedLabel(Face{}, QStringLiteral("Line of Zero Orbital Decay"), box(g::kZeroAnnotation)));
  if (prediction == Prediction::kShown)
    ink.addPath(FittedLabel(Face{}, QStringLiteral("General Relativity Prediction"),
                            box(g::kPredictionAnnotation)));

  ink.setFillRule(Qt::WindingFill);
  p.fillPath(ink, Grey(g::kLevelInk));
}

void DrawLeaders(QPainter& p, Prediction prediction) {
  QPen pen(Grey(g::kLevelInk), g::kLeaderWidth);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  const auto line = [&p](const g::Segment& s) {
    p.drawLine(QPointF(s.x0, s.y0), QPointF(s.x1, s.y1));
  };
  line(g::kZeroLeader);
  if (prediction == Prediction::kShown) line(g::kPredictionLeader);
  p.setPen(Qt::NoPen);
}

void DrawPoints(QPainter& p) {
  QPainterPath discs;
  for (const auto& c : g::kPoints) {
    discs.addEllipse(QPointF(c.x, c.y), g::kPointRadius, g::kPointRadius);
  }
  discs.setFillRule(Qt::WindingFill);
  p.fillPath(discs, Grey(g::kLevelInk));
}

}  // namespace

double PrintedCurveRow(double x) {
  if (x <= g::kCurveParts) return g::kZeroRow;
  const double dx = x - g::kParabolaX0;
  return g::kZeroRow + g::kParabolaA * dx * dx + Offset(x);
}

QImage DrawChart(Prediction prediction) {
  QImage image(g::kWidth, g::kHeight, QImage::Format_RGB32);
  image.fill(Grey(g::kLevelBackground));
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0.5, 0.5);  // integer coordinates are pixel centres
    p.setPen(Qt::NoPen);
    p.fillRect(Cells(g::kFrameLeft + 1, g::kZeroRow, g::kFrameRight - 1, g::kZeroRow),
               Grey(g::kLevelZeroLine));
    if (prediction == Prediction::kShown) DrawPrintedCurve(p);
    DrawFrame(p);
    DrawTicks(p);
    DrawPoints(p);
    DrawLabels(p, prediction);
    DrawLeaders(p, prediction);
  }
  ForceGrey(image);
  return image;
}

}  // namespace generator
