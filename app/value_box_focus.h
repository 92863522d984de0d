// The value box's text read once when a Tab brings the focus to it.
#pragma once

#include <QLineEdit>
#include <QObject>

// Lets the value box select its text on a Tab only once its focus is
// announced. Qt announces the selection first, and Orca would read the text
// twice: once as selected, once with the focus. Installs itself as `edit`'s
// event filter, owned by it.
class SelectAfterFocus : public QObject {
 public:
  explicit SelectAfterFocus(QLineEdit* edit);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* edit_;
};
