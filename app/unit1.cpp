#include "unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "accessible_controls.h"
#include "accessible_texts.h"
#include "assets.h"
#include "chart_buffer.h"
#include "chart_geometry.h"
#include "control_descriptions.h"
#include "controls.h"
#include "curve_region.h"
#include "decimal_separator.h"
#include "form_widgets.h"
#include "info_page_focus.h"
#include "period_scroll_bar.h"
#include "plot_parabola.h"
#include "residual_picture.h"
#include "texts.h"
#include "value_box_focus.h"
#include "window_description.h"

TForm1* Form1 = nullptr;
std::unique_ptr<overlay::ChartBuffer> ChartBuffer;

namespace {

namespace wd = window_description;

// The residual view's frame of the window's colour, in pixels (see
// CreateFitControls).
constexpr int kResidualFrame = 1;

// The chart picture is shown at its own size.
static_assert(wd::Find("Image1").rect.width == chart_geometry::kWidth &&
              wd::Find("Image1").rect.height == chart_geometry::kHeight);

// The tab stops in the order the description gives: a panel's tab order
// places its own stops among its siblings'.
std::vector<std::string_view> TabStops() {
  std::vector<const wd::Control*> stops;
  for (const wd::Control& control : wd::kControls)
    if (control.tab_order >= 0 && control.kind != wd::Kind::kPanel) stops.push_back(&control);
  const auto parent_order = [](const wd::Control* control) {
    if (control->parent == wd::kForm) return -1;
    for (const wd::Control& parent : wd::kControls)
      if (parent.name == control->parent) return parent.tab_order;
    return -1;
  };
  std::stable_sort(stops.begin(), stops.end(), [&](const wd::Control* a, const wd::Control* b) {
    return std::pair(parent_order(a), a->tab_order) < std::pair(parent_order(b), b->tab_order);
  });
  std::vector<std::string_view> names;
  for (const wd::Control* control : stops) names.push_back(control->name);
  return names;
}

}  // namespace

TForm1::TForm1(SeparatorSource separator_source, QWidget* parent)
    : ClientScrollArea(parent),
      separator_source_(separator_source ? std::move(separator_source)
                                         : SeparatorSource([] { return DecimalSeparator(); })),
      session_(std::string(ProgramLanguage())),
      restored_bounds_(this) {
  Form1 = this;
  separator_ = separator_source_();
  session_.SetSeparator(separator_.toStdString());
  InstallAccessibility();

  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Text(wd::kCaption));
  setWindowIcon(QIcon(QString::fromLatin1(assets::kIcon)));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setFrameStyle(QFrame::NoFrame);
  setFont(SansSerif(wd::kWindowFont));
  // The window itself takes the focus only when asked to (after the
  // information page is left); it is no tab stop.
  setFocusPolicy(Qt::NoFocus);

  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, PaletteColour(wd::ColourRole::kWindow));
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
  // Every control of the description in its order (later ones lie above
  // earlier ones), each in its parent; a label's caption is its catalogue
  // text, the literature value's with its number in the user's separator.
  std::vector<std::pair<std::string_view, QWidget*>> made = {{wd::kForm, client()}};
  const auto make = [&](const wd::Control& control) {
    const auto parent = std::find_if(
        made.begin(), made.end(), [&](const auto& entry) { return entry.first == control.parent; });
    Q_ASSERT(parent != made.end());
    const QString caption = control.kind != wd::Kind::kLabel ? QString()
                            : control.name == "Label2"
                                ? QString::fromStdString(session_.literature_label())
                                : Text(control.text);
    QWidget* widget = MakeControl(control, parent->second, caption);
    made.emplace_back(control.name, widget);
    return widget;
  };
#define GW_MAKE(name, kind) name = static_cast<Widget<wd::Kind::kind>*>(make(wd::Find(#name)));
  // clang-format off
  GW_WINDOW_CONTROLS(GW_MAKE)
  // clang-format on
#undef GW_MAKE

  // What a kind alone does not give: the pictures, what lies beneath the
  // paint box, the slider's sunken frame and the information page's text.
  // (The credit's trailing blanks belong to it; the dark band is the chart's
  // width because the label is given that width, and MakeLabel measures the
  // text without them.)
  Image1->SetPicture(QImage(QString::fromLatin1(assets::kChartPicture)));
  PaintBox1->SetBeneath(&Image1->picture());
  Panel1->SetSunkenFrameAround(ScrollBar1);
  Image2->SetPicture(QImage(assets::InfoPicture(ProgramLanguage())));
  Image2->SetText(InfoPageText());

  QWidget* previous = nullptr;
  for (std::string_view name : TabStops()) {
    const auto stop = std::find_if(made.begin(), made.end(),
                                   [&](const auto& entry) { return entry.first == name; });
    Q_ASSERT(stop != made.end());
    if (previous != nullptr) setTabOrder(previous, stop->second);
    previous = stop->second;
  }
  Button2->setFocus();

  DescribeControls(*this);
  info_page_focus_ = new InfoPageFocus(Panel2, Image2, Button2, this);
  new SelectAfterFocus(Edit1);
  UpdateSliderText();

  // The scrolling extent follows the controls that are shown: those of the
  // window's own area.
  for (const auto& [name, control] : made)
    if (control != client() && control->parentWidget() == client()) TrackExtentOf(control);
}

void TForm1::CreateFitControls() {
  if (Image3 != nullptr) return;
  Label5 = MakeLabel(Panel1, wd::FindFit("Label5"));
  Label6 = MakeLabel(Panel1, wd::FindFit("Label6"));
  Label7 = MakeLabel(client(), wd::FindFit("Label7"));
  // The view with a frame of one pixel of the window's colour around it:
  // where a device pixel's centre lies on the view's edge (235 at 1.1 is
  // device row 258.5), Qt may give that pixel to the window (Qt 6.8 does)
  // or to the view (Qt 6.4); with the frame it is the view's either way, and
  // the device-pixel rule decides what it shows.
  const wd::Rect view = wd::FindFit("Image3").rect;
  Image3 = new PictureBox(QImage(view.width + 2 * kResidualFrame, view.height + 2 * kResidualFrame,
                                 QImage::Format_RGB32),
                          client());
  Place(Image3, wd::FindFit("Image3"));
  Image3->setGeometry(view.left - kResidualFrame, view.top - kResidualFrame,
                      view.width + 2 * kResidualFrame, view.height + 2 * kResidualFrame);
  DescribeFitControls(*this);
  // Beside the chart, so the information page covers them as it covers the chart.
  for (QWidget* control : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(Image3)}) {
    control->stackUnder(Panel2);
    TrackExtentOf(control);
  }
  for (QWidget* control : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                           static_cast<QWidget*>(Label7), static_cast<QWidget*>(Image3)})
    control->show();
  UpdateSliderText();
}

void TForm1::CreateAnswerControls() {
  if (Label8 != nullptr) return;
  Button5 = MakeButton(Panel1, wd::FindAnswer("Button5"));
  Button6 = MakeButton(Panel1, wd::FindAnswer("Button6"));
  // Several lines, wrapped in the column; its text is the session's.
  const wd::Control& result = wd::FindAnswer("Label8");
  Label8 = new QLabel(client());
  Place(Label8, result);
  Label8->setFont(SansSerif(result.font));
  Label8->setTextFormat(Qt::PlainText);
  Label8->setWordWrap(true);
  Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label8->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QPalette palette = Label8->palette();
  palette.setColor(QPalette::WindowText, PaletteColour(wd::ColourRole::kText, session_.profile()));
  Label8->setPalette(palette);
  DescribeAnswerControls(*this);
  // After the value box, where the student has just read the value.
  setTabOrder(Edit1, Button5);
  setTabOrder(Button5, Button6);
  // Beside the chart, so the information page covers it as it covers the chart.
  Label8->stackUnder(Panel2);
  TrackExtentOf(Label8);
  connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
}

void TForm1::ShowAnswer() {
  if (!session_.answer_hidden()) return;
  CreateAnswerControls();
  const bool shown = session_.answer_shown();
  Label2->setVisible(shown);
  const QImage chart(
      QString::fromLatin1(shown ? assets::kChartPicture : assets::kOpenChartPicture));
  Image1->SetPicture(chart);
  Image1->setAccessibleDescription(QString::fromStdString(session_.chart_description()));
  ChartBuffer->CopyChart(Image1->picture());
  if (PaintBox1->shown_picture() != nullptr) {
    PaintBox1->SetPicture(nullptr);
    PlotParabola();
  }
  const bool checked = session_.checked();
  const bool had_focus = Button5->hasFocus() || Button6->hasFocus();
  Button5->setVisible(!checked);
  Button6->setVisible(checked);
  if (had_focus) (checked ? Button6 : Button5)->setFocus(Qt::OtherFocusReason);
  UpdateAnswerResult();
  Label8->setVisible(checked);
  if (checked) {
    // Said at once, as the page's live region says it.
    QAccessibleEvent said(Label8, QAccessible::Alert);
    QAccessible::updateAccessibility(&said);
  }
}

void TForm1::UpdateAnswerResult() {
  if (Label8 == nullptr) return;
  const std::vector<std::string>& lines = session_.check_lines();
  QStringList shown;
  for (const std::string& line : lines) shown << QString::fromStdString(line);
  // A blank line between the parts, which a glance tells apart.
  const QString text = shown.join(QStringLiteral("\n\n"));
  if (Label8->text() == text) return;
  Label8->setText(text);
  Label8->setAccessibleDescription(QString::fromStdString(session_.check_spoken()));
}

void TForm1::Button5Click() { session_.Check(); }

void TForm1::Button6Click() { session_.TryAgain(); }

void TForm1::UpdateFitControls() {
  if (Image3 == nullptr) return;
  const QString number = QString::fromStdString(session_.fit_number());
  if (Label6->text() != number) {
    Label6->setText(number);
    // The name says what the number is; the description, the number in words.
    Label6->setAccessibleDescription(QString::fromStdString(session_.fit_spoken()));
  }
  QImage picture(Image3->picture().size(), QImage::Format_RGB32);
  const model::ColourProfile profile = session_.profile();
  const QColor window = PaletteColour(wd::ColourRole::kWindow, profile);
  picture.fill(window);
  const overlay::ResidualColours colours{PaletteColour(wd::ColourRole::kChartGround, profile).rgb(),
                                         PaletteColour(wd::ColourRole::kZeroLine, profile).rgb(),
                                         PaletteColour(wd::ColourRole::kCurve, profile).rgb()};
  const int stride = picture.bytesPerLine() / 4;
  const std::vector<double>& residuals = session_.residuals();
  overlay::DrawResiduals(
      residuals,
      {reinterpret_cast<std::uint32_t*>(picture.bits()) + kResidualFrame * stride + kResidualFrame,
       stride},
      picture.width() - 2 * kResidualFrame, picture.height() - 2 * kResidualFrame, colours);
  Image3->SetPicture(picture);
  // Scaled, every stem as wide as the first in device pixels.
  const int width = picture.width() - 2 * kResidualFrame;
  const int height = picture.height() - 2 * kResidualFrame;
  Image3->SetDeviceFinish([residuals = residuals, width, height, colours](
                              int x, int y, double ratio, const overlay::DeviceRect& rect,
                              std::uint32_t* tile, std::ptrdiff_t tile_stride) {
    overlay::RedrawResidualsAtDevice(residuals, width, height, colours, x + kResidualFrame,
                                     y + kResidualFrame, ratio, rect, tile, tile_stride);
  });
  Image3->setAccessibleDescription(QString::fromStdString(session_.residual_description()));
}

void TForm1::ConnectEvents() {
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  // Last, so that setting up the slider fired nothing.
  connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
  session_.Listen([this](const session::Session&, unsigned changes) { SessionChanged(changes); });
}

void TForm1::FormCreate() {
  // Created once and kept to the end of the process, so a paint box never
  // refers to a picture that is gone.
  if (!ChartBuffer) ChartBuffer = std::make_unique<overlay::ChartBuffer>(PaintBox1->size());
  ChartBuffer->CopyChart(Image1->picture());
}

void TForm1::PlotParabola() {
  overlay::DrawParabola(*ChartBuffer, session_.position(), session_.profile());
  const QString text = QString::fromStdString(session_.value_text());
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

// The student's move goes to the session, whose change redraws
// (SessionChanged).
void TForm1::ScrollBar1Change() { session_.SetPosition(ScrollBar1->value()); }

void TForm1::ApplyPresets(const model::Presets& presets) {
  // The language was chosen before any window existed (presets_options.h),
  // by the session's rule; the window speaks that one.
  session::Start start{presets, {}};
  start.presets.language.reset();
  session_.ApplyStart(start, {std::string(ProgramLanguage())});
}

void TForm1::SessionChanged(unsigned changes) {
  if (changes & session::kStart) {
    // A start position, like the description's, fires no change.
    const QSignalBlocker quiet(ScrollBar1);
    ScrollBar1->setValue(session_.position());
    start_in_chart_ = session_.presets().view == model::StartView::kChart;
  }
  if ((changes & session::kFit) && session_.fit_shown()) CreateFitControls();
  if (changes & session::kProfile) ShowProfile();
  if (changes & (session::kStart | session::kAnswer)) ShowAnswer();
  if (changes & session::kSeparator) {
    // Every number on the screen and in the screen reader's texts at once in
    // the new separator: the literature value beside the value box, the value
    // box itself once a redraw has filled it, and the slider's words.
    SetLabelText(Label2, wd::Find("Label2"), QString::fromStdString(session_.literature_label()));
    if (!Edit1->text().isEmpty()) Edit1->setText(QString::fromStdString(session_.value_text()));
    ScrollBar1->setAccessibleDescription(QString::fromStdString(session_.slider_description()));
  }
  if (changes & (session::kPosition | session::kStart)) {
    // "Nochmal" puts the slider back, unheard, as a start does.
    const QSignalBlocker quiet(ScrollBar1);
    ScrollBar1->setValue(session_.position());
  }
  if (changes & session::kPosition)
    PlotParabola();
  else
    UpdateSliderText();
}

void TForm1::ShowPresetNotes(const QStringList& notes) {
  if (notes.isEmpty()) return;
  const wd::Rect place = wd::kPresetNotes;
  PresetNotes = new QLabel(client());
  PresetNotes->setObjectName(QStringLiteral("PresetNotes"));
  PresetNotes->setFont(SansSerif(wd::kPresetNotesFont));
  PresetNotes->setTextFormat(Qt::PlainText);
  PresetNotes->setWordWrap(true);
  PresetNotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PresetNotes->setText(notes.join(QLatin1Char('\n')));
  PresetNotes->setAccessibleName(Text("preset.notes_name"));
  PresetNotes->setAccessibleDescription(notes.join(QLatin1Char(' ')));
  // Readable with the mouse and the keyboard's selection, as a status line.
  PresetNotes->setTextInteractionFlags(Qt::TextSelectableByMouse);
  PresetNotes->setGeometry(place.left, place.top, place.width,
                           PresetNotes->heightForWidth(place.width));
  QPalette palette = PresetNotes->palette();
  palette.setColor(QPalette::WindowText, PaletteColour(wd::ColourRole::kText, session_.profile()));
  PresetNotes->setPalette(palette);
  TrackExtentOf(PresetNotes);
  PresetNotes->show();
}

void TForm1::ApplyProfile(model::ColourProfile profile) { session_.SetProfile(profile); }

void TForm1::ShowProfile() {
  const model::ColourProfile profile = session_.profile();
  const auto set = [](QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
  };
  const auto colour = [&](wd::ColourRole role) { return PaletteColour(role, profile); };
  set(this, QPalette::Window, colour(wd::ColourRole::kWindow));
  // Labels without a ground of their own take their panel's.
  set(Panel1, QPalette::Window, colour(wd::Find("Panel1").background));
  set(Panel2, QPalette::Window, colour(wd::Find("Panel2").background));
  set(Label3, QPalette::Window, colour(wd::Find("Label3").background));
  for (QLabel* label :
       {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, PresetNotes})
    if (label != nullptr) set(label, QPalette::WindowText, colour(wd::ColourRole::kText));
  set(Edit1, QPalette::Base, colour(wd::Find("Edit1").background));
  // The standard window keeps its style's classic slider; elsewhere the
  // slider's face, track and arrows take the palette's.
  if (profile == model::ColourProfile::kStandard)
    ScrollBar1->SetFaceColours(std::nullopt);
  else
    ScrollBar1->SetFaceColours(PeriodScrollBar::FaceColours{
        colour(wd::ColourRole::kSliderTrough), colour(wd::ColourRole::kSliderFace),
        colour(wd::ColourRole::kSliderArrow), colour(wd::ColourRole::kText)});
  // The residual view (SessionChanged) and the curve shown now are drawn
  // again in the profile's colours and pen.
  if (PaintBox1->shown_picture() != nullptr) {
    ChartBuffer->CopyChart(Image1->picture());
    PaintBox1->SetPicture(nullptr);
    PlotParabola();
  }
}

void TForm1::showEvent(QShowEvent* event) {
  ClientScrollArea::showEvent(event);
  if (!start_in_chart_) return;
  start_in_chart_ = false;
  // As if "zum Programm" were pressed once the window is on the screen.
  QMetaObject::invokeMethod(this, &TForm1::Button4Click, Qt::QueuedConnection);
}

void TForm1::UpdateSliderText() {
  ScrollBar1->SetSpokenText(QString::fromStdString(session_.slider_spoken_text()));
  UpdateFitControls();
  UpdateAnswerResult();
}

void TForm1::ReadSeparatorAgain() {
  separator_ = separator_source_();
  session_.SetSeparator(separator_.toStdString());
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
