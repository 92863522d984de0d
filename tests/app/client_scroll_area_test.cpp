// The scrolling of a client surface on its own: which bars show for which
// area, their ranges and page steps, where the client lies after scrolling,
// and that the extent follows the controls that are shown.
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <vector>

#include "client_scroll_area.h"

namespace {

// Two controls whose right and bottom edges are 300 and 200.
const QRect kLeftControl(10, 20, 100, 50);
const QRect kRightControl(200, 40, 100, 160);
constexpr QSize kExtent(300, 200);

class Area : public ClientScrollArea {
 public:
  Area() {
    setFrameStyle(QFrame::NoFrame);
    for (const QRect& place : {kLeftControl, kRightControl}) {
      auto* control = new QWidget(client());
      control->setGeometry(place);
      TrackExtentOf(control);
      controls.push_back(control);
    }
  }
  int bar() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }
  std::vector<QWidget*> controls;
};

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

class ClientScrollAreaTest : public ::testing::Test {
 protected:
  void Show(QSize size) {
    area_.resize(size);
    area_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area_));
    Settle();
    ASSERT_EQ(area_.size(), size);
  }
  bool HShown() const { return area_.horizontalScrollBar()->isVisible(); }
  bool VShown() const { return area_.verticalScrollBar()->isVisible(); }
  Area area_;
};

// An area size as the extent plus so many pixels, in units of the bar's
// thickness and single pixels: bars' room decides the borderline cases.
struct BarCase {
  const char* name;
  int width_bars, width_pixels, height_bars, height_pixels;
  bool h, v;
};

class BarTest : public ClientScrollAreaTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarTest, BarsRangesAndPageSteps) {
  const BarCase& c = GetParam();
  const int bar = area_.bar();
  ASSERT_GT(bar, 0);
  const QSize size(kExtent.width() + c.width_bars * bar + c.width_pixels,
                   kExtent.height() + c.height_bars * bar + c.height_pixels);
  Show(size);
  EXPECT_EQ(area_.ControlExtent(), kExtent);
  EXPECT_EQ(HShown(), c.h);
  EXPECT_EQ(VShown(), c.v);
  // The view is what the bars leave of the area.
  const QSize visible(size.width() - (c.v ? bar : 0), size.height() - (c.h ? bar : 0));
  EXPECT_EQ(area_.viewport()->size(), visible);
  const QScrollBar* h = area_.horizontalScrollBar();
  const QScrollBar* v = area_.verticalScrollBar();
  EXPECT_EQ(h->maximum(), c.h ? kExtent.width() - visible.width() : 0);
  EXPECT_EQ(v->maximum(), c.v ? kExtent.height() - visible.height() : 0);
  EXPECT_EQ(h->pageStep(), visible.width() * 9 / 10);
  EXPECT_EQ(v->pageStep(), visible.height() * 9 / 10);
  EXPECT_EQ(h->singleStep(), 8);
  // The client covers the whole view and every control.
  EXPECT_EQ(area_.client()->geometry(), QRect(QPoint(0, 0), kExtent.expandedTo(visible)));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BarTest,
    ::testing::Values(BarCase{"ExactFit", 0, 0, 0, 0, false, false},
                      BarCase{"Roomy", 1, 50, 1, 50, false, false},
                      BarCase{"NarrowWithRoomForTheBar", 0, -1, 1, 0, true, false},
                      // The horizontal bar takes the last row the controls had.
                      BarCase{"NarrowBarMakesVerticalNeeded", 0, -1, 1, -1, true, true},
                      BarCase{"LowWithRoomForTheBar", 1, 0, 0, -1, false, true},
                      BarCase{"LowBarMakesHorizontalNeeded", 1, -1, 0, -1, true, true},
                      BarCase{"Small", 0, -150, 0, -120, true, true}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return info.param.name; });

TEST_F(ClientScrollAreaTest, ScrollingMovesTheClient) {
  Show(QSize(150, 120));
  QScrollBar* h = area_.horizontalScrollBar();
  QScrollBar* v = area_.verticalScrollBar();
  h->setValue(h->maximum());
  v->setValue(17);
  Settle();
  EXPECT_EQ(area_.client()->pos(), QPoint(-h->maximum(), -17));
  // Scrolled to the end, the right control's edge meets the view's.
  const QRect shown(area_.client()->mapTo(area_.viewport(), kRightControl.topLeft()),
                    kRightControl.size());
  EXPECT_EQ(shown.right(), area_.viewport()->width() - 1);
  // A resize keeps the scrolled place as far as the new range allows.
  area_.resize(200, 120);
  Settle();
  EXPECT_EQ(area_.client()->pos(), QPoint(-h->value(), -v->value()));
  EXPECT_EQ(h->value(), h->maximum());
}

TEST_F(ClientScrollAreaTest, ExtentFollowsTheShownControls) {
  Show(QSize(150, 120));
  ASSERT_TRUE(HShown() && VShown());
  area_.controls[1]->hide();
  Settle();
  EXPECT_EQ(area_.ControlExtent(), QSize(110, 70));
  EXPECT_FALSE(HShown());
  EXPECT_FALSE(VShown());
  EXPECT_EQ(area_.client()->geometry(), QRect(0, 0, 150, 120));

  area_.controls[1]->show();
  Settle();
  EXPECT_EQ(area_.ControlExtent(), kExtent);
  EXPECT_TRUE(HShown() && VShown());

  // Moving or growing a control moves the extent's edge with it.
  area_.controls[0]->setGeometry(10, 20, 400, 50);
  Settle();
  EXPECT_EQ(area_.ControlExtent(), QSize(410, 200));
  EXPECT_EQ(area_.horizontalScrollBar()->maximum(), 410 - (150 - area_.bar()));
  area_.controls[1]->move(200, 300);
  Settle();
  EXPECT_EQ(area_.ControlExtent(), QSize(410, 460));
  EXPECT_EQ(area_.verticalScrollBar()->maximum(), 460 - (120 - area_.bar()));
}

TEST_F(ClientScrollAreaTest, NeitherWheelNorKeysScroll) {
  Show(QSize(150, 120));
  QScrollBar* h = area_.horizontalScrollBar();
  QScrollBar* v = area_.verticalScrollBar();
  v->setValue(10);
  h->setValue(10);
  for (QWidget* target : {area_.viewport(), static_cast<QWidget*>(v), static_cast<QWidget*>(h)}) {
    for (const QPoint delta : {QPoint(0, -120), QPoint(-120, 0), QPoint(0, 120)}) {
      QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), delta,
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(target, &wheel);
    }
  }
  for (const int key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Right, Qt::Key_End}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&area_, &press);
  }
  Settle();
  EXPECT_EQ(h->value(), 10);
  EXPECT_EQ(v->value(), 10);
  EXPECT_EQ(area_.client()->pos(), QPoint(-10, -10));
}

}  // namespace
