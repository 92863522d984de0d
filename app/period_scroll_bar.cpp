#include "period_scroll_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace {

// The look of the style in use, with the classic scroll bar's hit rules: the
// thumb of a bar without a page is as long as an arrow button, and clicks in
// the track always page instead of jumping to the pointer.
class ClassicScrollBarStyle : public QProxyStyle {
 public:
  explicit ClassicScrollBarStyle(const QString& baseStyleName) : QProxyStyle(baseStyleName) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_ScrollBarSliderMin) {
      if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        // The arrow buttons are PM_ScrollBarExtent long; styles without
        // buttons get a square thumb.
        const int buttons = styleHint(SH_ScrollBar_Transient, option, widget, nullptr)
                                ? 0
                                : QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget);
        const int thickness =
            bar->orientation == Qt::Horizontal ? bar->rect.height() : bar->rect.width();
        return buttons > 0 ? buttons : thickness;
      }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    switch (hint) {
      case SH_ScrollBar_LeftClickAbsolutePosition:
      case SH_ScrollBar_MiddleClickAbsolutePosition:
        return 0;
      default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
  }
};

// The name of the style `widget` would draw with. Style-sheet wrappers have
// no name of their own; the application's style stands in for them.
QString StyleNameInUse(const QWidget& widget) {
  QString name = widget.style()->name();
  if (name.isEmpty()) name = QApplication::style()->name();
  return name;
}

}  // namespace

PeriodScrollBar::PeriodScrollBar(QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent),
      classicStyle_(std::make_unique<ClassicScrollBarStyle>(StyleNameInUse(*this))) {
  setStyle(classicStyle_.get());
  setTracking(true);
  // A tab stop that also takes the focus when clicked.
  setFocusPolicy(Qt::StrongFocus);
  // Qt's own scroll bar menu would offer English commands and extra moves.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

PeriodScrollBar::~PeriodScrollBar() {
  // The widget must not outlive its style while it still refers to it.
  setStyle(nullptr);
}

void PeriodScrollBar::keyPressEvent(QKeyEvent* event) {
  // Alt combinations belong to the window (system menu, shortcuts).
  if (event->modifiers() & Qt::AltModifier) {
    event->ignore();
    return;
  }
  SliderAction action = SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      action = SliderSingleStepSub;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      action = SliderSingleStepAdd;
      break;
    case Qt::Key_PageUp:
      action = SliderPageStepSub;
      break;
    case Qt::Key_PageDown:
      action = SliderPageStepAdd;
      break;
    case Qt::Key_Home:
      action = SliderToMinimum;
      break;
    case Qt::Key_End:
      action = SliderToMaximum;
      break;
    default:
      event->ignore();
      return;
  }
  // triggerAction clamps to the range and signals only a real change.
  triggerAction(action);
  event->accept();
}

void PeriodScrollBar::wheelEvent(QWheelEvent* event) {
  // The wheel does nothing here, and accepting it keeps it from scrolling
  // the window behind the slider.
  event->accept();
}

void PeriodScrollBar::initStyleOption(QStyleOptionSlider* option) const {
  QScrollBar::initStyleOption(option);
  option->pageStep = 0;
}
