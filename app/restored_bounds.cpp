#include "restored_bounds.h"

#include <QMargins>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

void RestoredBounds::Place() {
  window_->move(kPosition);
  window_->resize(kOuterSize);
}

void RestoredBounds::WindowStateChanged(const QWindowStateChangeEvent& change) {
  if (restored_once_) return;
  // The first restore from maximized gives the window its restored outer
  // bounds as soon as the window manager has placed it (Resized).
  restore_pending_ =
      (change.oldState() & Qt::WindowMaximized) && window_->windowState() == Qt::WindowNoState;
}

void RestoredBounds::Resized() {
  if (!restore_pending_ || window_->windowState() != Qt::WindowNoState) return;
  restore_pending_ = false;
  restored_once_ = true;
  // Only now is the frame of the restored window known: during the state
  // change it is still the maximized one (a window manager may draw no
  // borders then).
  const QWindow* handle = window_->windowHandle();
  const QMargins frame = handle ? handle->frameMargins() : QMargins();
  window_->resize(kOuterSize.shrunkBy(frame));
  window_->move(kPosition);
}
