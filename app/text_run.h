// The text a screen reader reads from a control, through Qt's text
// interface: all of it one run of the same attributes, with no places on
// the screen unless a control gives them.
#pragma once

#include <QAccessibleTextInterface>
#include <QString>

// A control's whole text, `Text()`, as one run. Selection and caret are the
// deriving interface's.
class TextRun : public QAccessibleTextInterface {
 public:
  QString text(int start, int end) const override;
  int characterCount() const override;
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override;

 protected:
  virtual QString Text() const = 0;
};

// A read-only text: no selection, the caret at the start.
class ReadOnlyText : public TextRun {
 public:
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
};
