// The window with the answer hidden: no literature value and a chart
// without its printed prediction until "Prüfen"; then the result in the
// free column beside the chart, for the eye and for a screen reader, and
// what was hidden; "Nochmal" hides it again and puts the slider back.
// Without the preset nothing of it exists. ctest runs it at device-pixel
// ratios 1 and 2.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "assets.h"
#include "controls.h"
#include "fixtures.h"
#include "period_scroll_bar.h"
#include "window_fixture.h"

namespace {

const QRect kChart(8, 8, 691, 678);
const QRect kResidualView(704, 235, 313, 161);

// The open chart with the curve of `position` as the screen must show it:
// the picture without the prediction and the curve's pixels by the pen's rule.
QImage ExpectedOpenChartView(int position) {
  QImage picture =
      QImage(QString::fromLatin1(assets::kOpenChartPicture)).convertToFormat(QImage::Format_RGB32);
  for (const auto& [x, y] : overlay_test::ExpectedCurve(position))
    if (x < picture.width() && y < picture.height()) picture.setPixel(x, y, 0xff0000ffu);
  return picture;
}

// Every accessible name under `node`, with its description.
void CollectTexts(QAccessibleInterface* node, QStringList& texts, int depth = 0) {
  if (node == nullptr || depth > 12) return;
  if (!node->state().invisible)
    texts << node->text(QAccessible::Name) + QStringLiteral(" | ") +
                 node->text(QAccessible::Description);
  for (int i = 0; i < node->childCount(); ++i) CollectTexts(node->child(i), texts, depth + 1);
}

class AnswerWindowTest : public WindowTest, public ::testing::WithParamInterface<int> {
 protected:
  void Start(std::optional<model::Answer> answer) {
    Build();
    model::Presets presets;
    presets.view = model::StartView::kChart;
    presets.position = GetParam();
    presets.fit = true;
    presets.answer = answer;
    form_->ApplyPresets(presets);
    ShowNormal(QSize(1100, 760));
    Settle();
    ASSERT_FALSE(form_->Panel2->isVisible());
  }
  void ExpectChart(const QImage& wanted, const char* what) {
    const DeviceMismatch mismatch = CompareShownDevicePixels(wanted, kChart.topLeft(), kChart);
    EXPECT_EQ(mismatch.count, 0) << what << ": first at " << mismatch.first.x() << ","
                                 << mismatch.first.y();
  }
  QString Tree() const {
    QStringList texts;
    CollectTexts(QAccessible::queryAccessibleInterface(form_.get()), texts);
    return texts.join(QLatin1Char('\n'));
  }
};

TEST_P(AnswerWindowTest, HiddenThenCheckedThenHiddenAgain) {
  const int start = GetParam();
  Start(model::Answer::kHidden);
  ASSERT_NE(form_->Button5, nullptr);
  EXPECT_FALSE(form_->Label2->isVisible());
  EXPECT_TRUE(form_->Button5->isVisible());
  EXPECT_FALSE(form_->Button6->isVisible());
  EXPECT_FALSE(form_->Label8->isVisible());
  EXPECT_EQ(form_->Button5->text(), QStringLiteral("Prüfen"));
  ExpectChart(ExpectedOpenChartView(start), "hidden");
  EXPECT_TRUE(form_->Image1->accessibleDescription().contains(
      QStringLiteral("Vorhersage ist nicht eingezeichnet")));
  QString tree = Tree();
  ASSERT_TRUE(tree.contains(QStringLiteral("Prüfen"))) << tree.toStdString();
  EXPECT_FALSE(tree.contains(QStringLiteral("2,423"))) << tree.toStdString();
  EXPECT_FALSE(tree.contains(QStringLiteral("Literaturwert:"))) << tree.toStdString();

  form_->ScrollBar1->setValue(2436);
  Settle();
  form_->Button5->setFocus();
  form_->Button5->click();
  Settle();
  EXPECT_TRUE(form_->Label2->isVisible());
  EXPECT_EQ(form_->Label2->text(), QStringLiteral("Literaturwert: dP/dt = 2,423E-12"));
  EXPECT_FALSE(form_->Button5->isVisible());
  EXPECT_TRUE(form_->Button6->isVisible());
  EXPECT_TRUE(form_->Button6->hasFocus()) << "the focus stays on the check's button";
  EXPECT_EQ(form_->Button6->text(), QStringLiteral("Nochmal"));
  ExpectChart(ExpectedChartView(2436), "checked");
  ASSERT_TRUE(form_->Label8->isVisible());
  const QString result = form_->Label8->text();
  for (const char* part :
       {"Eingestellter Betrag von dP/dt: 2,436E-12 s/s", "0,09 s", "der Betrag 2,436E-12 s/s",
        "dP/dt = -2,423E-12 s/s", "Weisberg & Huang 2016", "-2,40263E-12 s/s"})
    EXPECT_TRUE(result.contains(QString::fromUtf8(part))) << part << "\n" << result.toStdString();
  EXPECT_EQ(form_->Label8->accessibleName(), QStringLiteral("Ergebnis der Prüfung"));
  const QString spoken = form_->Label8->accessibleDescription();
  EXPECT_TRUE(
      spoken.contains(QStringLiteral("minus 2,423 mal 10 hoch minus 12 Sekunden pro Sekunde")))
      << spoken.toStdString();
  EXPECT_FALSE(spoken.contains(QStringLiteral("E-12"))) << spoken.toStdString();
  EXPECT_TRUE(form_->Image1->accessibleDescription().contains(
      QStringLiteral("gedruckte Kurve ist die Vorhersage")));
  // Beside the chart, under the residual view, all of it readable.
  const QRect place = form_->Label8->geometry();
  EXPECT_FALSE(place.intersects(kChart));
  EXPECT_FALSE(place.intersects(kResidualView));
  EXPECT_LE(form_->Label8->heightForWidth(place.width()), place.height());
  tree = Tree();
  EXPECT_TRUE(tree.contains(QStringLiteral("Ergebnis der Prüfung | ") + spoken));

  // The result follows the slider while it stands.
  form_->ScrollBar1->setValue(2500);
  Settle();
  EXPECT_TRUE(form_->Label8->text().contains(QStringLiteral("dP/dt: 2,5E-12 s/s")));

  form_->Button6->click();
  Settle();
  EXPECT_EQ(form_->ScrollBar1->value(), start);
  EXPECT_FALSE(form_->Label2->isVisible());
  EXPECT_FALSE(form_->Label8->isVisible());
  EXPECT_TRUE(form_->Button5->isVisible());
  EXPECT_TRUE(form_->Button5->hasFocus());
  EXPECT_FALSE(form_->Button6->isVisible());
  ExpectChart(ExpectedOpenChartView(start), "hidden again");
  EXPECT_FALSE(Tree().contains(QStringLiteral("2,423")));
}

TEST_P(AnswerWindowTest, ShownOrAbsentChangesNothing) {
  for (const std::optional<model::Answer> answer :
       {std::optional<model::Answer>(), std::optional<model::Answer>(model::Answer::kShown)}) {
    Start(answer);
    EXPECT_EQ(form_->Button5, nullptr);
    EXPECT_EQ(form_->Button6, nullptr);
    EXPECT_EQ(form_->Label8, nullptr);
    EXPECT_TRUE(form_->Label2->isVisible());
    ExpectChart(ExpectedChartView(GetParam()), "shown");
    EXPECT_FALSE(Tree().contains(QStringLiteral("Prüfen")));
    form_.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, AnswerWindowTest, ::testing::Values(1003, 2000, 4003),
                         [](const auto& info) { return "start" + std::to_string(info.param); });

}  // namespace
