#include "control_descriptions.h"

#include <QLabel>
#include <QPushButton>
#include <span>
#include <string_view>

#include "accessible_texts.h"
#include "controls.h"
#include "number_texts.h"
#include "period_scroll_bar.h"
#include "texts.h"
#include "unit1.h"
#include "window_description.h"

namespace {

namespace wd = window_description;

QString SliderDescription(const TForm1& form) {
  return QString::fromStdString(
      number_texts::SliderDescription(ProgramLanguage(), form.separator().toStdString()));
}

// A description the window writes from its state (wd::kWritten): the chart
// in words and the slider's step in the user's separator. The fit display's
// follow the slider, which writes them (TForm1::UpdateFitControls).
QString WrittenDescription(const TForm1& form, std::string_view name) {
  if (name == "Image1") return ChartDescription();
  if (name == "ScrollBar1") return SliderDescription(form);
  return {};
}

// Each of `controls` with its accessible name (a button is called what its
// caption says) and its description, where it has them.
void Describe(TForm1& form, std::span<const wd::Control> controls) {
  for (const wd::Control& control : controls) {
    QWidget* widget = form.findChild<QWidget*>(
        QString::fromUtf8(control.name.data(), qsizetype(control.name.size())));
    Q_ASSERT(widget != nullptr);
    const std::string_view name = !control.accessible_name.empty()    ? control.accessible_name
                                  : control.kind == wd::Kind::kButton ? control.text
                                                                      : std::string_view();
    if (!name.empty()) widget->setAccessibleName(Text(name));
    const QString description = control.description == wd::kWritten
                                    ? WrittenDescription(form, control.name)
                                : control.description.empty() ? QString()
                                                              : Text(control.description);
    if (!description.isEmpty()) widget->setAccessibleDescription(description);
  }
}

}  // namespace

void DescribeControls(TForm1& form) { Describe(form, wd::kControls); }

void DescribeFitControls(TForm1& form) { Describe(form, wd::kFitControls); }

void DescribeAnswerControls(TForm1& form) { Describe(form, wd::kAnswerControls); }

void DescribeSlider(TForm1& form) {
  form.ScrollBar1->setAccessibleDescription(SliderDescription(form));
}
