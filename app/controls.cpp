#include "controls.h"

#include <QPaintEvent>
#include <QPainter>

#include "device_pixel_region.h"
#include "picture_painting.h"

PictureBox::PictureBox(const QImage& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PaintPicture(painter, picture_, event->region(), nullptr, finish_);
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {}

void PaintBox::SetPicture(const QImage* picture) { picture_ = picture; }

void PaintBox::RepaintChanged(const QRegion& changed) {
  const QRegion region = WithWholeDevicePixels(changed, devicePixelRatioF());
  // A picture of the box's size covers it, and the device pixels Qt counts
  // to the box beyond its edges show the picture beneath, so what lies
  // beneath need not be painted first: it is on the screen already.
  const bool covers = picture_ != nullptr && picture_->size() == size() && beneath_ != nullptr;
  setAttribute(Qt::WA_OpaquePaintEvent, covers);
  repaint(region);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PaintBox::paintEvent(QPaintEvent* event) {
  if (picture_ == nullptr) return;
  QPainter painter(this);
  PaintPicture(painter, *picture_, event->region(), beneath_);
}

void DrawEdge(QPainter& painter, const QRect& rect, const QColor& top_left,
              const QColor& bottom_right) {
  if (rect.width() < 1 || rect.height() < 1) return;
  const int left = rect.left(), top = rect.top();
  const int right = rect.right(), bottom = rect.bottom();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // fillRect covers whole device pixels at any scaling, unlike a cosmetic pen.
  if (right > left) painter.fillRect(QRect(left, top, right - left, 1), top_left);
  if (bottom > top) painter.fillRect(QRect(left, top, 1, bottom - top), top_left);
  painter.fillRect(QRect(right, top, 1, bottom - top + 1), bottom_right);
  painter.fillRect(QRect(left, bottom, right - left + 1, 1), bottom_right);
  painter.restore();
}

RaisedPanel::RaisedPanel(const QColor& colour, QWidget* parent) : QFrame(parent) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour);
  setPalette(palette);
  setAutoFillBackground(true);
  setFrameStyle(QFrame::NoFrame);  // the edge is drawn below, the same in every style
}

void RaisedPanel::SetSunkenFrameAround(QWidget* child) {
  sunken_around_ = child;
  update();
}

void RaisedPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  DrawEdge(painter, rect(), pal.color(QPalette::Light), pal.color(QPalette::Dark));
  if (sunken_around_ && sunken_around_->parentWidget() == this) {
    DrawEdge(painter, sunken_around_->geometry().adjusted(-1, -1, 1, 1), pal.color(QPalette::Dark),
             pal.color(QPalette::Light));
  }
}

ValueEdit::ValueEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  // Leave the border pixel free for the frame drawn in paintEvent.
  setTextMargins(1, 1, 1, 1);
  // The box shows the slider's value and takes none: read-only, yet in the
  // tab order and read by screen readers like any text field.
  setReadOnly(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  setPalette(palette);
}

QColor ValueEdit::border_colour() const { return palette().color(QPalette::Shadow); }

void ValueEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  const QColor colour = border_colour();
  DrawEdge(painter, rect(), colour, colour);
}
