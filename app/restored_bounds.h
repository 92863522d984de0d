// The window's restored (not maximized) bounds, frame included, and when
// they are given: before the window is first shown, and once more at the
// first restore from maximized, as soon as the window manager has placed
// the restored window.
#pragma once

#include <QPoint>
#include <QSize>

class QResizeEvent;
class QWidget;
class QWindowStateChangeEvent;

class RestoredBounds {
 public:
  static constexpr QPoint kPosition{130, 251};
  static constexpr QSize kOuterSize{1102, 1000};

  // `window` is the window whose bounds these are; it outlives this object.
  explicit RestoredBounds(QWidget* window) : window_(window) {}

  // The restored bounds for a window that is not shown yet.
  void Place();
  // From the window's changeEvent, for a WindowStateChange.
  void WindowStateChanged(const QWindowStateChangeEvent& change);
  // From the window's resizeEvent.
  void Resized();

 private:
  QWidget* window_;
  bool restored_once_ = false;
  bool restore_pending_ = false;
};
