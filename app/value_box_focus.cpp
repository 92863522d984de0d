#include "value_box_focus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>

SelectAfterFocus::SelectAfterFocus(QLineEdit* edit) : QObject(edit), edit_(edit) {
  edit->installEventFilter(this);
}

bool SelectAfterFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_ || event->type() != QEvent::FocusIn) return false;
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
      reason != Qt::ShortcutFocusReason)
    return false;
  if (edit_->hasSelectedText()) return false;
  QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(edit_, &plain);
  QMetaObject::invokeMethod(edit_, &QLineEdit::selectAll, Qt::QueuedConnection);
  return true;
}
