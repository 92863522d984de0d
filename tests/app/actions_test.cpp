// What a student does with the window: leave and re-open the information
// page, move the slider by keys, arrows, track and thumb, type into the value
// box (which takes none), walk the tab order, and change the regional settings.
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls.h"
#include "curve_model.h"
#include "period_scroll_bar.h"
#include "slider_geometry.h"
#include "slider_keys.h"
#include "value_text.h"
#include "window_fixture.h"

namespace {

QString ValueTextOf(int position, const char* separator = ",") {
  return QString::fromStdString(model::ValueText(model::Pdot(position), separator));
}

class ActionsTest : public WindowTest {
 protected:
  // The window on screen with the information page left.
  void OpenChartView() {
    Build();
    ShowNormal(QSize(1100, 760));
    QTest::mouseClick(form_->Button4, Qt::LeftButton);
    Settle();
    ASSERT_FALSE(form_->Panel2->isVisible());
  }
  // Puts the slider at `position` and the keyboard focus on it.
  void SliderAt(int position) {
    form_->ScrollBar1->setValue(position);
    form_->ScrollBar1->setFocus();
    Settle();
    ASSERT_EQ(form_->ScrollBar1->value(), position);
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  // The chart on screen and the value box both show `position`.
  void ExpectShows(int position) {
    EXPECT_EQ(form_->Edit1->text(), ValueTextOf(position));
    EXPECT_TRUE(ShownChart() == ExpectedChart(position)) << "chart of " << position;
  }
};

TEST_F(ActionsTest, LeavingThePageFirstDraws1003WithTheLocalesSeparator) {
  Build();
  ShowNormal(QSize(1100, 760));
  EXPECT_EQ(Focus(), form_->Button2) << "first tab stop, under the page";
  EXPECT_EQ(form_->redraw_count(), 0);
  EXPECT_TRUE(form_->Edit1->text().isEmpty());
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  EXPECT_EQ(form_->redraw_count(), 1);
  EXPECT_FALSE(form_->Panel2->isVisible());
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1,003E-12"));
  EXPECT_TRUE(ShownChart() == ExpectedChart(1003));
  EXPECT_EQ(Focus(), form_.get()) << "the window itself holds the focus";
  // Repaints by the window system do not lose the curve.
  form_->PaintBox1->repaint();
  form_->update();
  Settle();
  EXPECT_TRUE(ShownChart() == ExpectedChart(1003));
  EXPECT_EQ(form_->redraw_count(), 1);
}

// Leaving the page, the uncovered chart reaches the screen first, and only
// then does the redraw begin: when it sets the value text, the screen holds
// the bare chart where the page was.
TEST_F(ActionsTest, LeavingThePageShowsTheUncoveredChartBeforeTheRedraw) {
  Build();
  ShowNormal(QSize(1100, 760));
  QImage shown_at_redraw;
  const QMetaObject::Connection watch = QObject::connect(form_->Edit1, &QLineEdit::textChanged,
                                                         [&] { shown_at_redraw = ShownChart(); });
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  QObject::disconnect(watch);
  ASSERT_FALSE(shown_at_redraw.isNull()) << "the redraw sets the value text";
  EXPECT_TRUE(shown_at_redraw == ExpectedChart(0))
      << "when the redraw began, the screen did not show the bare chart";
  EXPECT_TRUE(ShownChart() == ExpectedChart(1003));
}

TEST_F(ActionsTest, ToThePageAndBackRedrawsTheSamePosition) {
  OpenChartView();
  SliderAt(1500);
  const int before = form_->redraw_count();
  QTest::mouseClick(form_->Button2, Qt::LeftButton);
  EXPECT_TRUE(form_->Panel2->isVisible());
  EXPECT_EQ(form_->redraw_count(), before) << "showing the page draws nothing";
  EXPECT_EQ(form_->ScrollBar1->value(), 1500);
  EXPECT_EQ(Focus(), form_->Button2);
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  EXPECT_EQ(form_->redraw_count(), before + 1);
  EXPECT_EQ(form_->ScrollBar1->value(), 1500);
  ExpectShows(1500);
}

TEST_F(ActionsTest, EndClosesTheWindowAndEndsTheEventLoop) {
  Build();
  ShowNormal(QSize(1100, 760));
  QTimer::singleShot(0, form_->Button3,
                     [this] { QTest::mouseClick(form_->Button3, Qt::LeftButton); });
  // Should the loop not end, this ends it with another code.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  guard.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form_->isVisible());
}

// One key on the focused slider.
class SliderKeyTest : public ActionsTest, public ::testing::WithParamInterface<SliderKeyCase> {};

TEST_P(SliderKeyTest, MovesClampsAndRedrawsOncePerRealChange) {
  const SliderKeyCase& c = GetParam();
  OpenChartView();
  SliderAt(c.start);
  const int before = form_->redraw_count();
  QTest::keyClick(form_->ScrollBar1, c.key);
  Settle();
  EXPECT_EQ(form_->ScrollBar1->value(), c.end);
  EXPECT_EQ(form_->redraw_count() - before, c.end == c.start ? 0 : 1);
  ExpectShows(c.end);
}

INSTANTIATE_TEST_SUITE_P(Keys, SliderKeyTest, ::testing::ValuesIn(SliderKeyCases()),
                         SliderKeyCaseName);

// Where on the slider a mouse click lands: as its style lays it out for the
// slider's own state.
QRect SliderPart(PeriodScrollBar* bar, QStyle::SubControl part) {
  return SliderGeometry::Of(bar, part);
}

struct ClickCase {
  const char* name;
  QStyle::SubControl part;
  int start;
  int end;
};

class SliderClickTest : public ActionsTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(SliderClickTest, ArrowsStepTrackPages) {
  const ClickCase& c = GetParam();
  OpenChartView();
  SliderAt(c.start);
  const int before = form_->redraw_count();
  const QRect part = SliderPart(form_->ScrollBar1, c.part);
  ASSERT_FALSE(part.isEmpty());
  QTest::mouseClick(form_->ScrollBar1, Qt::LeftButton, Qt::NoModifier, part.center());
  Settle();
  EXPECT_EQ(form_->ScrollBar1->value(), c.end);
  EXPECT_EQ(form_->redraw_count() - before, c.end == c.start ? 0 : 1);
  ExpectShows(c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, SliderClickTest,
    ::testing::Values(ClickCase{"LeftArrow", QStyle::SC_ScrollBarSubLine, 2000, 1999},
                      ClickCase{"RightArrow", QStyle::SC_ScrollBarAddLine, 2000, 2001},
                      ClickCase{"TrackLeft", QStyle::SC_ScrollBarSubPage, 2000, 1990},
                      ClickCase{"TrackRight", QStyle::SC_ScrollBarAddPage, 2000, 2010},
                      ClickCase{"LeftArrowAtMinimum", QStyle::SC_ScrollBarSubLine, 1003, 1003},
                      ClickCase{"RightArrowAtMaximum", QStyle::SC_ScrollBarAddLine, 4003, 4003}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

TEST_F(ActionsTest, DraggingTheThumbEndToEndRedrawsOncePerDistinctPosition) {
  OpenChartView();
  PeriodScrollBar* bar = form_->ScrollBar1;
  const QRect thumb = SliderPart(bar, QStyle::SC_ScrollBarSlider);
  const int before = form_->redraw_count();
  std::vector<int> drawn;
  QObject::connect(bar, &QScrollBar::valueChanged, [&](int) { drawn.push_back(bar->value()); });
  const QPoint grip = thumb.center();
  SendMouse(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton);
  for (int x = grip.x(); x <= bar->width() + 20; ++x) {
    SendMouse(bar, QEvent::MouseMove, QPoint(x, grip.y()), Qt::LeftButton);
    // The curve follows the thumb while it moves.
    EXPECT_EQ(form_->Edit1->text(), ValueTextOf(bar->value()));
  }
  const int redraws_dragging = form_->redraw_count() - before;
  SendMouse(bar, QEvent::MouseButtonRelease, QPoint(bar->width() + 20, grip.y()), Qt::NoButton);
  Settle();
  EXPECT_EQ(bar->value(), 4003);
  EXPECT_EQ(form_->redraw_count() - before, redraws_dragging) << "release redraws nothing";
  EXPECT_EQ(redraws_dragging, static_cast<int>(drawn.size()));
  const std::set<int> distinct(drawn.begin(), drawn.end());
  EXPECT_EQ(distinct.size(), drawn.size()) << "no position drawn twice in a row";
  EXPECT_GT(drawn.size(), 100u) << "the curve follows the thumb, not just its ends";
  EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
  ExpectShows(4003);
}

TEST_F(ActionsTest, WheelMovesNeitherSliderNorWindow) {
  Build();
  ShowNormal(QSize(640, 480));  // with scroll bars
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  SliderAt(2000);
  const int before = form_->redraw_count();
  PeriodScrollBar* bar = form_->ScrollBar1;
  for (const QPoint delta : {QPoint(0, -120), QPoint(0, 120), QPoint(120, 0)}) {
    QWheelEvent wheel(QPointF(bar->rect().center()),
                      QPointF(bar->mapToGlobal(bar->rect().center())), QPoint(), delta,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
  }
  Settle();
  EXPECT_EQ(bar->value(), 2000);
  EXPECT_EQ(form_->redraw_count(), before);
  EXPECT_EQ(form_->verticalScrollBar()->value(), 0);
  EXPECT_EQ(form_->horizontalScrollBar()->value(), 0);
}

TEST_F(ActionsTest, TheValueBoxTakesNoInputAndFollowsTheSlider) {
  OpenChartView();
  QApplication::clipboard()->setText(QStringLiteral("2,423E-12"));
  // Each row puts the caret (or selects all), types, then presses a key;
  // an editable box would change its text in every row.
  struct Input {
    const char* what;
    bool select_all;  // otherwise the caret at the end, or at the start for Delete
    const char* typed;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } const inputs[] = {
      {"letters", false, "abc", Qt::Key_unknown, Qt::NoModifier},
      {"a typed value and Enter", true, "2,423E-12", Qt::Key_Return, Qt::NoModifier},
      {"Backspace", false, "", Qt::Key_Backspace, Qt::NoModifier},
      {"Delete", false, "", Qt::Key_Delete, Qt::NoModifier},
      {"a cut", true, "", Qt::Key_X, Qt::ControlModifier},
      {"a paste", false, "", Qt::Key_V, Qt::ControlModifier},
  };
  const int before = form_->redraw_count();
  QTest::mouseClick(form_->Edit1, Qt::LeftButton);
  ASSERT_TRUE(form_->Edit1->hasFocus());
  for (const Input& input : inputs) {
    if (input.select_all)
      form_->Edit1->selectAll();
    else
      QTest::keyClick(form_->Edit1, input.key == Qt::Key_Delete ? Qt::Key_Home : Qt::Key_End);
    if (*input.typed) QTest::keyClicks(form_->Edit1, QString::fromUtf8(input.typed));
    if (input.key != Qt::Key_unknown) QTest::keyClick(form_->Edit1, input.key, input.modifiers);
    EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1,003E-12")) << input.what;
    EXPECT_EQ(form_->ScrollBar1->value(), 1003) << input.what;
  }
  EXPECT_EQ(form_->redraw_count(), before) << "nothing typed reaches the slider";
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2,423E-12")) << "a cut took nothing";
  QTest::keyClick(form_->ScrollBar1, Qt::Key_Right);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1,004E-12")) << "the box shows the new value";
}

TEST_F(ActionsTest, AnUnchangedTextIsLeftAlone) {
  OpenChartView();
  // A caret the user placed survives a redraw that shows the same text.
  form_->Edit1->setCursorPosition(3);
  QTest::mouseClick(form_->Button2, Qt::LeftButton);
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  EXPECT_EQ(form_->redraw_count(), 2);
  EXPECT_EQ(form_->Edit1->cursorPosition(), 3);
}

std::vector<QWidget*> TabWalk(QWidget* window, int steps, bool backwards) {
  std::vector<QWidget*> visited;
  for (int i = 0; i < steps; ++i) {
    QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    visited.push_back(QApplication::focusWidget());
  }
  return visited;
}

// A tab walk: where the focus starts, which way it goes and every stop it
// makes, with the page shown (its button is a stop) or left (the hidden
// button is not).
enum class Stop { Window, Button2, Button3, Slider, ValueBox, PageButton };

struct TabCase {
  const char* name;
  bool page_shown;
  Stop first;
  bool backwards;
  std::vector<Stop> stops;
};

class TabOrderTest : public ActionsTest, public ::testing::WithParamInterface<TabCase> {
 protected:
  std::string NameOf(QWidget* widget) const {
    const std::pair<QWidget*, const char*> names[] = {
        {form_.get(), "window"},     {form_->Button2, "Button2"},
        {form_->Button3, "Button3"}, {form_->ScrollBar1, "slider"},
        {form_->Edit1, "value box"}, {form_->Button4, "page button"}};
    for (const auto& [w, name] : names)
      if (w == widget) return name;
    return widget ? widget->metaObject()->className() : "nothing";
  }
  QWidget* WidgetOf(Stop stop) const {
    switch (stop) {
      case Stop::Window:
        return form_.get();
      case Stop::Button2:
        return form_->Button2;
      case Stop::Button3:
        return form_->Button3;
      case Stop::Slider:
        return form_->ScrollBar1;
      case Stop::ValueBox:
        return form_->Edit1;
      case Stop::PageButton:
        return form_->Button4;
    }
    return nullptr;
  }
};

TEST_P(TabOrderTest, VisitsTheControlsInOrder) {
  const TabCase& c = GetParam();
  if (c.page_shown) {
    Build();
    ShowNormal(QSize(1100, 760));
  } else {
    OpenChartView();
  }
  ASSERT_EQ(NameOf(Focus()), NameOf(WidgetOf(c.first)));
  std::vector<std::string> expected;
  for (Stop stop : c.stops) expected.push_back(NameOf(WidgetOf(stop)));
  std::vector<std::string> visited;
  for (QWidget* widget : TabWalk(form_.get(), int(c.stops.size()), c.backwards))
    visited.push_back(NameOf(widget));
  EXPECT_EQ(visited, expected);
}

using S = Stop;
INSTANTIATE_TEST_SUITE_P(
    Walks, TabOrderTest,
    ::testing::Values(
        // The page's button comes last; the covered controls stay reachable.
        TabCase{"PageShownForward",
                true,
                S::Button2,
                false,
                {S::Button3, S::Slider, S::ValueBox, S::PageButton, S::Button2}},
        TabCase{"PageShownBackward",
                true,
                S::Button2,
                true,
                {S::PageButton, S::ValueBox, S::Slider, S::Button3, S::Button2}},
        // Leaving the page leaves the focus on the window: Tab starts at the
        // first control, Shift+Tab at the last, and the hidden button is skipped.
        TabCase{"ChartViewForward",
                false,
                S::Window,
                false,
                {S::Button2, S::Button3, S::Slider, S::ValueBox, S::Button2}},
        TabCase{"ChartViewBackward",
                false,
                S::Window,
                true,
                {S::ValueBox, S::Slider, S::Button3, S::Button2, S::ValueBox}}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return info.param.name; });

TEST_F(ActionsTest, SliderMovedBehindThePageRedrawsThere) {
  Build();
  ShowNormal(QSize(1100, 760));
  TabWalk(form_.get(), 2, false);
  ASSERT_EQ(Focus(), form_->ScrollBar1) << "covered controls stay reachable";
  QTest::keyClick(form_->ScrollBar1, Qt::Key_Right);
  EXPECT_EQ(form_->redraw_count(), 1);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1,004E-12"));
  // The page still covers the chart.
  const QImage shot = form_->viewport()->grab().toImage();
  EXPECT_EQ(Pixel(shot, 8 + 300, 8 + 15), 0x414141u);
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  EXPECT_EQ(form_->redraw_count(), 2) << "leaving the page redraws in any case";
  ExpectShows(1004);
}

TEST_F(ActionsTest, LocaleChangeBetweenTwoRedrawsChangesTheSeparator) {
  OpenChartView();
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1,003E-12"));
  // The setting alone changes nothing until the system announces it.
  separator_ = QStringLiteral(".");
  QTest::keyClick(form_->ScrollBar1, Qt::Key_Right);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1,004E-12"));
  QEvent announcement(QEvent::LocaleChange);
  QApplication::sendEvent(qApp, &announcement);
  EXPECT_EQ(form_->separator(), QStringLiteral("."));
  QTest::keyClick(form_->ScrollBar1, Qt::Key_Right);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1.005E-12"));
  separator_ = QStringLiteral(",");
  QApplication::sendEvent(qApp, &announcement);
  QTest::keyClick(form_->ScrollBar1, Qt::Key_Left);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1,004E-12"));
}

}  // namespace
