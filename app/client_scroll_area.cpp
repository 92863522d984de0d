#include "client_scroll_area.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

namespace {

// How far one click on a bar's arrow scrolls.
constexpr int kLineStep = 8;

}  // namespace

ClientScrollArea::ClientScrollArea(QWidget* parent) : QAbstractScrollArea(parent) {
  viewport()->setBackgroundRole(QPalette::Window);
  viewport()->setAutoFillBackground(true);

  client_ = new QWidget(viewport());
  client_->setAutoFillBackground(true);

  horizontalScrollBar()->setSingleStep(kLineStep);
  verticalScrollBar()->setSingleStep(kLineStep);
  horizontalScrollBar()->installEventFilter(this);
  verticalScrollBar()->installEventFilter(this);
}

void ClientScrollArea::TrackExtentOf(QWidget* control) { control->installEventFilter(this); }

QSize ClientScrollArea::ControlExtent() const {
  int right = 0, bottom = 0;
  for (QObject* child : client_->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget->isHidden()) continue;
    right = std::max(right, widget->geometry().right() + 1);
    bottom = std::max(bottom, widget->geometry().bottom() + 1);
  }
  return {right, bottom};
}

void ClientScrollArea::UpdateScrolling() {
  if (updating_scrolling_) return;
  updating_scrolling_ = true;
  const QSize extent = ControlExtent();
  const QSize area = contentsRect().size();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // A bar is needed when the extent does not fit; one bar can make the
  // other needed by taking room away.
  bool need_h = extent.width() > area.width();
  bool need_v = extent.height() > area.height();
  if (need_h && !need_v) need_v = extent.height() > area.height() - bar;
  if (need_v && !need_h) need_h = extent.width() > area.width() - bar;
  setHorizontalScrollBarPolicy(need_h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(need_v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  const QSize visible(std::max(0, area.width() - (need_v ? bar : 0)),
                      std::max(0, area.height() - (need_h ? bar : 0)));
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  h->setRange(0, need_h ? extent.width() - visible.width() : 0);
  v->setRange(0, need_v ? extent.height() - visible.height() : 0);
  h->setPageStep(std::max(1, visible.width() * 9 / 10));
  v->setPageStep(std::max(1, visible.height() * 9 / 10));
  h->setSingleStep(kLineStep);
  v->setSingleStep(kLineStep);
  client_->setGeometry(-h->value(), -v->value(), std::max(extent.width(), visible.width()),
                       std::max(extent.height(), visible.height()));
  updating_scrolling_ = false;
}

void ClientScrollArea::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrolling();
}

void ClientScrollArea::scrollContentsBy(int, int) {
  client_->move(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

void ClientScrollArea::wheelEvent(QWheelEvent* event) {
  // The wheel scrolls nothing here.
  event->accept();
}

void ClientScrollArea::keyPressEvent(QKeyEvent* event) {
  // Keys do not scroll the area; only its scroll bars do.
  QWidget::keyPressEvent(event);
}

bool ClientScrollArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == horizontalScrollBar() || watched == verticalScrollBar()) {
    if (event->type() == QEvent::Wheel) return true;
    return false;
  }
  switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
      UpdateScrolling();
      break;
    default:
      break;
  }
  return false;
}
