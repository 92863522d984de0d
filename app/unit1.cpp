#include "unit1.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindowStateChangeEvent>
#include <string>

#include "accessible_controls.h"
#include "accessible_texts.h"
#include "assets.h"
#include "chart_buffer.h"
#include "chart_geometry.h"
#include "chart_points.h"
#include "control_descriptions.h"
#include "controls.h"
#include "curve_region.h"
#include "curve_model.h"
#include "decimal_separator.h"
#include "form_widgets.h"
#include "info_page_focus.h"
#include "period_scroll_bar.h"
#include "plot_parabola.h"
#include "value_box_focus.h"

TForm1* Form1 = nullptr;
std::unique_ptr<overlay::ChartBuffer> ChartBuffer;

namespace {

// The window description: colours, fonts, texts and places of the controls.
const QColor kFormColour(85, 85, 85);
const QColor kPanelColour(65, 65, 65);
const QColor kCreditColour(63, 63, 63);

const QString kCaption = QStringLiteral("Indirekter Nachweis von Gravitationswellen");
// Four blanks before the journal and 31 after it, as the window description
// has them. The dark band is the chart's width because the label is given
// that width; MakeLabel measures the text without its trailing blanks.
const QString kCredit = QStringLiteral(
                            "Diagramm: Tormalek, Ravo: Relativistic Measurements from Timing the "
                            "Binary Pulsar PSR B1913+16    Astrophys.J. 829 (2016)") +
                        QString(31, QLatin1Char(' '));

}  // namespace

TForm1::TForm1(SeparatorSource separator_source, QWidget* parent)
    : ClientScrollArea(parent),
      separator_source_(separator_source ? std::move(separator_source)
                                         : SeparatorSource([] { return DecimalSeparator(); })),
      restored_bounds_(this) {
  Form1 = this;
  separator_ = separator_source_();
  InstallAccessibility();
  measured_points_ = model::ChartMeasuredPoints();

  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kCaption);
  setWindowIcon(QIcon(QString::fromLatin1(assets::kIcon)));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setFrameStyle(QFrame::NoFrame);
  setFont(SansSerif(11, false));
  // The window itself takes the focus only when asked to (after the
  // information page is left); it is no tab stop.
  setFocusPolicy(Qt::NoFocus);

  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kFormColour);
  setPalette(palette);
  client()->setObjectName(QStringLiteral("Form1Client"));

  CreateControls();
  restored_bounds_.Place();
  FormCreate();
  ConnectEvents();
  UpdateScrolling();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateControls() {
  Image1 = new PictureBox(QImage(QString::fromLatin1(assets::kChartPicture)), client());
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(8, 8, chart_geometry::kWidth, chart_geometry::kHeight);

  PaintBox1 = new PaintBox(client());
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setGeometry(8, 8, overlay::kBufferWidth, overlay::kBufferHeight);
  PaintBox1->SetBeneath(&Image1->picture());

  Label3 = MakeLabel(client(), "Label3", 8, 688, chart_geometry::kWidth, 13, kCredit,
                     SansSerif(11, false), kCreditColour);

  Panel1 = new RaisedPanel(kPanelColour, client());
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(704, 8, 313, 201);

  Label1 = MakeLabel(Panel1, "Label1", 24, 96, 156, 16, QStringLiteral("Periastron Delay (s/s) "),
                     SansSerif(13, true), QColor());
  Label2 =
      MakeLabel(Panel1, "Label2", 24, 114, 180, 16,
                QStringLiteral("Literaturwert: dP/dt = 2,423E-12"), SansSerif(13, false), QColor());
  Button2 = MakeButton(Panel1, "Button2", 30, 24, 75, 25, QStringLiteral("Info"));
  Button3 = MakeButton(Panel1, "Button3", 118, 24, 75, 25, QStringLiteral("Ende"));

  ScrollBar1 = new PeriodScrollBar(Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setOrientation(Qt::Horizontal);
  ScrollBar1->setRange(model::kMinPosition, model::kMaxPosition);
  ScrollBar1->setValue(model::kMinPosition);
  ScrollBar1->setSingleStep(1);
  ScrollBar1->setPageStep(10);
  ScrollBar1->setGeometry(24, 148, 201, 12);
  Panel1->SetSunkenFrameAround(ScrollBar1);

  Edit1 = new ValueEdit(Panel1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setFont(SansSerif(13, true));
  Edit1->setGeometry(232, 140, 73, 22);

  Panel2 = new RaisedPanel(kPanelColour, client());
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setGeometry(8, 8, 1017, 697);

  Image2 = new PictureBox(QImage(QString::fromLatin1(assets::kInfoPicture)), Panel2);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(8, 32, 1000, 570);
  Image2->SetText(InfoPageText());

  Label4 = MakeLabel(Panel2, "Label4", 864, 672, 0, 16, QStringLiteral("Keltrovan, 2021"),
                     SansSerif(13, false), QColor());
  Button4 = MakeButton(Panel2, "Button4", 432, 632, 153, 25, QStringLiteral("zum Programm"));

  setTabOrder(Button2, Button3);
  setTabOrder(Button3, ScrollBar1);
  setTabOrder(ScrollBar1, Edit1);
  setTabOrder(Edit1, Button4);
  Button2->setFocus();

  DescribeControls(*this);
  info_page_focus_ = new InfoPageFocus(Panel2, Image2, Button2, this);
  new SelectAfterFocus(Edit1);
  UpdateSliderText();

  // The scrolling extent follows the controls that are shown.
  for (QWidget* control : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(PaintBox1),
                           static_cast<QWidget*>(Label3), static_cast<QWidget*>(Panel1),
                           static_cast<QWidget*>(Panel2)})
    TrackExtentOf(control);
}

void TForm1::ConnectEvents() {
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  // Last, so that setting up the slider fired nothing.
  connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
}

void TForm1::FormCreate() {
  // Created once and kept to the end of the process, so a paint box never
  // refers to a picture that is gone.
  if (!ChartBuffer) ChartBuffer = std::make_unique<overlay::ChartBuffer>(PaintBox1->size());
  ChartBuffer->CopyChart(Image1->picture());
}

void TForm1::PlotParabola() {
  const QString text = overlay::ComposeParabola(*ChartBuffer, ScrollBar1->value(), separator_);
  if (Edit1->text() != text) Edit1->setText(text);
  UpdateSliderText();
  // Only the pixels around the old and the new curve differ from what the
  // paint box shows; the first redraw replaces the bare chart everywhere.
  const bool first = PaintBox1->shown_picture() == nullptr;
  PaintBox1->SetPicture(&ChartBuffer->image());
  // Synchronous, so the new curve is on the screen when the handler returns.
  if (first)
    PaintBox1->repaint();
  else
    PaintBox1->RepaintChanged(ChangedRegion(*ChartBuffer));
  ++redraw_count_;
}

void TForm1::Button4Click() {
  Panel2->hide();
  setFocus(Qt::OtherFocusReason);
  // The uncovered area repaints first; the redraw comes after it.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  PlotParabola();
}

void TForm1::Button2Click() { Panel2->show(); }

void TForm1::Button3Click() { close(); }

void TForm1::ScrollBar1Change() { PlotParabola(); }

void TForm1::UpdateSliderText() {
  const model::FitDeviation fit = model::Deviation(ScrollBar1->value(), measured_points_);
  ScrollBar1->SetSpokenText(
      SliderText(ScrollBar1->value(), fit, int(measured_points_.size()), separator_));
}

void TForm1::ReadSeparatorAgain() {
  separator_ = separator_source_();
  UpdateSliderText();
}

void TForm1::changeEvent(QEvent* event) {
  ClientScrollArea::changeEvent(event);
  // LocaleChange comes when the application's locale is changed. On Linux
  // nothing announces a change of the user's locale settings to a running
  // process, so there the separator stays the one read at start; Windows
  // announces its own (nativeEvent).
  if (event->type() == QEvent::LocaleChange)
    ReadSeparatorAgain();
  else if (event->type() == QEvent::WindowStateChange)
    restored_bounds_.WindowStateChanged(*static_cast<QWindowStateChangeEvent*>(event));
}

#if defined(Q_OS_WIN)
// Windows announces a change of the region settings by broadcasting
// WM_SETTINGCHANGE "intl", which Qt turns into no LocaleChange.
bool TForm1::nativeEvent(const QByteArray& event_type, void* message, qintptr* result) {
  if (IsRegionalSettingsChange(event_type, message)) ReadSeparatorAgain();
  return ClientScrollArea::nativeEvent(event_type, message, result);
}
#endif

void TForm1::resizeEvent(QResizeEvent* event) {
  ClientScrollArea::resizeEvent(event);
  restored_bounds_.Resized();
}
