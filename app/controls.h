// The control kinds of the main window that Qt has no exact match for: a
// picture shown at its own size, a paint box, a panel with the classic
// one-pixel raised frame, and the flat value box.
#pragma once

#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

#include "picture_painting.h"

// A block of the text a picture shows, for screen readers.
struct PictureText {
  QString text;
  bool heading = false;
};

// Shows its picture pixel for pixel from the top-left corner, cut off at
// the right and bottom edges; never scaled to fit. A picture of text can
// carry that text, block by block, for screen readers.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  PictureBox(const QImage& picture, QWidget* parent);
  const QImage& picture() const { return picture_; }
  // A new picture of the same size, shown at once where Qt next paints.
  void SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
  }
  // Parts of the picture drawn at device pixels by their own rule when the
  // picture is scaled (picture_painting.h).
  void SetDeviceFinish(DeviceFinish finish) {
    finish_ = std::move(finish);
    update();
  }
  // Set before the picture's accessible interface is first asked for.
  void SetText(std::vector<PictureText> blocks) { text_ = std::move(blocks); }
  const std::vector<PictureText>& text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  DeviceFinish finish_;
  std::vector<PictureText> text_;
};

// A drawing surface over the chart. Until it is handed a picture it paints
// nothing, so the chart beneath shows through; afterwards every repaint
// shows that picture, so the curve survives uncovering and restoring.
class PaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit PaintBox(QWidget* parent);
  // `picture` must outlive the paint box; nullptr shows nothing again.
  void SetPicture(const QImage* picture);
  const QImage* shown_picture() const { return picture_; }
  // The picture of the control the box lies over, sharing its top-left
  // corner; it must outlive the paint box. Device pixels that Qt repaints
  // with the box beyond its edges show it (picture_painting.h).
  void SetBeneath(const QImage* beneath) { beneath_ = beneath; }
  // Puts the picture's pixels in `changed` on the screen at once, every
  // device pixel that shows one of them (device_pixel_region.h). Only the
  // picture changed, so what lies beneath is not painted again.
  void RepaintChanged(const QRegion& changed);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage* picture_ = nullptr;
  const QImage* beneath_ = nullptr;
};

// Draws the classic one-pixel 3-D edge: `top_left` on the top row and left
// column, `bottom_right` on the right column and bottom row, which also
// take the top-right and bottom-left corners.
void DrawEdge(QPainter& painter, const QRect& rect, const QColor& top_left,
              const QColor& bottom_right);

// A panel: filled with its colour, framed raised in the palette's light and
// dark colours. It can also draw a sunken frame just outside one child.
class RaisedPanel : public QFrame {
  Q_OBJECT
 public:
  RaisedPanel(const QColor& colour, QWidget* parent);
  void SetSunkenFrameAround(QWidget* child);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<QWidget> sunken_around_;
};

// A single-line edit box without the 3-D edge: white, with a thin border
// in the window-frame colour.
class ValueEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit ValueEdit(QWidget* parent);
  // The border colour; the palette's shadow role stands for the system's
  // window-frame colour.
  QColor border_colour() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
