// The numbers behind the fit in the window: with the preset fit=on the
// deviation stands in Panel1 and the residual view under it, both following
// the slider; without it nothing of them exists, on the screen or for a
// screen reader. ctest runs the table at device-pixel ratios 1, 1.1, 1.3
// and 2.
#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "chart_points.h"
#include "controls.h"
#include "curve_model.h"
#include "fit_deviation.h"
#include "fit_display.h"
#include "period_scroll_bar.h"
#include "residual_picture.h"
#include "window_fixture.h"

namespace {

constexpr const char* kFitNames[] = {"Label5", "Label6", "Label7", "Image3"};
const QRect kResidualView(704, 235, 313, 161);

// The deviation as the panel must show it, printed by the C library.
QString ShownNumber(int position) {
  const model::FitDeviation fit = model::Deviation(position, model::ChartMeasuredPoints());
  char printed[32];
  std::snprintf(printed, sizeof printed, "%.2f s", fit.rms);
  return QString::fromLatin1(printed).replace(QLatin1Char('.'), QLatin1Char(','));
}

QImage ResidualPicture(int position) {
  QImage picture(kResidualView.size(), QImage::Format_RGB32);
  const std::vector<double> residuals = model::Residuals(position, model::ChartMeasuredPoints());
  overlay::DrawResiduals(
      residuals, {reinterpret_cast<std::uint32_t*>(picture.bits()), picture.bytesPerLine() / 4},
      picture.width(), picture.height(), {qRgb(255, 255, 255), qRgb(85, 85, 85), qRgb(0, 0, 255)});
  return picture;
}

// Every accessible name under `node`, with its description.
void CollectNames(QAccessibleInterface* node, QStringList& names, int depth = 0) {
  if (node == nullptr || depth > 12) return;
  names << node->text(QAccessible::Name) + QStringLiteral(" | ") +
               node->text(QAccessible::Description);
  for (int i = 0; i < node->childCount(); ++i) CollectNames(node->child(i), names, depth + 1);
}

struct FitCase {
  bool on;
  int position;
};

class FitDisplayTest : public WindowTest, public ::testing::WithParamInterface<FitCase> {
 protected:
  // The chart and its curve stay as they are, device pixel for device pixel.
  void ExpectChartShows(int position) {
    const QRect chart(8, 8, 691, 678);
    const DeviceMismatch mismatch =
        CompareShownDevicePixels(ExpectedChartView(position), chart.topLeft(), chart);
    EXPECT_EQ(mismatch.count, 0) << "the chart at " << mismatch.first.x() << ","
                                 << mismatch.first.y();
  }
};

TEST_P(FitDisplayTest, ShownOnlyWhenSwitchedOn) {
  const FitCase& c = GetParam();
  Build();
  model::Presets presets;
  presets.view = model::StartView::kChart;
  presets.position = c.position;
  presets.fit = c.on;
  form_->ApplyPresets(presets);
  ShowNormal(QSize(1100, 760));
  Settle();
  ASSERT_FALSE(form_->Panel2->isVisible());
  ASSERT_EQ(form_->ScrollBar1->value(), c.position);
  ExpectChartShows(c.position);

  for (const char* name : kFitNames)
    EXPECT_EQ(form_->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr, c.on) << name;
  QStringList names;
  CollectNames(QAccessible::queryAccessibleInterface(form_.get()), names);
  const QString joined = names.join(QLatin1Char('\n'));
  ASSERT_TRUE(joined.contains(QStringLiteral("Diagramm"))) << "the tree was read";
  EXPECT_EQ(joined.contains(QStringLiteral("Abweichung der Kurve")), c.on) << joined.toStdString();
  EXPECT_EQ(joined.contains(QStringLiteral("Abstand der Kurve")), c.on) << joined.toStdString();

  if (!c.on) {
    // The free column under the panel is the window's grey, as before.
    const QImage column = Shown(QRect(704, 212, 313, 480));
    int other = 0;
    for (int y = 0; y < column.height(); ++y)
      for (int x = 0; x < column.width(); ++x) other += Pixel(column, x, y) != 0x555555;
    EXPECT_EQ(other, 0);
    EXPECT_EQ(form_->Panel1->findChildren<QLabel*>().size(), 2) << "Label1 and Label2 only";
    return;
  }

  // One step and back: the number and the picture follow the curve.
  for (int position : {c.position, c.position == 4003 ? 4002 : c.position + 1}) {
    SCOPED_TRACE(position);
    form_->ScrollBar1->setValue(position);
    Settle();
    EXPECT_EQ(form_->Label6->text(), ShownNumber(position));
    const QImage wanted = ResidualPicture(position);
    int blue = 0;
    for (int y = 0; y < wanted.height(); ++y)
      for (int x = 0; x < wanted.width(); ++x) blue += Pixel(wanted, x, y) == 0x0000FF;
    EXPECT_GE(blue, 29 * 9) << "a mark for every point";
    const DeviceMismatch mismatch =
        CompareShownDevicePixels(wanted, kResidualView.topLeft(), kResidualView);
    EXPECT_EQ(mismatch.count, 0) << "first at " << mismatch.first.x() << "," << mismatch.first.y();
    ExpectChartShows(position);
  }
  const model::FitDeviation fit =
      model::Deviation(form_->ScrollBar1->value(), model::ChartMeasuredPoints());
  const QString description = form_->Image3->accessibleDescription();
  EXPECT_TRUE(description.contains(
      QStringLiteral("über %1 Punkten und unter %2").arg(fit.above).arg(fit.below)))
      << description.toStdString();
  EXPECT_EQ(form_->Label6->accessibleName(),
            QStringLiteral("Mittlere Abweichung der Kurve von den Messpunkten"));
  EXPECT_EQ(form_->Label6->accessibleDescription(),
            ShownNumber(form_->ScrollBar1->value())
                .replace(QStringLiteral(" s"), QStringLiteral(" Sekunden")));
  // In the panel, beside nothing else: under the slider and the value box.
  for (QWidget* control :
       {static_cast<QWidget*>(form_->Label5), static_cast<QWidget*>(form_->Label6)}) {
    EXPECT_TRUE(control->isVisible());
    EXPECT_TRUE(form_->Panel1->rect().contains(control->geometry()))
        << control->objectName().toStdString();
    for (QWidget* other :
         {static_cast<QWidget*>(form_->ScrollBar1), static_cast<QWidget*>(form_->Edit1)})
      EXPECT_FALSE(control->geometry().intersects(other->geometry()));
  }
  EXPECT_FALSE(form_->Label5->geometry().intersects(form_->Label6->geometry()));
  EXPECT_TRUE(form_->Image3->isVisible());
  EXPECT_TRUE(form_->Label7->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Table, FitDisplayTest,
                         ::testing::Values(FitCase{false, 1003}, FitCase{false, 2423},
                                           FitCase{false, 4003}, FitCase{true, 1003},
                                           FitCase{true, 2423}, FitCase{true, 4003}),
                         [](const auto& info) {
                           return std::string(info.param.on ? "on" : "off") +
                                  std::to_string(info.param.position);
                         });

// The information page covers the fit display as it covers the chart.
TEST_F(WindowTest, InformationPageCoversTheFitDisplay) {
  Build();
  model::Presets presets;
  presets.fit = true;
  form_->ApplyPresets(presets);
  ShowNormal(QSize(1100, 760));
  ASSERT_TRUE(form_->Panel2->isVisible());
  const QImage covered = Shown(kResidualView);
  int blue = 0;
  for (int y = 0; y < covered.height(); ++y)
    for (int x = 0; x < covered.width(); ++x) blue += Pixel(covered, x, y) == 0x0000FF;
  EXPECT_EQ(blue, 0);
}

}  // namespace
