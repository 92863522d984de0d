#include "period_scroll_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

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

  // The style squeezes the arrow of a bar this thin into a rect four rows
  // high, which leaves a blunt stub; the classic glyph is a solid triangle
  // twice as high as it is wide.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if ((element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight) &&
        qobject_cast<const PeriodScrollBar*>(widget)) {
      DrawArrow(element == PE_IndicatorArrowLeft, *option, painter);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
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

 private:
  void DrawArrow(bool left, const QStyleOption& option, QPainter* painter) const {
    const QRect& r = option.rect;
    // Half the height of the triangle; its width is reach + 1 columns.
    const int reach = std::max(1, (std::min(r.width(), r.height()) + 2) / 3);
    // The two arrows mirror each other across the bar.
    const int spare = r.width() - (reach + 1);
    int apexX = left ? r.left() + spare / 2 : r.left() + (spare - spare / 2) + reach;
    int centreY = r.top() + (r.height() - 1) / 2;
    if (option.state & State_Sunken) {
      apexX += pixelMetric(PM_ButtonShiftHorizontal, &option, nullptr);
      centreY += pixelMetric(PM_ButtonShiftVertical, &option, nullptr);
    }
    const auto triangle = [&](int dx, int dy, const QColor& colour) {
      for (int row = -reach; row <= reach; ++row) {
        const int length = reach + 1 - std::abs(row);
        const int x = left ? apexX + std::abs(row) : apexX - std::abs(row) - length + 1;
        painter->fillRect(x + dx, centreY + row + dy, length, 1, colour);
      }
    };
    if (option.state & State_Enabled) {
      triangle(0, 0, option.palette.color(QPalette::ButtonText));
    } else {
      // Etched, as disabled classic glyphs are.
      triangle(1, 1, option.palette.color(QPalette::Light));
      triangle(0, 0, option.palette.color(QPalette::Mid));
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
      classic_style_(std::make_unique<ClassicScrollBarStyle>(StyleNameInUse(*this))) {
  setStyle(classic_style_.get());
  setTracking(true);
  // A tab stop that also takes the focus when clicked.
  setFocusPolicy(Qt::StrongFocus);
  // Qt's own scroll bar menu would offer English commands and extra moves.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

void PeriodScrollBar::SetFaceColours(const std::optional<FaceColours>& colours) {
  if (!colours) {
    // An empty palette resolves nothing: the bar takes its parent's again.
    setPalette(QPalette());
    return;
  }
  QPalette palette = this->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    // The classic track is a dither of Light over Window: both the track's
    // colour make it one solid colour.
    palette.setColor(group, QPalette::Window, colours->trough);
    palette.setColor(group, QPalette::Light, colours->trough);
    palette.setColor(group, QPalette::Button, colours->face);
    palette.setColor(group, QPalette::Midlight, colours->face);
    palette.setColor(group, QPalette::Dark, colours->face);
    palette.setColor(group, QPalette::Shadow, colours->shadow);
    palette.setColor(group, QPalette::ButtonText, colours->arrow);
  }
  setPalette(palette);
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

PeriodScrollBar::ValueLook PeriodScrollBar::CurrentLook() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
          value() == minimum(), value() == maximum()};
}

void PeriodScrollBar::sliderChange(SliderChange change) {
  // One step moves the thumb by a pixel only every twenty or so positions;
  // until then the bar looks the same, and a repaint would draw all of it
  // again for nothing.
  if (change == SliderValueChange && !painted_look_.thumb.isNull() &&
      CurrentLook() == painted_look_)
    return;
  QScrollBar::sliderChange(change);
}

void PeriodScrollBar::paintEvent(QPaintEvent* event) {
  painted_look_ = CurrentLook();
  QScrollBar::paintEvent(event);
}
