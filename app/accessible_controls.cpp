#include "accessible_controls.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "text_run.h"
#include "controls.h"
#include "info_page_focus.h"
#include "period_scroll_bar.h"
#include "unit1.h"

namespace {

// The information page of the window `widget` lies in; none outside one.
const InfoPageFocus* PageOf(const QWidget* widget) {
  for (const QWidget* ancestor = widget; ancestor; ancestor = ancestor->parentWidget())
    if (auto* form = qobject_cast<const TForm1*>(ancestor)) return form->info_page_focus();
  return nullptr;
}

bool Covered(const QWidget* widget) {
  const InfoPageFocus* page = PageOf(widget);
  return page && page->Covers(widget);
}

// A widget that the information page may cover.
class CoverableWidget : public QAccessibleWidget {
 public:
  CoverableWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (Covered(widget())) s.offscreen = true;
    return s;
  }
};

// The information page's text as one document: heading, subtitle and
// paragraphs, one per line, formulas in words, so that a screen reader
// reads it in order (Say All). Its review of the screen finds the lines one
// below the other across the picture.
class PageAccessible : public CoverableWidget, public ReadOnlyText {
 public:
  explicit PageAccessible(PictureBox* picture)
      : CoverableWidget(picture, QAccessible::Document), picture_(picture) {
    for (const PictureText& block : picture->text()) {
      if (!line_starts_.empty()) text_ += QLatin1Char('\n');
      line_starts_.push_back(int(text_.size()));
      text_ += block.text;
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s = CoverableWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.focusable = true;
    const InfoPageFocus* page = picture_ ? PageOf(picture_) : nullptr;
    s.focused = page && page->text_presented() && picture_->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return CoverableWidget::interface_cast(type);
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  // A band of the picture's height for each line, in screen coordinates.
  QRect characterRect(int offset) const override {
    if (!picture_ || line_starts_.empty() || offset < 0 || offset >= int(text_.size())) return {};
    const int line = int(std::upper_bound(line_starts_.begin(), line_starts_.end(), offset) -
                         line_starts_.begin()) -
                     1;
    const int band = picture_->height() / int(line_starts_.size());
    return QRect(picture_->mapToGlobal(QPoint(0, line * band)), QSize(picture_->width(), band));
  }

 protected:
  QString Text() const override { return text_; }

 private:
  QPointer<PictureBox> picture_;
  QString text_;
  std::vector<int> line_starts_;  // where each line begins in text_
};

// A label on the window itself (the chart's credit), which the page covers.
class CoverableLabel : public CoverableWidget {
 public:
  explicit CoverableLabel(QLabel* label)
      : CoverableWidget(label, QAccessible::StaticText), label_(label) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && label_->accessibleName().isEmpty()) return label_->text();
    return CoverableWidget::text(t);
  }

 private:
  QLabel* label_;
};

// The slider: its value, and as its text what the value box shows and how
// far the curve lies, in words. Orca speaks the displayed text of a spin
// button at every change of its value; for a scroll bar or a slider it
// speaks only the bare number of the position. Qt before 6.8 gives a
// screen reader no other way to hear a text at each change.
class SliderAccessible : public QAccessibleWidget,
                         public QAccessibleValueInterface,
                         public ReadOnlyText {
 public:
  explicit SliderAccessible(PeriodScrollBar* slider)
      : QAccessibleWidget(slider, QAccessible::SpinBox), slider_(slider) {}

  // Changed by the keys as a spin button is. Orca (48) also keeps a
  // read-only object's text for up to 2 s, and would repeat the previous
  // value after a quick second key; an editable one it reads afresh.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    if (Covered(slider_)) s.offscreen = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return slider_->value(); }
  void setCurrentValue(const QVariant& value) override { slider_->setValue(value.toInt()); }
  QVariant maximumValue() const override { return slider_->maximum(); }
  QVariant minimumValue() const override { return slider_->minimum(); }
  QVariant minimumStepSize() const override { return slider_->singleStep(); }

 protected:
  QString Text() const override { return slider_->spoken_text(); }

 private:
  PeriodScrollBar* slider_;
};

// The value box, read as one run of text: Qt's own line edit reports a
// run of no length at every offset, which makes Orca cut its last character.
class ValueBoxAccessible : public CoverableWidget,
                           public TextRun,
                           public QAccessibleEditableTextInterface {
 public:
  explicit ValueBoxAccessible(QLineEdit* edit)
      : CoverableWidget(edit, QAccessible::EditableText), edit_(edit) {}

  QAccessible::State state() const override {
    QAccessible::State s = CoverableWidget::state();
    s.editable = !edit_->isReadOnly();
    s.readOnly = edit_->isReadOnly();
    s.selectableText = true;
    return s;
  }
  using TextRun::text;
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return edit_->text();
    return CoverableWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return CoverableWidget::interface_cast(type);
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !edit_->hasSelectedText()) return;
    *start = edit_->selectionStart();
    *end = *start + int(edit_->selectedText().size());
  }
  int selectionCount() const override { return edit_->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { edit_->deselect(); }
  void setSelection(int, int start, int end) override { edit_->setSelection(start, end - start); }
  int cursorPosition() const override { return edit_->cursorPosition(); }
  void setCursorPosition(int position) override { edit_->setCursorPosition(position); }

  void deleteText(int start, int end) override { replaceText(start, end, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    if (edit_->isReadOnly()) return;
    QString all = edit_->text();
    end = std::clamp(end, 0, int(all.size()));
    start = std::clamp(start, 0, end);
    edit_->setText(all.replace(start, end - start, text));
  }

 protected:
  QString Text() const override { return edit_->text(); }

 private:
  QLineEdit* edit_;
};

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("PictureBox")) {
    if (auto* picture = qobject_cast<PictureBox*>(object)) {
      if (!picture->text().empty()) return new PageAccessible(picture);
      return new CoverableWidget(picture, QAccessible::Graphic);
    }
  } else if (class_name == QLatin1String("RaisedPanel")) {
    // A panel groups controls; without this it would pass for a window frame.
    if (auto* panel = qobject_cast<QWidget*>(object))
      return new CoverableWidget(panel, QAccessible::Pane);
  } else if (class_name == QLatin1String("PaintBox")) {
    if (auto* box = qobject_cast<QWidget*>(object))
      return new CoverableWidget(box, QAccessible::Graphic);
  } else if (class_name == QLatin1String("PeriodScrollBar")) {
    if (auto* slider = qobject_cast<PeriodScrollBar*>(object)) return new SliderAccessible(slider);
  } else if (class_name == QLatin1String("QLabel")) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label && !qobject_cast<RaisedPanel*>(label->parentWidget()))
      return new CoverableLabel(label);
  } else if (class_name == QLatin1String("ValueEdit")) {
    if (auto* edit = qobject_cast<QLineEdit*>(object)) return new ValueBoxAccessible(edit);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}
