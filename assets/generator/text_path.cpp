#include "text_path.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTransform>

namespace generator {
namespace {

// Outlines are taken at one whole-pixel size and scaled: QFont sizes are
// integers, the layout needs fractions, and unhinted outlines scale exactly.
constexpr int kReferenceSize = 200;

QFont ReferenceFont(const Face& face) {
  QFont font(face.family);
  font.setPixelSize(kReferenceSize);
  font.setBold(face.bold);
  font.setItalic(face.italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(true);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace

QPainterPath TextPath(const Face& face, double pixelSize, const QString& text,
                      double letterSpacing) {
  const double scale = pixelSize / kReferenceSize;
  QFont font = ReferenceFont(face);
  if (letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing / scale);
  QPainterPath path;
  path.addText(0, 0, font, text);
  return QTransform::fromScale(scale, scale).map(path);
}

double Advance(const Face& face, double pixelSize, const QString& text) {
  return QFontMetricsF(ReferenceFont(face)).horizontalAdvance(text) * pixelSize / kReferenceSize;
}

QRectF InkBox(int left, int top, int right, int bottom) {
  return QRectF(QPointF(left - 0.5, top - 0.5), QPointF(right + 0.5, bottom + 0.5));
}

QPainterPath FitToBox(const QPainterPath& path, const QRectF& box) {
  const QRectF ink = path.boundingRect();
  QTransform t;
  t.translate(box.left(), box.top());
  t.scale(box.width() / ink.width(), box.height() / ink.height());
  t.translate(-ink.left(), -ink.top());
  return t.map(path);
}

QPainterPath FittedLabel(const Face& face, const QString& text, const QRectF& box) {
  constexpr double kProbe = 100;
  const double size = kProbe * box.height() / TextPath(face, kProbe, text).boundingRect().height();
  const double natural = TextPath(face, size, text).boundingRect().width();
  const int gaps = int(text.size()) - 1;
  const double spacing = gaps > 0 ? (box.width() - natural) / gaps : 0;
  // FitToBox then takes up the last fraction of a pixel.
  return FitToBox(TextPath(face, size, text, spacing), box);
}

}  // namespace generator
