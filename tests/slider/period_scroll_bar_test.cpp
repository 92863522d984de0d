#include "period_scroll_bar.h"
#include "slider_geometry.h"
#include "slider_keys.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kMinimum = 1003;
constexpr int kMaximum = 4003;
constexpr int kMiddle = 2000;

// Gives the tests the style option the slider itself paints and hit-tests
// with.
class ProbedBar : public PeriodScrollBar {
 public:
  using PeriodScrollBar::PeriodScrollBar;
  QRect SubControl(QStyle::SubControl control) { return SliderGeometry::Of(this, control); }
};

// The panel under the slider: counts what reaches it from the slider.
class Panel : public QWidget {
 public:
  std::vector<int> keys;  // Qt::Key of every key press
  int wheels = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    keys.push_back(event->key());
    event->ignore();
  }
  void wheelEvent(QWheelEvent* event) override {
    ++wheels;
    event->ignore();
  }
};

// The slider as the window sets it up, at its place in the control panel.
class SliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The slider takes the application's style when it is made.
    QApplication::setStyle(StyleName());
    panel_.resize(313, 201);
    bar_ = new ProbedBar(&panel_);
    bar_->setGeometry(24, 148, 201, 12);
    bar_->setRange(kMinimum, kMaximum);
    bar_->setValue(kMinimum);
    bar_->setSingleStep(1);
    bar_->setPageStep(10);
    panel_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel_));
  }

  void TearDown() override { QApplication::setStyle(QStringLiteral("Windows")); }

  // The program draws in "Windows"; the behaviour must not hang on it.
  virtual QString StyleName() const { return QStringLiteral("Windows"); }

  // Moves the slider to `position` and starts recording its signals.
  void StartAt(int position) {
    bar_->setValue(position);
    ASSERT_EQ(bar_->value(), position);
    changes_ = std::make_unique<QSignalSpy>(bar_, &QScrollBar::valueChanged);
  }

  std::vector<int> Changes() const {
    std::vector<int> values;
    for (const QList<QVariant>& arguments : *changes_) values.push_back(arguments.at(0).toInt());
    return values;
  }

  QPoint Centre(QStyle::SubControl control) const {
    const QRect rect = bar_->SubControl(control);
    EXPECT_FALSE(rect.isEmpty()) << "sub-control " << control;
    return rect.center();
  }

  Panel panel_;
  ProbedBar* bar_ = nullptr;
  std::unique_ptr<QSignalSpy> changes_;
};

// --- Keys --------------------------------------------------------------------

class SliderKeys : public SliderTest, public ::testing::WithParamInterface<SliderKeyCase> {};

TEST_P(SliderKeys, MovesToThePositionOfTheTableAndSignalsOnlyARealChange) {
  const SliderKeyCase& c = GetParam();
  StartAt(c.start);
  QTest::keyClick(bar_, c.key);
  EXPECT_EQ(bar_->value(), c.end);
  const std::vector<int> expectedChanges =
      c.end == c.start ? std::vector<int>{} : std::vector<int>{c.end};
  EXPECT_EQ(Changes(), expectedChanges);
  EXPECT_TRUE(panel_.keys.empty()) << "a key the slider handles must not reach the panel";
}

INSTANTIATE_TEST_SUITE_P(Table, SliderKeys, ::testing::ValuesIn(SliderKeyCases()),
                         SliderKeyCaseName);

TEST_F(SliderTest, HeldKeyRepeatsStepByStep) {
  StartAt(kMiddle);
  for (int i = 0; i < 5; ++i) QTest::keyPress(bar_, Qt::Key_Right, Qt::NoModifier);
  QTest::keyRelease(bar_, Qt::Key_Right);
  EXPECT_EQ(Changes(), (std::vector<int>{2001, 2002, 2003, 2004, 2005}));
}

struct ForeignKeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

class SliderForeignKeys : public SliderTest,
                          public ::testing::WithParamInterface<ForeignKeyCase> {};

// Keys the slider has no use for go on to the panel and the window, where
// buttons and shortcuts may want them.
TEST_P(SliderForeignKeys, ReachThePanelAndLeaveThePositionAlone) {
  StartAt(kMiddle);
  QTest::keyClick(bar_, GetParam().key, GetParam().modifiers);
  // With a modifier the panel also sees the modifier key's own press.
  EXPECT_EQ(std::count(panel_.keys.begin(), panel_.keys.end(), GetParam().key), 1);
  EXPECT_EQ(bar_->value(), kMiddle);
  EXPECT_TRUE(Changes().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, SliderForeignKeys,
                         ::testing::Values(ForeignKeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier},
                                           ForeignKeyCase{"Return", Qt::Key_Return, Qt::NoModifier},
                                           ForeignKeyCase{"Space", Qt::Key_Space, Qt::NoModifier},
                                           ForeignKeyCase{"LetterA", Qt::Key_A, Qt::NoModifier},
                                           ForeignKeyCase{"Plus", Qt::Key_Plus, Qt::NoModifier},
                                           ForeignKeyCase{"F1", Qt::Key_F1, Qt::NoModifier},
                                           ForeignKeyCase{"AltF4", Qt::Key_F4, Qt::AltModifier},
                                           ForeignKeyCase{"AltLeft", Qt::Key_Left, Qt::AltModifier},
                                           ForeignKeyCase{"AltEnd", Qt::Key_End, Qt::AltModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SliderTest, TabLeavesTheSliderForTheNextControl) {
  auto* next = new QLineEdit(&panel_);
  next->setGeometry(232, 140, 73, 22);
  next->show();
  panel_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&panel_));
  bar_->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(bar_->hasFocus());
  StartAt(kMiddle);

  QTest::keyClick(bar_, Qt::Key_Tab);
  EXPECT_TRUE(next->hasFocus());
  QTest::keyClick(next, Qt::Key_Backtab);
  EXPECT_TRUE(bar_->hasFocus());
  EXPECT_EQ(bar_->value(), kMiddle);
  EXPECT_TRUE(Changes().empty());
}

TEST_F(SliderTest, IsATabStopAndTakesTheFocusWhenClicked) {
  EXPECT_TRUE(bar_->focusPolicy() & Qt::TabFocus);
  panel_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&panel_));
  QTest::mouseClick(bar_, Qt::LeftButton, Qt::NoModifier, Centre(QStyle::SC_ScrollBarAddLine));
  EXPECT_TRUE(bar_->hasFocus());
}

// --- Mouse -------------------------------------------------------------------

struct ClickCase {
  const char* name;
  QStyle::SubControl control;
  Qt::MouseButton button;
  Qt::KeyboardModifiers modifiers;
  int start;
  int expected;
};

class SliderClicks : public SliderTest,
                     public ::testing::WithParamInterface<std::tuple<ClickCase, const char*>> {
 protected:
  QString StyleName() const override { return QString::fromLatin1(std::get<1>(GetParam())); }
};

TEST_P(SliderClicks, StepTheSliderLikeTheMatchingKey) {
  const ClickCase& c = std::get<0>(GetParam());
  StartAt(c.start);
  QTest::mouseClick(bar_, c.button, c.modifiers, Centre(c.control));
  EXPECT_EQ(bar_->value(), c.expected);
  const std::vector<int> expectedChanges =
      c.expected == c.start ? std::vector<int>{} : std::vector<int>{c.expected};
  EXPECT_EQ(Changes(), expectedChanges);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SliderClicks,
    ::testing::Combine(
        ::testing::Values(
            ClickCase{"LeftArrow", QStyle::SC_ScrollBarSubLine, Qt::LeftButton, {}, 2000, 1999},
            ClickCase{"RightArrow", QStyle::SC_ScrollBarAddLine, Qt::LeftButton, {}, 2000, 2001},
            ClickCase{
                "LeftArrowAtMinimum", QStyle::SC_ScrollBarSubLine, Qt::LeftButton, {}, 1003, 1003},
            ClickCase{
                "RightArrowAtMaximum", QStyle::SC_ScrollBarAddLine, Qt::LeftButton, {}, 4003, 4003},
            ClickCase{
                "RightArrowAtMinimum", QStyle::SC_ScrollBarAddLine, Qt::LeftButton, {}, 1003, 1004},
            ClickCase{
                "LeftArrowAtMaximum", QStyle::SC_ScrollBarSubLine, Qt::LeftButton, {}, 4003, 4002},
            ClickCase{
                "TrackLeftOfThumb", QStyle::SC_ScrollBarSubPage, Qt::LeftButton, {}, 2000, 1990},
            ClickCase{
                "TrackRightOfThumb", QStyle::SC_ScrollBarAddPage, Qt::LeftButton, {}, 2000, 2010},
            ClickCase{"TrackRightOfThumbAtMinimum",
                      QStyle::SC_ScrollBarAddPage,
                      Qt::LeftButton,
                      {},
                      1003,
                      1013},
            ClickCase{"TrackLeftOfThumbAtMaximum",
                      QStyle::SC_ScrollBarSubPage,
                      Qt::LeftButton,
                      {},
                      4003,
                      3993},
            // The track pages; it never jumps to the pointer.
            ClickCase{"ShiftClickInTrack", QStyle::SC_ScrollBarAddPage, Qt::LeftButton,
                      Qt::ShiftModifier, 2000, 2010},
            ClickCase{"MiddleClickInTrack",
                      QStyle::SC_ScrollBarAddPage,
                      Qt::MiddleButton,
                      {},
                      2000,
                      2000},
            ClickCase{
                "RightClickInTrack", QStyle::SC_ScrollBarAddPage, Qt::RightButton, {}, 2000, 2000}),
        // Fusion, unlike Windows, would jump to a middle click.
        ::testing::Values("Windows", "Fusion")),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

// Drags the thumb in one-pixel steps to `to` (slider coordinates), keeping
// the pointer on the slider's middle row.
void DragThumb(QWidget* bar, QPoint from, int toX) {
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
  const int step = toX > from.x() ? 1 : -1;
  for (int x = from.x(); x != toX + step; x += step) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, from.y()),
                     bar->mapToGlobal(QPointF(x, from.y())), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
  }
  QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(toX, from.y()));
}

TEST_F(SliderTest, DraggingTheThumbEndToEndSignalsEachPositionPassedOnce) {
  StartAt(kMinimum);
  const QRect thumb = bar_->SubControl(QStyle::SC_ScrollBarSlider);
  // Beyond the right arrow, so the thumb is pulled hard against the end.
  DragThumb(bar_, thumb.center(), bar_->width() + 10);

  const std::vector<int> forward = Changes();
  ASSERT_FALSE(forward.empty());
  EXPECT_EQ(bar_->value(), kMaximum);
  EXPECT_EQ(forward.back(), kMaximum);
  // One signal per distinct position, in the order the thumb passed them.
  for (std::size_t i = 1; i < forward.size(); ++i)
    EXPECT_LT(forward[i - 1], forward[i]) << "at signal " << i;
  EXPECT_GT(forward.front(), kMinimum);
  // The track is wide enough for the thumb to pass well over a hundred
  // positions: the position follows the thumb all the way, not only at the
  // release.
  const int trackLength = bar_->SubControl(QStyle::SC_ScrollBarGroove).width() - thumb.width();
  EXPECT_GE(static_cast<int>(forward.size()), trackLength - 1);

  changes_->clear();
  const QRect thumbAtEnd = bar_->SubControl(QStyle::SC_ScrollBarSlider);
  DragThumb(bar_, thumbAtEnd.center(), -10);
  const std::vector<int> back = Changes();
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(bar_->value(), kMinimum);
  EXPECT_EQ(back.back(), kMinimum);
  for (std::size_t i = 1; i < back.size(); ++i)
    EXPECT_GT(back[i - 1], back[i]) << "at signal " << i;
}

TEST_F(SliderTest, ReleasingTheThumbWhereItWasDraggedSignalsNothing) {
  StartAt(kMiddle);
  const QPoint grip = bar_->SubControl(QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(bar_, Qt::LeftButton, Qt::NoModifier, grip);
  QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(20, 0)),
                   bar_->mapToGlobal(QPointF(grip + QPoint(20, 0))), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(bar_, &move);
  ASSERT_EQ(changes_->count(), 1);
  const int dragged = bar_->value();
  EXPECT_GT(dragged, kMiddle);

  QTest::mouseRelease(bar_, Qt::LeftButton, Qt::NoModifier, grip + QPoint(20, 0));
  EXPECT_EQ(bar_->value(), dragged);
  EXPECT_EQ(changes_->count(), 1);
}

// The default thumb of a bar without a page is as long as an arrow button,
// whatever the page step says.
class SliderThumb : public SliderTest,
                    public ::testing::WithParamInterface<std::tuple<int, const char*>> {
 protected:
  QString StyleName() const override { return QString::fromLatin1(std::get<1>(GetParam())); }
};

TEST_P(SliderThumb, HasTheClassicDefaultSize) {
  bar_->setPageStep(std::get<0>(GetParam()));
  const QRect arrow = bar_->SubControl(QStyle::SC_ScrollBarSubLine);
  const QRect thumb = bar_->SubControl(QStyle::SC_ScrollBarSlider);
  EXPECT_EQ(thumb.width(), arrow.width());
  EXPECT_EQ(thumb.height(), bar_->height());
  // Small against the track, so the thumb can travel far.
  EXPECT_LE(thumb.width(), bar_->width() / 8);
}

INSTANTIATE_TEST_SUITE_P(PageSteps, SliderThumb,
                         ::testing::Combine(::testing::Values(1, 10, 500, 3000),
                                            ::testing::Values("Windows", "Fusion")),
                         [](const auto& info) {
                           return std::get<1>(info.param) +
                                  ("_page" + std::to_string(std::get<0>(info.param)));
                         });

// Where the arrow glyph of a button is: for each row of the button that
// holds glyph pixels, the first column and the number of them.
struct GlyphRow {
  int row;
  int first;
  int length;
  bool operator==(const GlyphRow&) const = default;
};

std::vector<GlyphRow> Glyph(const QImage& image, const QRect& button, QColor ink) {
  std::vector<GlyphRow> rows;
  for (int y = button.top(); y <= button.bottom(); ++y) {
    int first = -1, length = 0;
    for (int x = button.left(); x <= button.right(); ++x) {
      if (image.pixelColor(x, y) != ink) continue;
      if (first < 0) first = x - button.left();
      ++length;
    }
    if (length > 0) rows.push_back({y - button.top(), first, length});
  }
  return rows;
}

TEST_F(SliderTest, ArrowsAreSolidTrianglesCentredInTheirButtons) {
  StartAt(kMiddle);
  const QImage image = bar_->grab().toImage();
  const QColor ink = bar_->palette().color(QPalette::ButtonText);
  const QRect left = bar_->SubControl(QStyle::SC_ScrollBarSubLine);
  const QRect right = bar_->SubControl(QStyle::SC_ScrollBarAddLine);
  ASSERT_EQ(left.size(), QSize(16, 12));
  // Five rows high and three columns wide, pointing outwards, and each the
  // mirror image of the other.
  EXPECT_EQ(Glyph(image, left, ink),
            (std::vector<GlyphRow>{{3, 8, 1}, {4, 7, 2}, {5, 6, 3}, {6, 7, 2}, {7, 8, 1}}));
  EXPECT_EQ(Glyph(image, right, ink),
            (std::vector<GlyphRow>{{3, 7, 1}, {4, 7, 2}, {5, 7, 3}, {6, 7, 2}, {7, 7, 1}}));
}

TEST_F(SliderTest, PressedArrowSinksByOnePixel) {
  StartAt(kMiddle);
  const QRect left = bar_->SubControl(QStyle::SC_ScrollBarSubLine);
  const QColor ink = bar_->palette().color(QPalette::ButtonText);
  QTest::mousePress(bar_, Qt::LeftButton, Qt::NoModifier, left.center());
  const QImage pressed = bar_->grab().toImage();
  QTest::mouseRelease(bar_, Qt::LeftButton, Qt::NoModifier, left.center());
  EXPECT_EQ(Glyph(pressed, left, ink),
            (std::vector<GlyphRow>{{4, 9, 1}, {5, 8, 2}, {6, 7, 3}, {7, 8, 2}, {8, 9, 1}}));
}

// --- What the screen shows ---------------------------------------------------

// The bar as the panel's backing store holds it, which is what the screen
// shows: a repaint the bar skipped leaves the old picture there, where
// grab() would paint the bar afresh.
QImage Shown(QWidget& window, const QWidget& bar) {
  const QPoint at = bar.mapTo(&window, QPoint(0, 0));
  return window.screen()
      ->grabWindow(window.winId(), at.x(), at.y(), bar.width(), bar.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The first and last column of the thumb in `image`: on the bar's bottom
// row, between the arrow buttons, the run in the colour of a raised
// button's bottom edge, taken from an arrow button (the track there is a
// pattern of two light colours).
std::pair<int, int> ThumbColumns(const QImage& image, const QRect& leftArrow,
                                 const QRect& rightArrow) {
  const int row = image.height() - 1;
  const QRgb edge = image.pixel(leftArrow.center().x(), row);
  int first = -1, last = -1;
  for (int x = leftArrow.right() + 1; x < rightArrow.left(); ++x) {
    if (image.pixel(x, row) != edge) continue;
    if (first < 0) first = x;
    last = x;
  }
  return {first, last};
}

struct KeyRun {
  const char* name;
  Qt::Key key;
  int presses;
  int end;  // the position after the last press
};

// Runs of one key, from the minimum to the maximum and back, that pass
// positions where the thumb stays on its pixel, positions where it moves on,
// and both ends. After every single press the screen must show the bar as it
// now is: the thumb where the style puts it for the position, and the arrow
// buttons as a fresh paint draws them there.
TEST_F(SliderTest, ScreenShowsTheBarAsItIsAfterEveryKey) {
  const std::vector<KeyRun> runs = {
      {"RightLeavingTheMinimum", Qt::Key_Right, 1, kMinimum + 1},
      {"RightUntilTheThumbHasMovedTwice", Qt::Key_Right, 45, kMinimum + 46},
      {"PageDown", Qt::Key_PageDown, 4, kMinimum + 86},
      {"End", Qt::Key_End, 1, kMaximum},
      {"LeftLeavingTheMaximum", Qt::Key_Left, 1, kMaximum - 1},
      {"RightBackToTheMaximum", Qt::Key_Right, 1, kMaximum},
      {"PageUp", Qt::Key_PageUp, 3, kMaximum - 30},
      {"Home", Qt::Key_Home, 1, kMinimum},
      {"PageDownLeavingTheMinimum", Qt::Key_PageDown, 1, kMinimum + 10},
      {"LeftBackToTheMinimum", Qt::Key_Left, 10, kMinimum},
  };
  StartAt(kMinimum);
  QCoreApplication::processEvents();
  const QRect left = bar_->SubControl(QStyle::SC_ScrollBarSubLine);
  const QRect right = bar_->SubControl(QStyle::SC_ScrollBarAddLine);
  std::set<int> thumbLefts;
  for (const KeyRun& run : runs) {
    for (int press = 1; press <= run.presses; ++press) {
      SCOPED_TRACE(std::string(run.name) + ", press " + std::to_string(press));
      QTest::keyClick(bar_, run.key);
      QCoreApplication::processEvents();
      const QImage shown = Shown(panel_, *bar_);
      const QRect thumb = bar_->SubControl(QStyle::SC_ScrollBarSlider);
      EXPECT_EQ(ThumbColumns(shown, left, right), std::make_pair(thumb.left(), thumb.right()))
          << "at position " << bar_->value();
      const QImage fresh = bar_->grab().toImage().convertToFormat(QImage::Format_RGB32);
      EXPECT_TRUE(shown.copy(left) == fresh.copy(left)) << "left arrow at " << bar_->value();
      EXPECT_TRUE(shown.copy(right) == fresh.copy(right)) << "right arrow at " << bar_->value();
      // And everything else on the bar.
      ASSERT_TRUE(shown == fresh) << "at position " << bar_->value();
      thumbLefts.insert(thumb.left());
    }
    EXPECT_EQ(bar_->value(), run.end) << run.name;
  }
  // The runs took the thumb over several pixels, not only to the ends.
  EXPECT_GE(thumbLefts.size(), 6u);
}

// --- Wheel -------------------------------------------------------------------

struct WheelCase {
  const char* name;
  QPoint angle;
  Qt::KeyboardModifiers modifiers;
};

// Turns the wheel over `target` as the user would: Qt passes only wheel
// events that come from the system on to the parents.
void Wheel(QWidget* target, QPoint angle, Qt::KeyboardModifiers modifiers) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::instance()->notify(target, &wheel);
}

// The slider inside a scrolled window: the window must stay where it is
// when the wheel turns over the slider.
class SliderWheel : public ::testing::TestWithParam<WheelCase> {
 protected:
  void SetUp() override {
    area_.resize(300, 200);
    panel_ = new Panel;
    panel_->resize(1000, 2000);
    bar_ = new PeriodScrollBar(panel_);
    bar_->setGeometry(24, 148, 201, 12);
    bar_->setRange(kMinimum, kMaximum);
    bar_->setPageStep(10);
    bar_->setValue(kMiddle);
    area_.setWidget(panel_);
    area_.verticalScrollBar()->setValue(100);
    area_.horizontalScrollBar()->setValue(10);
    area_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area_));
  }

  QScrollArea area_;
  Panel* panel_ = nullptr;
  PeriodScrollBar* bar_ = nullptr;
};

TEST_P(SliderWheel, MovesNeitherTheSliderNorTheWindow) {
  QSignalSpy changes(bar_, &QScrollBar::valueChanged);
  Wheel(bar_, GetParam().angle, GetParam().modifiers);
  EXPECT_EQ(bar_->value(), kMiddle);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(panel_->wheels, 0);
  EXPECT_EQ(area_.verticalScrollBar()->value(), 100);
  EXPECT_EQ(area_.horizontalScrollBar()->value(), 10);
}

TEST_P(SliderWheel, BesideTheSliderTheWindowDoesScroll) {
  // The same turn over the panel itself reaches the window, which shows
  // that the fixture can see a wheel that gets through.
  Wheel(panel_, GetParam().angle, GetParam().modifiers);
  EXPECT_EQ(panel_->wheels, 1);
  const bool moved =
      area_.verticalScrollBar()->value() != 100 || area_.horizontalScrollBar()->value() != 10;
  EXPECT_TRUE(moved);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, SliderWheel,
    ::testing::Values(WheelCase{"Down", QPoint(0, -120), Qt::NoModifier},
                      WheelCase{"Up", QPoint(0, 120), Qt::NoModifier},
                      WheelCase{"Left", QPoint(120, 0), Qt::NoModifier},
                      WheelCase{"Right", QPoint(-120, 0), Qt::NoModifier},
                      WheelCase{"ShiftDown", QPoint(0, -120), Qt::ShiftModifier},
                      WheelCase{"ControlDown", QPoint(0, -120), Qt::ControlModifier}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
