#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <algorithm>

#include "chart_geometry.h"
#include "info_text.h"

namespace {

// Decimals of the deviation in seconds: hundredths still change within a
// few slider steps of the best fit.
constexpr int kDeviationDecimals = 2;

// One heading or paragraph of a picture of text. It has no object of its
// own; the picture's interface creates it and deletes it again.
class TextBlockAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
 public:
  TextBlockAccessible(PictureBox* picture, int index) : picture_(picture), index_(index) {}

  bool isValid() const override {
    return picture_ && index_ < int(picture_->text().size());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return picture_ ? picture_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return picture_ ? QAccessible::queryAccessibleInterface(picture_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Text() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  // The blocks are not placed one by one; each stands for the whole picture.
  QRect rect() const override {
    if (!picture_) return {};
    return QRect(picture_->mapToGlobal(QPoint(0, 0)), picture_->size());
  }
  QAccessible::Role role() const override {
    return Block().heading ? QAccessible::Heading : QAccessible::Paragraph;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = !picture_ || !picture_->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
  }

  // Read-only text without selection or caret.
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

 private:
  const PictureText& Block() const {
    static const PictureText kNone;
    return isValid() ? picture_->text()[index_] : kNone;
  }
  QString Text() const { return Block().text; }

  QPointer<PictureBox> picture_;
  int index_;
};

// A picture, and the blocks of its text as its children.
class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(PictureBox* picture)
      : QAccessibleWidget(picture, QAccessible::Graphic) {
    for (int i = 0; i < int(picture->text().size()); ++i) {
      auto* block = new TextBlockAccessible(picture, i);
      ids_.push_back(QAccessible::registerAccessibleInterface(block));
    }
  }
  ~PictureAccessible() override {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return int(ids_.size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= int(ids_.size())) return nullptr;
    return QAccessible::accessibleInterface(ids_[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < int(ids_.size()); ++i)
      if (QAccessible::accessibleInterface(ids_[i]) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

 private:
  std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("PictureBox")) {
    if (auto* picture = qobject_cast<PictureBox*>(object)) return new PictureAccessible(picture);
  } else if (class_name == QLatin1String("RaisedPanel")) {
    // A panel groups controls; without this it would pass for a window frame.
    if (auto* panel = qobject_cast<QWidget*>(object))
      return new QAccessibleWidget(panel, QAccessible::Pane);
  } else if (class_name == QLatin1String("PaintBox")) {
    if (auto* box = qobject_cast<QWidget*>(object))
      return new QAccessibleWidget(box, QAccessible::Graphic);
  }
  return nullptr;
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
       QStringLiteral("Überschrift und Absätze der Informationsseite, Formeln in Worten")},
      {"Image1", QStringLiteral("Diagramm"), ChartDescription()},
      {"PaintBox1", QStringLiteral("Blaue Kurve"),
       QStringLiteral("Die Kurve über dem Diagramm für das eingestellte dP/dt; wie weit sie von "
                      "den Messpunkten abweicht, sagt der Schieberegler")},
      {"ScrollBar1", QStringLiteral("Periastron Delay dP/dt"), QString()},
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
}

std::vector<PictureText> InfoPageText() {
  const info_text::Page& page = info_text::InfoPage();
  std::vector<PictureText> blocks;
  blocks.push_back({FromUtf8(page.heading), true});
  blocks.push_back({FromUtf8(page.subtitle), false});
  for (const info_text::Paragraph& paragraph : page.paragraphs)
    blocks.push_back({FromUtf8(info_text::Spoken(paragraph)), false});
  return blocks;
}

QString ChartDescription() {
  return QStringLiteral(
             "Diagramm der gemessenen kumulierten Verschiebung der Periastronzeit des Pulsars "
             "PSR B1913+16. Die waagerechte Achse zeigt die Jahre von %1 bis %2, die senkrechte "
             "die Verschiebung in Sekunden, von 0 oben bis minus %3 unten. %4 Messpunkte von %1 "
             "bis %2 liegen auf einer nach unten gekrümmten Parabel. Die gedruckte Kurve ist die "
             "Vorhersage der Allgemeinen Relativitätstheorie. Die blaue Kurve berechnet das "
             "Programm aus dem Wert dP/dt, den der Schieberegler einstellt.")
      .arg(chart_geometry::kFirstTickYear)
      .arg(chart_geometry::kLastTickYear)
      .arg(chart_geometry::kShiftAxisSeconds)
      .arg(chart_geometry::kPoints.size());
}

QString SliderDescription(const QString& value_text, const model::FitDeviation& fit,
                          int point_count, const QString& separator) {
  QString rms = QString::number(fit.rms, 'f', kDeviationDecimals);
  rms.replace(QLatin1Char('.'), separator);
  QString side;
  switch (model::MostlyOn(fit)) {
    case model::Side::Above:
      side = QStringLiteral("die Kurve liegt überwiegend über den Messpunkten");
      break;
    case model::Side::Below:
      side = QStringLiteral("die Kurve liegt überwiegend unter den Messpunkten");
      break;
    case model::Side::Even:
      side = QStringLiteral("die Kurve liegt ebenso oft über wie unter den Messpunkten");
      break;
  }
  return QStringLiteral(
             "dP/dt = %1 s/s. Abweichung der blauen Kurve von den %2 Messpunkten: %3 s "
             "(quadratisches Mittel); %4.")
      .arg(value_text)
      .arg(point_count)
      .arg(rms, side);
}
