#include "control_descriptions.h"

#include <QLabel>
#include <QPushButton>

#include "accessible_texts.h"
#include "controls.h"
#include "period_scroll_bar.h"
#include "unit1.h"

namespace {

struct ControlText {
  QWidget* control;
  QString name;
  QString description;  // none when empty
};

}  // namespace

void DescribeControls(TForm1& form) {
  const ControlText texts[] = {
      {form.Button2, QStringLiteral("Info"),
       QStringLiteral("Zeigt die Informationsseite wieder an")},
      {form.Button3, QStringLiteral("Ende"), QStringLiteral("Beendet das Programm")},
      {form.Button4, QStringLiteral("zum Programm"),
       QStringLiteral("Schließt die Informationsseite und zeigt das Diagramm")},
      {form.Panel2, QStringLiteral("Informationsseite"),
       QStringLiteral("Erklärt die Physik und die Formeln, mit denen das Programm rechnet")},
      {form.Image2, QStringLiteral("Text der Informationsseite"),
       QStringLiteral("Die Informationsseite liegt über dem Programm. Umschalt und Tab führt zum "
                      "Knopf zum Programm")},
      {form.Image1, QStringLiteral("Diagramm"), ChartDescription()},
      {form.PaintBox1, QStringLiteral("Blaue Kurve"),
       QStringLiteral("Die Kurve über dem Diagramm für den eingestellten Wert. Wie weit sie von "
                      "den Messpunkten abweicht, sagt der Schieberegler")},
      {form.ScrollBar1, QStringLiteral("Periastron Delay dP/dt"),
       QStringLiteral("Stellt die Änderung der Umlaufperiode ein, die Pfeiltasten in Schritten "
                      "von 0,001 mal 10 hoch minus 12, Bild auf und Bild ab in zehnfachen")},
      {form.Edit1, QStringLiteral("Wert von dP/dt"),
       QStringLiteral("Die eingestellte Änderung der Umlaufperiode in Sekunden pro Sekunde")},
  };
  for (const ControlText& text : texts) {
    text.control->setAccessibleName(text.name);
    if (!text.description.isEmpty()) text.control->setAccessibleDescription(text.description);
  }
}
