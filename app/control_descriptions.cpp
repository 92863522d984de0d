#include "control_descriptions.h"

#include <QLabel>
#include <QPushButton>

#include "accessible_texts.h"
#include "controls.h"
#include "number_texts.h"
#include "period_scroll_bar.h"
#include "texts.h"
#include "unit1.h"

namespace {

struct ControlText {
  QWidget* control;
  QString name;
  QString description;  // none when empty
};

}  // namespace

void DescribeControls(TForm1& form) {
  // A button is called what its caption says.
  const ControlText texts[] = {
      {form.Button2, Text("Button2.caption"), Text("Button2.description")},
      {form.Button3, Text("Button3.caption"), Text("Button3.description")},
      {form.Button4, Text("Button4.caption"), Text("Button4.description")},
      {form.Panel2, Text("Panel2.name"), Text("Panel2.description")},
      {form.Image2, Text("Image2.name"), Text("Image2.description")},
      {form.Image1, Text("Image1.name"), ChartDescription()},
      {form.PaintBox1, Text("PaintBox1.name"), Text("PaintBox1.description")},
      {form.ScrollBar1, Text("ScrollBar1.name"), {}},
      {form.Edit1, Text("Edit1.name"), Text("Edit1.description")},
  };
  for (const ControlText& text : texts) {
    text.control->setAccessibleName(text.name);
    if (!text.description.isEmpty()) text.control->setAccessibleDescription(text.description);
  }
  DescribeSlider(form);
}

void DescribeSlider(TForm1& form) {
  form.ScrollBar1->setAccessibleDescription(QString::fromStdString(
      number_texts::SliderDescription(ProgramLanguage(), form.separator().toStdString())));
}
