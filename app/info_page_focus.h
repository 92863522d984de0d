// The information page as a screen reader meets it. While the page is
// shown, the controls it covers are off the screen for screen readers, and
// the page's text takes their focus when the window comes up on "Info" and
// when "Info" is pressed; the keyboard focus stays where it is.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QAbstractButton;

class InfoPageFocus : public QObject {
 public:
  // `page` covers the chart view while shown (Panel2), `text` is its picture
  // of text (Image2), `info` shows it again (Button2); all lie in `form`,
  // which owns this.
  InfoPageFocus(QWidget* page, QWidget* text, QAbstractButton* info, QWidget* form);

  // Whether `widget` lies under the shown page. A sighted user cannot see it
  // then; it keeps its place in the tab order.
  bool Covers(const QWidget* widget) const;
  // Whether the page's text holds the screen reader's focus.
  bool text_presented() const { return text_presented_; }

 private:
  // Gives the page's text the screen reader's focus: the page is what the
  // student faces.
  void PresentText();

  QPointer<QWidget> page_;
  QPointer<QWidget> text_;
  bool text_presented_ = false;
};
