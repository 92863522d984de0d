#include "unit1.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <string>

#include "accessibility.h"
#include "assets.h"
#include "controls.h"
#include "curve_region.h"
#include "curve_model.h"
#include "decimal_separator.h"
#include "period_scroll_bar.h"
#include "plot_parabola.h"
#include "value_text.h"

TForm1* Form1 = nullptr;
std::unique_ptr<overlay::ChartBuffer> ChartBuffer;

namespace {

// The window description: colours, fonts, texts and places of the controls.
const QColor kFormColour(85, 85, 85);
const QColor kPanelColour(65, 65, 65);
const QColor kCreditColour(63, 63, 63);
constexpr const char* kFontFamily = "MS Sans Serif";

const QString kCaption = QStringLiteral("Indirekter Nachweis von Gravitationswellen");
// Four blanks before the journal; the trailing blanks widen the dark band
// to the chart's width.
const QString kCredit =
    QStringLiteral("Diagramm: Tormalek, Ravo: Relativistic Measurements from Timing the "
                   "Binary Pulsar PSR B1913+16    Astrophys.J. 829 (2016)") +
    QString(31, QLatin1Char(' '));

// Restored (not maximized) bounds of the window, frame included.
constexpr QPoint kRestoredPosition(130, 251);
constexpr QSize kRestoredOuterSize(1102, 1000);

// Scrolling of the window's own area.
constexpr int kLineStep = 8;

QFont SansSerif(int pixel_size, bool bold) {
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPixelSize(pixel_size);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  return font;
}

// An opaque one-line label at (left, top), `height` rows high. It is as wide
// as the description says, and wider where the font in use needs more room
// for the visible text; `width` 0 means as wide as the whole text.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const QString& text, const QFont& font, const QColor& background) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setWordWrap(false);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMargin(0);
  label->setIndent(0);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  if (background.isValid()) palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  const QFontMetrics metrics(font);
  const int needed = width == 0 ? metrics.horizontalAdvance(text)
                                : metrics.horizontalAdvance(text.trimmed());
  label->setGeometry(left, top, std::max(width, needed), height);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width,
                        int height, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFont(SansSerif(13, true));
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setGeometry(left, top, width, height);
  return button;
}

}  // namespace

TForm1::TForm1(SeparatorSource separator_source, QWidget* parent)
    : QAbstractScrollArea(parent),
      separator_source_(separator_source ? std::move(separator_source)
                                         : SeparatorSource([] { return DecimalSeparator(); })) {
  Form1 = this;
  separator_ = separator_source_();
  InstallAccessibility();
  measured_points_ = ChartMeasuredPoints();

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
  viewport()->setBackgroundRole(QPalette::Window);
  viewport()->setAutoFillBackground(true);

  client_ = new QWidget(viewport());
  client_->setObjectName(QStringLiteral("Form1Client"));
  client_->setAutoFillBackground(true);

  horizontalScrollBar()->setSingleStep(kLineStep);
  verticalScrollBar()->setSingleStep(kLineStep);
  horizontalScrollBar()->installEventFilter(this);
  verticalScrollBar()->installEventFilter(this);

  CreateControls();
  move(kRestoredPosition);
  resize(kRestoredOuterSize);
  FormCreate();
  ConnectEvents();
  UpdateScrolling();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateControls() {
  Image1 = new PictureBox(QImage(QString::fromLatin1(assets::kChartPicture)), client_);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(8, 8, 691, 678);

  PaintBox1 = new PaintBox(client_);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setGeometry(8, 8, 685, 608);

  Label3 = MakeLabel(client_, "Label3", 8, 688, 691, 13, kCredit, SansSerif(11, false),
                     kCreditColour);

  Panel1 = new RaisedPanel(kPanelColour, client_);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(704, 8, 313, 201);

  Label1 = MakeLabel(Panel1, "Label1", 24, 96, 156, 16, QStringLiteral("Periastron Delay (s/s) "),
                     SansSerif(13, true), QColor());
  Label2 = MakeLabel(Panel1, "Label2", 24, 114, 180, 16,
                     QStringLiteral("Literaturwert: dP/dt = 2,423E-12"), SansSerif(13, false),
                     QColor());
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

  Panel2 = new RaisedPanel(kPanelColour, client_);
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

  Button2->setAccessibleName(QStringLiteral("Info"));
  Button2->setAccessibleDescription(QStringLiteral("Zeigt die Informationsseite wieder an"));
  Button3->setAccessibleName(QStringLiteral("Ende"));
  Button3->setAccessibleDescription(QStringLiteral("Beendet das Programm"));
  Button4->setAccessibleName(QStringLiteral("zum Programm"));
  Button4->setAccessibleDescription(
      QStringLiteral("Schließt die Informationsseite und zeigt das Diagramm"));
  Panel2->setAccessibleName(QStringLiteral("Informationsseite"));
  Panel2->setAccessibleDescription(
      QStringLiteral("Erklärt die Physik und die Formeln, mit denen das Programm rechnet"));
  Image2->setAccessibleName(QStringLiteral("Text der Informationsseite"));
  Image2->setAccessibleDescription(
      QStringLiteral("Überschrift und Absätze der Informationsseite, Formeln in Worten"));
  Image1->setAccessibleName(QStringLiteral("Diagramm"));
  Image1->setAccessibleDescription(ChartDescription());
  PaintBox1->setAccessibleName(QStringLiteral("Blaue Kurve"));
  PaintBox1->setAccessibleDescription(
      QStringLiteral("Die Kurve über dem Diagramm für das eingestellte dP/dt; wie weit sie von "
                     "den Messpunkten abweicht, sagt der Schieberegler"));
  ScrollBar1->setAccessibleName(QStringLiteral("Periastron Delay dP/dt"));
  Edit1->setAccessibleName(QStringLiteral("Wert von dP/dt"));
  Edit1->setAccessibleDescription(
      QStringLiteral("Die eingestellte Änderung der Umlaufperiode in Sekunden pro Sekunde"));
  UpdateSliderDescription();

  // The scrolling extent follows the controls that are shown.
  for (QWidget* control : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(PaintBox1),
                           static_cast<QWidget*>(Label3), static_cast<QWidget*>(Panel1),
                           static_cast<QWidget*>(Panel2)})
    control->installEventFilter(this);
}

void TForm1::ConnectEvents() {
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  // Last, so that setting up the slider fired nothing.
  connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
}

void TForm1::FormCreate() {
  // Qt composes every widget of the window in its backing store and puts it
  // on the screen in one step; make sure nothing paints on screen directly.
  setAttribute(Qt::WA_PaintOnScreen, false);
  // Created once and kept to the end of the process, so a paint box never
  // refers to a picture that is gone.
  if (!ChartBuffer) ChartBuffer = std::make_unique<overlay::ChartBuffer>(PaintBox1->size());
  ChartBuffer->CopyChart(Image1->picture());
}

void TForm1::PlotParabola() {
  const QString text =
      overlay::ComposeParabola(*ChartBuffer, ScrollBar1->value(), separator_);
  if (Edit1->text() != text) Edit1->setText(text);
  UpdateSliderDescription(text);
  // Only the pixels around the old and the new curve differ from what the
  // paint box shows; the first redraw replaces the bare chart everywhere.
  const bool first = PaintBox1->shown_picture() == nullptr;
  PaintBox1->SetPicture(&ChartBuffer->image());
  // Synchronous, so the new curve is on the screen when the handler returns.
  if (first)
    PaintBox1->repaint();
  else
    PaintBox1->repaint(ChangedRegion(*ChartBuffer));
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

void TForm1::UpdateSliderDescription() {
  UpdateSliderDescription(QString::fromStdString(
      model::ValueText(model::Pdot(ScrollBar1->value()), separator_.toStdString())));
}

void TForm1::UpdateSliderDescription(const QString& value_text) {
  const model::FitDeviation fit = model::Deviation(ScrollBar1->value(), measured_points_);
  ScrollBar1->setAccessibleDescription(
      SliderDescription(value_text, fit, int(measured_points_.size()), separator_));
}

QSize TForm1::ControlExtent() const {
  int right = 0, bottom = 0;
  for (QObject* child : client_->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget->isHidden()) continue;
    right = std::max(right, widget->geometry().right() + 1);
    bottom = std::max(bottom, widget->geometry().bottom() + 1);
  }
  return {right, bottom};
}

void TForm1::UpdateScrolling() {
  if (updating_scrolling_) return;
  updating_scrolling_ = true;
  const QSize extent = ControlExtent();
  const QSize area = contentsRect().size();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // A bar is needed when the extent does not fit; one bar can make the
  // other needed by taking room away.
  bool need_h = extent.width() > area.width();
  bool need_v = extent.height() > area.height();
  if (need_h && !need_v) need_v = extent.height() > area.height() - bar;
  if (need_v && !need_h) need_h = extent.width() > area.width() - bar;
  setHorizontalScrollBarPolicy(need_h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(need_v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  const QSize visible(std::max(0, area.width() - (need_v ? bar : 0)),
                      std::max(0, area.height() - (need_h ? bar : 0)));
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  h->setRange(0, need_h ? extent.width() - visible.width() : 0);
  v->setRange(0, need_v ? extent.height() - visible.height() : 0);
  h->setPageStep(std::max(1, visible.width() * 9 / 10));
  v->setPageStep(std::max(1, visible.height() * 9 / 10));
  h->setSingleStep(kLineStep);
  v->setSingleStep(kLineStep);
  client_->setGeometry(-h->value(), -v->value(), std::max(extent.width(), visible.width()),
                       std::max(extent.height(), visible.height()));
  updating_scrolling_ = false;
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrolling();
}

void TForm1::scrollContentsBy(int, int) {
  client_->move(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

void TForm1::wheelEvent(QWheelEvent* event) {
  // The wheel scrolls nothing in this window.
  event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Keys do not scroll the window; only its scroll bars do.
  QWidget::keyPressEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::LocaleChange) {
    separator_ = separator_source_();
    UpdateSliderDescription();
  } else if (event->type() == QEvent::WindowStateChange && !restored_once_) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMaximized) && windowState() == Qt::WindowNoState) {
      restored_once_ = true;
      // The frame is known only now; give the restored window its outer size.
      QTimer::singleShot(0, this, [this] {
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        resize(kRestoredOuterSize.shrunkBy(frame));
        move(kRestoredPosition);
      });
    }
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == horizontalScrollBar() || watched == verticalScrollBar()) {
    if (event->type() == QEvent::Wheel) return true;
    return false;
  }
  switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
      UpdateScrolling();
      break;
    default:
      break;
  }
  return false;
}
