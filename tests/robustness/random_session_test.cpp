// A long lesson compressed: thousands of random student actions on the real
// window, with the window's promises checked after every one of them. The
// seed is printed; GW_SEED replays a run, GW_ACTIONS changes its length.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <iostream>
#include <random>

#include "chart_buffer.h"
#include "controls.h"
#include "curve_model.h"
#include "slider_geometry.h"
#include "value_text.h"
#include "window_fixture.h"

namespace {

constexpr int kDefaultActions = 10'000;
// Paste() uses this as a count of characters, 1,048,576 of them at the most.
constexpr int kMaxPasteBytes = 1 << 20;

// A variable that is unset or not a number leaves ok false, and the seed then comes from the
// system. GW_SEED=0 parses, so it counts as a real seed.
unsigned Seed() {
  bool ok = false;
  const unsigned seed = qEnvironmentVariable("GW_SEED").toUInt(&ok);
  return ok ? seed : std::random_device{}();
}

// Zero, a negative number or text that is no number falls back to the default length. The length
// never enters the generator, so a shorter run takes the same seed's draws from the start and
// merely stops sooner.
int ActionCount() {
  bool ok = false;
  const int n = qEnvironmentVariable("GW_ACTIONS").toInt(&ok);
  return ok && n > 0 ? n : kDefaultActions;
}

class RandomSession : public WindowTest {
 protected:
  // Every random choice draws from this one generator, so a seed stands for a session only while
  // the order and number of draws stay the same. Adding a Uniform() call changes what an old seed
  // replays.
  std::mt19937 rng_;
  std::string last_action_;

  // Both ends are included: Uniform(0, 1) is a coin toss and Uniform(0, 7) picks among eight.
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool ChartView() const { return !form_->Panel2->isVisible(); }
  PeriodScrollBar* Slider() const { return form_->ScrollBar1; }

  void Click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }
  QPoint Centre(QStyle::SubControl part) { return SliderGeometry::Of(Slider(), part).center(); }

  // One notch up or down, 120 being Qt's unit for a notch of 15 degrees. The event is not marked
  // as coming from the system, so Qt gives it to the target alone and does not pass it on to the
  // parents.
  void Wheel(QWidget* target) {
    const QPoint at = target->rect().center();
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, Uniform(0, 1) ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
  }

  // Grips the thumb at its centre and moves only x, so the pointer stays on the grip's row. The
  // moves leap instead of gliding and may overshoot either end by 20 pixels: on a slider 201 wide,
  // x lies between -20 and 221.
  void Drag() {
    const QPoint grip = Centre(QStyle::SC_ScrollBarSlider);
    QTest::mousePress(Slider(), Qt::LeftButton, {}, grip);
    const int steps = Uniform(1, 6);
    QPoint at = grip;
    for (int i = 0; i < steps; ++i) {
      at.setX(Uniform(-20, Slider()->width() + 20));
      QMouseEvent move(QEvent::MouseMove, at, Slider()->mapToGlobal(at), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Slider(), &move);
    }
    // The release is at the last point moved to, so it adds no movement of its own.
    QTest::mouseRelease(Slider(), Qt::LeftButton, {}, at);
  }

  void Type() {
    form_->Edit1->setFocus();
    QString text;
    const int n = Uniform(1, 12);
    // Printable ASCII only, from space to tilde, so no Tab or Return slips in to move the focus.
    for (int i = 0; i < n; ++i) text += QChar(Uniform(0x20, 0x7E));
    QTest::keyClicks(form_->Edit1, text);
  }

  void Paste() {
    // One paste in 21 on average has the full length; the others have 1 to 4096 characters.
    const int bytes = Uniform(0, 20) == 0 ? kMaxPasteBytes : Uniform(1, 4096);
    QApplication::clipboard()->setText(QString(bytes, QChar(Uniform('0', 'z'))));
    // As a user pastes: select all, then Ctrl+V.
    form_->Edit1->setFocus();
    QTest::keyClick(form_->Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form_->Edit1, Qt::Key_V, Qt::ControlModifier);
  }

  // Sixteen equally likely numbers, so the count of case labels sets the odds: keys 4 in 16, drags
  // and typing 2 in 16 each. Actions that need the chart view return at once in the other view.
  // Such a step is still checked, and last_action_ then keeps the name of the last action begun.
  void Act() {
    static const Qt::Key kSliderKeys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                          Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                          Qt::Key_Home, Qt::Key_End};
    switch (Uniform(0, 15)) {
      case 0:
      case 1:
      case 2:
      case 3: {  // keys, the most common action
        // The bound must follow the table: eight keys, indices 0 to 7.
        const Qt::Key key = kSliderKeys[Uniform(0, 7)];
        last_action_ = "key " + std::to_string(key);
        Slider()->setFocus();
        QTest::keyClick(Slider(), key);
        break;
      }
      case 4:
        if (!ChartView()) return;
        last_action_ = "arrow";
        Click(Slider(),
              Centre(Uniform(0, 1) ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine));
        break;
      case 5: {
        if (!ChartView()) return;
        last_action_ = "track";
        const QRect left = SliderGeometry::Of(Slider(), QStyle::SC_ScrollBarSubPage);
        const QRect right = SliderGeometry::Of(Slider(), QStyle::SC_ScrollBarAddPage);
        const QRect track = Uniform(0, 1) ? right : left;
        // With the thumb against one end, the track on that side has no width and there is nothing
        // to click.
        if (track.width() > 0) Click(Slider(), track.center());
        break;
      }
      case 6:
      case 7:
        if (!ChartView()) return;
        last_action_ = "drag";
        Drag();
        break;
      case 8:
        last_action_ = "wheel";
        Wheel(Uniform(0, 1) ? static_cast<QWidget*>(Slider()) : form_->viewport());
        break;
      case 9:
        last_action_ = "view switch";
        if (ChartView())
          QTest::mouseClick(form_->Button2, Qt::LeftButton);
        else
          QTest::mouseClick(form_->Button4, Qt::LeftButton);
        break;
      case 10:
      case 11:
        if (!ChartView()) return;
        last_action_ = "type";
        Type();
        break;
      case 12:
        if (!ChartView()) return;
        last_action_ = "paste";
        Paste();
        break;
      case 13:
        last_action_ = "resize";
        form_->resize(Uniform(200, 1400), Uniform(150, 1100));
        break;
      case 14:
        last_action_ = "minimize and restore";
        form_->showMinimized();
        Settle();
        form_->showNormal();
        break;
      case 15:
        last_action_ = "tab";
        // With no widget in focus the key goes to the window itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form_.get(),
                        Qt::Key_Tab, Uniform(0, 1) ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    }
  }

  // The window's promises after any action.
  void CheckInvariants(int step) {
    // The ASSERT macros leave only this function; the test's loop has to ask for the failure
    // itself.
    const int position = Slider()->value();
    ASSERT_GE(position, model::kMinPosition);
    ASSERT_LE(position, model::kMaxPosition);
    // Before the first redraw the slider has a position but no curve belongs to it, so the value
    // box is not checked and position 0 is passed for the expected pictures.
    const bool drawn = form_->redraw_count() > 0;

    // The value box is read-only: whatever was typed or pasted into it, it
    // shows the value text.
    if (drawn) {
      ASSERT_EQ(form_->Edit1->text().toStdString(),
                model::ValueText(model::Pdot(position), separator_.toStdString()))
          << "step " << step << " after " << last_action_;
    }
    // QImage's comparison also fails on differing formats, hence the conversion. This check stands
    // before the early return below, so it holds in both views and while minimized.
    const QImage buffer = ChartBuffer->image().convertToFormat(QImage::Format_RGB32);
    const QImage expected = ExpectedChart(drawn ? position : 0);
    ASSERT_TRUE(buffer == expected) << "step " << step << " after " << last_action_
                                    << ": buffer is not the curve of " << position;

    if (!ChartView() || form_->isMinimized()) return;
    // The screen, as far as the window's area shows the chart picture, every
    // device pixel of it: the composed curve over the chart in the paint box,
    // the picture alone beyond it. The chart holds no pure blue, so no curve
    // shows there.
    const QPoint chart_in_window = form_->Image1->mapTo(form_.get(), QPoint(0, 0));
    // Both places are in the window's coordinates, so a scrolled chart is compared where it now
    // stands, and only within the viewport.
    const QRect view_in_window(form_->viewport()->mapTo(form_.get(), QPoint(0, 0)),
                               form_->viewport()->size());
    const DeviceMismatch wrong = CompareShownDevicePixels(ExpectedChartView(drawn ? position : 0),
                                                          chart_in_window, view_in_window);
    if (wrong.count == 0) return;
    FAIL() << "step " << step << " after " << last_action_ << " (position " << position
           << "): " << wrong.count << " device pixels wrong, the first at " << wrong.first.x()
           << "," << wrong.first.y() << " shows " << std::hex << wrong.seen << " instead of "
           << wrong.wanted << std::dec << " of chart pixel " << wrong.in_picture.x() << ","
           << wrong.in_picture.y();
  }
};

TEST_F(RandomSession, ThousandsOfActionsKeepTheCurveAndTheValue) {
  const unsigned seed = Seed();
  const int actions = ActionCount();
  std::cout << "random session: seed " << seed << ", " << actions
            << " actions (replay with GW_SEED=" << seed << ")" << std::endl;
  RecordProperty("seed", std::to_string(seed));
  rng_.seed(seed);

  // The locale's separator, one of those the value text must carry.
  const QString separators[] = {QStringLiteral(","), QStringLiteral("."), QString(QChar(0x066b))};
  // Chosen by the seed and not by a draw, so a replay gets the same separator: seed 7 gives 7 % 3
  // = 1, the full stop.
  Build(separators[seed % std::size(separators)]);
  ShowNormal(QSize(1100, 760));
  for (int step = 0; step < actions; ++step) {
    Act();
    // The checks read the window's state, so the events the action caused have to be dealt with
    // first.
    Settle();
    CheckInvariants(step);
    // Stops at the first broken promise; otherwise the loop would go on acting on a window already
    // found wrong and bury the step that matters.
    if (HasFatalFailure()) {
      std::cout << "failed at step " << step << " (seed " << seed << ")" << std::endl;
      return;
    }
  }
}

}  // namespace
