// Under device-pixel scaling the curve stays registered with the chart:
// each chart pixel and the curve over it land on the same screen pixels.
#include <QBackingStore>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "assets.h"

#include "controls.h"
#include "period_scroll_bar.h"
#include "window_fixture.h"

namespace {

class ScalingTest : public WindowTest {};

TEST_F(ScalingTest, CurveStaysOnTheChartPicture) {
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
  Build();
  ShowNormal(QSize(1100, 760));
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  form_->ScrollBar1->setValue(2380);
  for (int p = 2381; p <= 2423; ++p) form_->ScrollBar1->setValue(p);
  Settle();
  const QImage composed = ExpectedChart(2423);
  const QImage chart =
      QImage(QString::fromLatin1(assets::kChartPicture)).convertToFormat(QImage::Format_RGB32);
  // A fresh rendering of the window, and what its backing store (the
  // picture Qt puts on the screen) holds after redraws that painted only
  // the rectangles around the curve: both must show the chart and the curve
  // on the same pixels.
  const QPixmap rendered = form_->viewport()->grab();
  ASSERT_DOUBLE_EQ(rendered.devicePixelRatio(), scale);
  QPaintDevice* store = form_->backingStore()->paintDevice();
  ASSERT_EQ(store->devType(), QInternal::Image);
  const QImage held = *static_cast<QImage*>(store);
  ASSERT_EQ(held.width(), qRound(form_->width() * scale));
  const QImage rendered_image = rendered.toImage();
  for (const QImage* grabbed : {&rendered_image, &held}) {
    SCOPED_TRACE(grabbed == &held ? "backing store" : "rendered");
    const QImage shot = grabbed->convertToFormat(QImage::Format_RGB32);
    // The screen pixel at the middle of logical pixel (x, y) of the chart.
    auto at = [&](int x, int y) {
      return Pixel(shot, static_cast<int>(std::floor((8 + x + 0.5) * scale)),
                   static_cast<int>(std::floor((8 + y + 0.5) * scale)));
    };
    int wrong = 0, blue = 0;
    for (int y = 0; y < chart.height(); ++y)
      for (int x = 0; x < chart.width(); ++x) {
        const bool in_box = x < composed.width() && y < composed.height();
        const QRgb expected = in_box ? Pixel(composed, x, y) : Pixel(chart, x, y);
        const QRgb seen = at(x, y);
        if (seen != expected) ++wrong;
        if (in_box && expected == 0x0000FF && seen == expected) ++blue;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(blue, 500) << "the curve is on screen";
  }
}

}  // namespace
