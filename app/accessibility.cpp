#include "accessibility.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>
#include <algorithm>

#include "chart_description.h"
#include "curve_model.h"
#include "info_text.h"
#include "spoken_text.h"

namespace {

// The property of the slider that holds its spoken text (SetSliderText).
constexpr char kSpokenText[] = "gwSpokenText";

// The information page, which covers the chart view while it is shown.
QPointer<QWidget> g_page;
// Whether the page's text holds the screen reader's focus (PresentPage).
bool g_page_presented = false;

// Whether `widget` lies under the shown information page. Screen readers
// then leave it out of what the screen shows, as a sighted user cannot see
// it; it keeps its place in the tab order.
bool Covered(const QWidget* widget) {
  return g_page && g_page->isVisible() && widget != g_page.data() && !g_page->isAncestorOf(widget);
}

// A read-only text for screen readers: no selection, the caret at the start,
// and all of it one run of the same attributes.
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    const QString all = Text();
    if (end < 0 || end > all.size()) end = int(all.size());
    start = std::clamp(start, 0, end);
    return all.mid(start, end - start);
  }
  int characterCount() const override { return int(Text().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 protected:
  virtual QString Text() const = 0;
};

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
    s.focused = g_page_presented && picture_ && picture_->isVisible();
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
  explicit SliderAccessible(QAbstractSlider* slider)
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
  QString Text() const override { return slider_->property(kSpokenText).toString(); }

 private:
  QAbstractSlider* slider_;
};

// The value box, read as one run of text: Qt's own line edit reports a
// run of no length at every offset, which makes Orca cut its last character.
class ValueBoxAccessible : public CoverableWidget,
                           public QAccessibleTextInterface,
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
  QString text(int start, int end) const override {
    const QString all = edit_->text();
    if (end < 0 || end > all.size()) end = int(all.size());
    start = std::clamp(start, 0, end);
    return all.mid(start, end - start);
  }
  int characterCount() const override { return int(edit_->text().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  void deleteText(int start, int end) override { replaceText(start, end, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    if (edit_->isReadOnly()) return;
    QString all = edit_->text();
    end = std::clamp(end, 0, int(all.size()));
    start = std::clamp(start, 0, end);
    edit_->setText(all.replace(start, end - start, text));
  }

 private:
  QLineEdit* edit_;
};

// Lets the value box select its text on a Tab only once its focus is
// announced. Qt announces the selection first, and Orca would read the text
// twice: once as selected, once with the focus.
class SelectAfterFocus : public QObject {
 public:
  explicit SelectAfterFocus(QLineEdit* edit) : QObject(edit), edit_(edit) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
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
    if (auto* slider = qobject_cast<QAbstractSlider*>(object)) return new SliderAccessible(slider);
  } else if (class_name == QLatin1String("QLabel")) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label && !qobject_cast<RaisedPanel*>(label->parentWidget()))
      return new CoverableLabel(label);
  } else if (class_name == QLatin1String("ValueEdit")) {
    if (auto* edit = qobject_cast<QLineEdit*>(object)) return new ValueBoxAccessible(edit);
  }
  return nullptr;
}

// Gives the page's text the screen reader's focus, the keyboard focus
// staying where it is: the page is what the student faces.
void PresentPage(QWidget* picture) {
  if (!picture || !picture->isVisible()) return;
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(picture);
  if (!page) return;
  g_page_presented = true;
  QAccessibleEvent event(page, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// What a screen reader says for a control: its name and what it is for.
struct ControlText {
  const char* control;
  QString name;
  QString description;  // none when empty
};

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}

void DescribeControls(QWidget* form) {
  const ControlText texts[] = {
      {"Button2", QStringLiteral("Info"), QStringLiteral("Zeigt die Informationsseite wieder an")},
      {"Button3", QStringLiteral("Ende"), QStringLiteral("Beendet das Programm")},
      {"Button4", QStringLiteral("zum Programm"),
       QStringLiteral("Schließt die Informationsseite und zeigt das Diagramm")},
      {"Panel2", QStringLiteral("Informationsseite"),
       QStringLiteral("Erklärt die Physik und die Formeln, mit denen das Programm rechnet")},
      {"Image2", QStringLiteral("Text der Informationsseite"),
       QStringLiteral("Die Informationsseite liegt über dem Programm. Umschalt und Tab führt zum "
                      "Knopf zum Programm")},
      {"Image1", QStringLiteral("Diagramm"), ChartDescription()},
      {"PaintBox1", QStringLiteral("Blaue Kurve"),
       QStringLiteral("Die Kurve über dem Diagramm für den eingestellten Wert. Wie weit sie von "
                      "den Messpunkten abweicht, sagt der Schieberegler")},
      {"ScrollBar1", QStringLiteral("Periastron Delay dP/dt"),
       QStringLiteral("Stellt die Änderung der Umlaufperiode ein, die Pfeiltasten in Schritten "
                      "von 0,001 mal 10 hoch minus 12, Bild auf und Bild ab in zehnfachen")},
      {"Edit1", QStringLiteral("Wert von dP/dt"),
       QStringLiteral("Die eingestellte Änderung der Umlaufperiode in Sekunden pro Sekunde")},
  };
  for (const ControlText& text : texts) {
    auto* control = form->findChild<QWidget*>(QString::fromLatin1(text.control));
    Q_ASSERT(control != nullptr);
    if (control == nullptr) continue;
    control->setAccessibleName(text.name);
    if (!text.description.isEmpty()) control->setAccessibleDescription(text.description);
  }

  g_page = form->findChild<QWidget*>(QStringLiteral("Panel2"));
  QPointer<QWidget> picture = form->findChild<QWidget*>(QStringLiteral("Image2"));
  QPointer<QAbstractButton> info = form->findChild<QAbstractButton*>(QStringLiteral("Button2"));
  // The page's text takes the screen reader's focus when the window comes
  // up or back with the page on top and the keyboard focus on "Info", and
  // when "Info" shows the page; the page's description tells the way from
  // there. Qt sends the focus of the control first, so the page's comes
  // after it.
  const auto present_later = [picture] {
    const auto present = [picture] { PresentPage(picture); };
    QMetaObject::invokeMethod(qApp, present, Qt::QueuedConnection);
  };
  QObject::connect(
      qApp, &QApplication::focusChanged, form,
      [info, picture, present_later](QWidget* old, QWidget* now) {
        g_page_presented = false;
        if (old == nullptr && now != nullptr && now == info && picture && picture->isVisible())
          present_later();
      });
  if (info) QObject::connect(info, &QAbstractButton::clicked, form, present_later);
  if (auto* box = form->findChild<QLineEdit*>(QStringLiteral("Edit1")))
    box->installEventFilter(new SelectAfterFocus(box));
}

void SetSliderText(QWidget* slider, const QString& text) { slider->setProperty(kSpokenText, text); }

std::vector<PictureText> InfoPageText() {
  const info_text::Page& page = info_text::InfoPage();
  std::vector<PictureText> blocks;
  blocks.push_back({FromUtf8(info_text::SpokenProse(page.heading)), true});
  blocks.push_back({FromUtf8(info_text::SpokenProse(page.subtitle)), false});
  for (const info_text::Paragraph& paragraph : page.paragraphs)
    blocks.push_back({FromUtf8(info_text::Spoken(paragraph)), false});
  return blocks;
}

QString ChartDescription() { return FromUtf8(chart_description::ChartDescription()); }

QString SliderText(int position, const model::FitDeviation& fit, int point_count,
                   const QString& separator) {
  return FromUtf8(
      model::SpokenSliderText(model::Pdot(position), fit, point_count, separator.toStdString()));
}
