// Under device-pixel scaling the curve stays registered with the chart:
// each chart pixel and the curve over it land on the same screen pixels.
#include <QBackingStore>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <vector>

#include "assets.h"

#include "controls.h"
#include "curve_model.h"
#include "period_scroll_bar.h"
#include "window_description.h"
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
  // Qt 6.4 hands widgets the ratio rounded to 1/65536 (1.0999908 for 1.1).
  ASSERT_NEAR(rendered.devicePixelRatio(), scale, 1.0 / 65536);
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

// Single steps repaint small pieces around the old and the new curve; at a
// fractional ratio each piece's edges fall inside device pixels. After every
// step the screen, all its device pixels over the chart, shows the current
// curve and nothing of the earlier ones.
TEST_F(ScalingTest, SingleStepsLeaveNoTrace) {
  Build();
  ShowNormal(QSize(1100, 760));
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  form_->ScrollBar1->setFocus();
  QTest::keyClick(form_->ScrollBar1, Qt::Key_Home);
  const QPoint chart_at = form_->Image1->mapTo(form_.get(), QPoint(0, 0));
  const QRect chart_area(chart_at, form_->Image1->size());
  // Up the slider and back down part of the way, so that every piece of the
  // chart the curve passes is repainted many times over.
  std::vector<Qt::Key> keys(300, Qt::Key_Right);
  keys.insert(keys.end(), 100, Qt::Key_Left);
  int redraws = form_->redraw_count();
  for (std::size_t step = 0; step < keys.size(); ++step) {
    QTest::keyClick(form_->ScrollBar1, keys[step]);
    Settle();
    ASSERT_EQ(form_->redraw_count(), ++redraws) << "step " << step;
    const int position = form_->ScrollBar1->value();
    const DeviceMismatch wrong =
        CompareShownDevicePixels(ExpectedChartView(position), chart_at, chart_area);
    ASSERT_EQ(wrong.count, 0) << "step " << step << " (position " << position << "): device pixel "
                              << wrong.first.x() << "," << wrong.first.y() << " shows " << std::hex
                              << wrong.seen << " instead of " << wrong.wanted << std::dec
                              << " of chart pixel " << wrong.in_picture.x() << ","
                              << wrong.in_picture.y();
  }
  EXPECT_EQ(form_->ScrollBar1->value(), model::kMinPosition + 200);
}

// Going to the information page and back repaints the whole chart, also
// the device pixels on the paint box's edges that show the chart beside it.
TEST_F(ScalingTest, ChartComesBackWholeAfterTheInformationPage) {
  Build();
  ShowNormal(QSize(1100, 760));
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  form_->ScrollBar1->setValue(2423);
  QTest::mouseClick(form_->Button2, Qt::LeftButton);
  Settle();
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  Settle();
  const QPoint chart_at = form_->Image1->mapTo(form_.get(), QPoint(0, 0));
  const DeviceMismatch wrong = CompareShownDevicePixels(ExpectedChartView(2423), chart_at,
                                                        QRect(chart_at, form_->Image1->size()));
  EXPECT_EQ(wrong.count, 0) << "device pixel " << wrong.first.x() << "," << wrong.first.y()
                            << " shows " << std::hex << wrong.seen << " instead of " << wrong.wanted
                            << std::dec << " of chart pixel " << wrong.in_picture.x() << ","
                            << wrong.in_picture.y();
}

// Each colour profile at this ratio: after a profile switch in the chart
// view and single steps, every device pixel over the chart shows the chart
// with that profile's curve by its pen rule, and the window's margin and the
// panel take the profile's colours. Back in the standard profile the curve
// is the window's own again.
TEST_F(ScalingTest, EachProfileShowsItsCurveOnTheDevicePixels) {
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
  Build();
  ShowNormal(QSize(1100, 760));
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  form_->ScrollBar1->setValue(2420);
  const QPoint chart_at = form_->Image1->mapTo(form_.get(), QPoint(0, 0));
  const QRect chart_area(chart_at, form_->Image1->size());
  namespace wd = window_description;
  for (const model::ColourProfile profile :
       {model::ColourProfile::kProjector, model::ColourProfile::kStandard}) {
    SCOPED_TRACE(profile == model::ColourProfile::kProjector ? "projector" : "standard");
    form_->ApplyProfile(profile);
    Settle();
    form_->ScrollBar1->setFocus();
    for (int step = 0; step < 4; ++step) {
      QTest::keyClick(form_->ScrollBar1, Qt::Key_Right);
      Settle();
      const int position = form_->ScrollBar1->value();
      const DeviceMismatch wrong =
          CompareShownDevicePixels(ExpectedChartView(position, profile), chart_at, chart_area);
      ASSERT_EQ(wrong.count, 0) << "position " << position << ": device pixel " << wrong.first.x()
                                << "," << wrong.first.y() << " shows " << std::hex << wrong.seen
                                << " instead of " << wrong.wanted;
    }
    // The margin right of the panel and a point inside the panel, away from
    // every control, at the device pixel under their centres.
    QPaintDevice* store = form_->backingStore()->paintDevice();
    ASSERT_EQ(store->devType(), QInternal::Image);
    const QImage held = static_cast<QImage*>(store)->convertToFormat(QImage::Format_RGB32);
    const auto at = [&](QPoint p) {
      return Pixel(held, int(std::floor((p.x() + 0.5) * scale)),
                   int(std::floor((p.y() + 0.5) * scale)));
    };
    const QPoint panel = form_->Panel1->mapTo(form_.get(), QPoint(280, 60));
    const QPoint margin = form_->Panel1->mapTo(form_.get(), QPoint(form_->Panel1->width() + 3, 60));
    EXPECT_EQ(at(panel), wd::Colour(wd::ColourRole::kPanel, profile).Hex());
    EXPECT_EQ(at(margin), wd::Colour(wd::ColourRole::kWindow, profile).Hex());
  }
}

}  // namespace
