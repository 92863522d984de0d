#include "control_kinds.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "controls.h"
#include "curve_model.h"
#include "form_widgets.h"
#include "period_scroll_bar.h"

QWidget* MakeControl(const window_description::Control& control, QWidget* parent,
                     const QString& caption) {
  using window_description::Kind;
  QWidget* widget = nullptr;
  switch (control.kind) {
    case Kind::kLabel:
      return MakeLabel(parent, control, caption);
    case Kind::kButton:
      return MakeButton(parent, control);
    case Kind::kPicture:
      widget = new PictureBox(QImage(), parent);
      break;
    case Kind::kPaintBox:
      widget = new PaintBox(parent);
      break;
    case Kind::kPanel:
      widget = new RaisedPanel(PaletteColour(control.background), parent);
      break;
    case Kind::kScrollBar: {
      auto* bar = new PeriodScrollBar(parent);
      Place(bar, control);
      bar->setOrientation(Qt::Horizontal);
      bar->setRange(model::kMinPosition, model::kMaxPosition);
      bar->setValue(model::kMinPosition);
      bar->setSingleStep(window_description::kSliderSmallChange);
      bar->setPageStep(window_description::kSliderLargeChange);
      return bar;
    }
    case Kind::kEdit:
      widget = new ValueEdit(parent);
      break;
  }
  Place(widget, control);
  return widget;
}
