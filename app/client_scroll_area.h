// A window area that scrolls its controls the classic way: the controls sit
// on a client surface, and scroll bars appear only while the area is smaller
// than the right and bottom edge of the visible controls.
#pragma once

#include <QAbstractScrollArea>
#include <QSize>

class ClientScrollArea : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit ClientScrollArea(QWidget* parent = nullptr);

  // The surface the controls are placed on.
  QWidget* client() const { return client_; }
  // Right and bottom edge of the client's visible controls: the scrolling
  // extent.
  QSize ControlExtent() const;

 protected:
  // The extent follows `control`, a child of the client, when it is shown,
  // hidden, moved or resized.
  void TrackExtentOf(QWidget* control);
  // Sets the bars and the client's place for the current extent and size.
  void UpdateScrolling();

  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* client_ = nullptr;
  bool updating_scrolling_ = false;
};
