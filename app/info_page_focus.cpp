#include "info_page_focus.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>

InfoPageFocus::InfoPageFocus(QWidget* page, QWidget* text, QAbstractButton* info, QWidget* form)
    : QObject(form), page_(page), text_(text) {
  // The page's text takes the screen reader's focus when the window comes
  // up or back with the page on top and the keyboard focus on "Info", and
  // when "Info" shows the page; the page's description tells the way from
  // there. Qt sends the focus of the control first, so the page's comes
  // after it.
  const auto present_later = [this] {
    QMetaObject::invokeMethod(this, &InfoPageFocus::PresentText, Qt::QueuedConnection);
  };
  const QPointer<QAbstractButton> info_button(info);
  connect(
      qApp, &QApplication::focusChanged, this,
      [this, info_button, present_later](QWidget* old, QWidget* now) {
        text_presented_ = false;
        if (old == nullptr && now != nullptr && now == info_button && text_ && text_->isVisible())
          present_later();
      });
  connect(info, &QAbstractButton::clicked, this, present_later);
}

bool InfoPageFocus::Covers(const QWidget* widget) const {
  return page_ && page_->isVisible() && widget != page_.data() && !page_->isAncestorOf(widget);
}

void InfoPageFocus::PresentText() {
  if (!text_ || !text_->isVisible()) return;
  QAccessibleInterface* text = QAccessible::queryAccessibleInterface(text_);
  if (!text) return;
  text_presented_ = true;
  QAccessibleEvent event(text, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}
