// The main window as a teacher first sees it: every control where the
// window description puts it, with its colours, font and text; the window's
// caption, state, background and scrolling; the panels' frames in pixels.
#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "controls.h"
#include "period_scroll_bar.h"
#include "window_description.h"
#include "window_fixture.h"

namespace {

namespace wd = window_description;

QRgb Role(wd::ColourRole role) { return wd::Colour(role).Hex(); }

constexpr QRgb kWhite = 0xFFFFFF;
const QRgb kFormGrey = Role(wd::ColourRole::kWindow);
const QRgb kPanelGrey = Role(wd::ColourRole::kPanel);
const QRgb kCreditGrey = Role(wd::ColourRole::kCreditBand);
constexpr QRgb kNone = 0x1000000;  // column not checked

// The German captions, written out here as the program has always shown
// them: the catalogue must keep them byte for byte.
const std::map<QString, QString>& GermanCaptions() {
  static const std::map<QString, QString> captions = {
      {"Label3",
       "Diagramm: Tormalek, Ravo: Relativistic Measurements from Timing the Binary "
       "Pulsar PSR B1913+16    Astrophys.J. 829 (2016)                               "},
      {"Label1", "Periastron Delay (s/s) "},
      {"Label2", "Literaturwert: dP/dt = 2,423E-12"},
      {"Button2", "Info"},
      {"Button3", "Ende"},
      {"Label4", "Keltrovan, 2021"},
      {"Button4", "zum Programm"},
  };
  return captions;
}

struct ControlRow {
  QString name;
  const char* class_name;
  QString parent;    // object name; "Form1Client" is the window's own area
  QRect geometry;    // width 0: sized to the text
  QRgb background;   // at a pixel the text never reaches
  QRgb text_colour;  // some pixel of the text has exactly this colour
  int font_pixels;   // 0: no font of its own
  bool bold;
  QString text;
};

QString Name(std::string_view name) {
  return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// The widget class that stands for each kind of control.
const char* ClassOf(wd::Kind kind) {
  using K = wd::Kind;
  if (kind == K::kPicture) return "PictureBox";
  if (kind == K::kPaintBox) return "PaintBox";
  if (kind == K::kLabel) return "QLabel";
  if (kind == K::kPanel) return "RaisedPanel";
  if (kind == K::kButton) return "QPushButton";
  if (kind == K::kScrollBar) return "PeriodScrollBar";
  return "ValueEdit";
}

// What the window description asks of each control, in creation order.
const std::vector<ControlRow>& Controls() {
  static const std::vector<ControlRow> rows = [] {
    std::vector<ControlRow> made;
    for (const wd::Control& c : wd::kControls) {
      ControlRow row;
      row.name = Name(c.name);
      row.class_name = ClassOf(c.kind);
      row.parent = c.parent == wd::kForm ? QStringLiteral("Form1Client") : Name(c.parent);
      row.geometry = QRect(c.rect.left, c.rect.top, c.rect.width, c.rect.height);
      // The colour a control fills itself with; a label takes its parent's.
      wd::ColourRole ground = c.background;
      if (ground == wd::ColourRole::kNone && c.kind == wd::Kind::kLabel)
        for (const wd::Control& parent : wd::kControls)
          if (parent.name == c.parent) ground = parent.background;
      const bool filled =
          c.kind == wd::Kind::kLabel || c.kind == wd::Kind::kPanel || c.kind == wd::Kind::kEdit;
      row.background = filled ? Role(ground) : kNone;
      row.text_colour = c.kind == wd::Kind::kLabel ? Role(wd::ColourRole::kText) : kNone;
      row.font_pixels = c.font.pixels;
      row.bold = c.font.bold;
      const auto german = GermanCaptions().find(row.name);
      row.text = german == GermanCaptions().end() ? QString() : german->second;
      EXPECT_EQ(c.text.empty(), row.text.isEmpty()) << c.name;
      made.push_back(row);
    }
    return made;
  }();
  return rows;
}

QString WidgetText(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  return {};
}

QImage Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether some pixel is `colour` within the few levels that smoothing of
// small glyphs takes off.
bool HasColour(const QImage& image, QRgb colour) {
  constexpr int kTolerance = 24;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = Pixel(image, x, y);
      if (std::abs(qRed(p) - qRed(colour)) <= kTolerance &&
          std::abs(qGreen(p) - qGreen(colour)) <= kTolerance &&
          std::abs(qBlue(p) - qBlue(colour)) <= kTolerance)
        return true;
    }
  return false;
}

// The last column of `image` holding a pixel other than `background`.
int InkRight(const QImage& image, QRgb background) {
  for (int x = image.width() - 1; x >= 0; --x)
    for (int y = 0; y < image.height(); ++y)
      if (Pixel(image, x, y) != background) return x;
  return -1;
}

// `text` in `font`, white on black, drawn from the top-left corner of a
// surface far wider than any label.
QImage FreeText(const QFont& font, const QString& text) {
  QImage image(2000, 40, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, text);
  return image;
}

// How far a glyph's advance may reach beyond its ink.
constexpr int kSideBearing = 2;

class ControlTableTest : public WindowTest {};

TEST_F(ControlTableTest, EveryControlAsDescribed) {
  Build();
  ShowMaximized();
  std::vector<QWidget*> created;
  for (const ControlRow& row : Controls()) {
    SCOPED_TRACE(row.name.toStdString());
    QWidget* widget = Control(row.name.toLatin1().constData());
    ASSERT_NE(widget, nullptr);
    created.push_back(widget);
    EXPECT_STREQ(widget->metaObject()->className(), row.class_name);
    ASSERT_NE(widget->parentWidget(), nullptr);
    EXPECT_EQ(widget->parentWidget()->objectName(), row.parent);
    EXPECT_TRUE(widget->isVisible()) << "every control is shown at start";
    EXPECT_EQ(WidgetText(widget), row.text);

    // Place and size. Where the stand-in face is wider than the classic one,
    // a label grows to the right rather than clip its text.
    const QRect g = widget->geometry();
    EXPECT_EQ(g.topLeft(), row.geometry.topLeft());
    EXPECT_EQ(g.height(), row.geometry.height());
    if (qobject_cast<QLabel*>(widget) != nullptr) {
      // The label shows its whole text: its ink ends in the same column as
      // the text's ink drawn without any bound. It keeps the described
      // width where the text fits, and grows no further than the text's
      // ink needs (plus the last glyph's side bearing) where it does not.
      const int free_ink = InkRight(FreeText(widget->font(), row.text), 0x000000);
      const int shown_ink = InkRight(Grab(widget), row.background);
      EXPECT_EQ(shown_ink, free_ink) << "label text clipped";
      if (row.geometry.width() > free_ink) {
        EXPECT_EQ(g.width(), row.geometry.width());
      } else {
        EXPECT_GT(g.width(), free_ink);
        EXPECT_LE(g.width(), free_ink + 1 + kSideBearing);
      }
    } else {
      EXPECT_EQ(g.width(), row.geometry.width());
    }

    if (row.font_pixels != 0) {
      const QFontInfo info(widget->font());
      EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans"));
      EXPECT_EQ(info.pixelSize(), row.font_pixels);
      EXPECT_EQ(info.bold(), row.bold);
    }

    const QImage image = Grab(widget);
    if (row.background != kNone) {
      // Near the top-right corner, inside any frame: above every glyph.
      const bool framed = qobject_cast<QLineEdit*>(widget) || qobject_cast<RaisedPanel*>(widget);
      const int inset = framed ? 3 : 0;
      EXPECT_EQ(Pixel(image, image.width() - 1 - inset, inset), row.background);
    }
    if (row.text_colour != kNone) {
      EXPECT_TRUE(HasColour(image, row.text_colour));
    }
  }
  // Created in the description's order, so later ones lie above earlier ones.
  const auto siblings = form_->client()->children();
  std::vector<QWidget*> on_form;
  for (QObject* child : siblings)
    if (auto* w = qobject_cast<QWidget*>(child)) on_form.push_back(w);
  const std::vector<QWidget*> expected_form = {form_->Image1, form_->PaintBox1, form_->Label3,
                                               form_->Panel1, form_->Panel2};
  EXPECT_EQ(on_form, expected_form);
}

// Each colour profile on every control that fills itself: its ground (a
// label's that of its panel where it has none) and its text in the
// profile's palette, also after switching from the other profile.
TEST_F(ControlTableTest, EachProfileColoursTheControlsByItsPalette) {
  Build();
  ShowNormal(QSize(1100, 760));
  for (const model::ColourProfile profile :
       {model::ColourProfile::kProjector, model::ColourProfile::kStandard,
        model::ColourProfile::kProjector}) {
    form_->ApplyProfile(profile);
    Settle();
    EXPECT_EQ(form_->profile(), profile);
    for (const wd::Control& c : wd::kControls) {
      wd::ColourRole ground = c.background;
      if (ground == wd::ColourRole::kNone && c.kind == wd::Kind::kLabel)
        for (const wd::Control& parent : wd::kControls)
          if (parent.name == c.parent) ground = parent.background;
      if (ground == wd::ColourRole::kNone) continue;
      SCOPED_TRACE(testing::Message() << c.name << ", profile " << int(profile));
      QWidget* widget = Control(std::string(c.name).c_str());
      const QImage image = Grab(widget);
      const bool framed = qobject_cast<QLineEdit*>(widget) || qobject_cast<RaisedPanel*>(widget);
      const int inset = framed ? 3 : 0;
      EXPECT_EQ(Pixel(image, image.width() - 1 - inset, inset), wd::Colour(ground, profile).Hex());
      if (c.kind == wd::Kind::kLabel)
        EXPECT_TRUE(HasColour(image, wd::Colour(wd::ColourRole::kText, profile).Hex()));
    }
    EXPECT_EQ(form_->palette().color(QPalette::Window).rgb() & 0xffffff,
              wd::Colour(wd::ColourRole::kWindow, profile).Hex());
  }
}

TEST_F(ControlTableTest, StackingAtStartShowsOnlyTheInformationPage) {
  Build();
  ShowNormal(QSize(1100, 760));
  const QImage shot = Grab(form_.get());
  // A point of Image1 and of Panel1 lie under Panel2: the panel colour shows.
  EXPECT_EQ(Pixel(shot, 8 + 20, 8 + 15), kPanelGrey);
  EXPECT_EQ(Pixel(shot, 704 + 150, 8 + 15), kPanelGrey);
  EXPECT_EQ(Pixel(shot, 704 + 300, 8 + 190),
            Pixel(QImage(QStringLiteral(":/assets/info.bmp")), 704 + 300 - 16, 8 + 190 - 40));
  // Label3's band lies under Panel2 too (row 688 < 705).
  EXPECT_EQ(Pixel(shot, 8 + 600, 688 + 5), kPanelGrey);
  // Beyond the page the window's grey margin.
  EXPECT_EQ(Pixel(shot, 1050, 20), kFormGrey);
  EXPECT_EQ(Pixel(shot, 20, 740), kFormGrey);
  // The information picture from (16, 40) on the window.
  const QImage info =
      QImage(QStringLiteral(":/assets/info.bmp")).convertToFormat(QImage::Format_RGB32);
  for (const QPoint p : {QPoint(0, 0), QPoint(999, 569), QPoint(500, 300), QPoint(123, 45)})
    EXPECT_EQ(Pixel(shot, 16 + p.x(), 40 + p.y()), Pixel(info, p.x(), p.y()))
        << p.x() << "," << p.y();
}

TEST_F(ControlTableTest, ChartViewShowsChartAtOwnSizeAndPanel) {
  Build();
  ShowNormal(QSize(1100, 760));
  form_->Panel2->hide();
  Settle();
  const QImage shot = Grab(form_.get());
  const QImage chart =
      QImage(QStringLiteral(":/assets/chart.bmp")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(chart.size(), QSize(691, 678));
  // Before any redraw the paint box shows the chart as Image1 does.
  int differing = 0;
  for (int y = 0; y < 678; ++y)
    for (int x = 0; x < 691; ++x)
      if (Pixel(shot, 8 + x, 8 + y) != Pixel(chart, x, y)) ++differing;
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(Pixel(shot, 8 + 3, 688 + 1), kCreditGrey);
  EXPECT_EQ(Pixel(shot, 8 + 690, 688 + 12), kCreditGrey);
  EXPECT_EQ(Pixel(shot, 8 + 691, 688 + 6), kFormGrey) << "credit band is 691 px wide";
  EXPECT_EQ(Pixel(shot, 704 + 5, 8 + 5), kPanelGrey);
  EXPECT_EQ(form_->Edit1->text(), QString()) << "empty until the first redraw";
}

TEST_F(ControlTableTest, SliderSetUp) {
  Build();
  const PeriodScrollBar* bar = form_->ScrollBar1;
  EXPECT_EQ(bar->orientation(), Qt::Horizontal);
  EXPECT_EQ(bar->minimum(), 1003);
  EXPECT_EQ(bar->maximum(), 4003);
  EXPECT_EQ(bar->value(), 1003);
  EXPECT_EQ(bar->singleStep(), 1);
  EXPECT_EQ(bar->pageStep(), 10);
  EXPECT_EQ(form_->redraw_count(), 0) << "setting up the slider redraws nothing";
}

// Frames, read from the pixels the panels paint.
class FrameTest : public WindowTest {};

void ExpectRaisedEdge(const QImage& image, const QRect& r, QRgb top_left, QRgb bottom_right) {
  const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
  // Top row and left column, without the top-right and bottom-left corners.
  for (const QPoint p : {QPoint(l, t), QPoint((l + rt) / 2, t), QPoint(rt - 1, t),
                         QPoint(l, (t + b) / 2), QPoint(l, b - 1)})
    EXPECT_EQ(Pixel(image, p.x(), p.y()), top_left) << p.x() << "," << p.y();
  for (const QPoint p : {QPoint(rt, t), QPoint(rt, (t + b) / 2), QPoint(rt, b), QPoint(l, b),
                         QPoint((l + rt) / 2, b)})
    EXPECT_EQ(Pixel(image, p.x(), p.y()), bottom_right) << p.x() << "," << p.y();
}

TEST_F(FrameTest, PanelsRaisedAndSliderSunken) {
  Build();
  ShowNormal(QSize(1100, 760));
  form_->Panel2->hide();
  Settle();
  const QPalette& pal = form_->Panel1->palette();
  const QRgb light = pal.color(QPalette::Light).rgb() & 0xFFFFFF;
  const QRgb dark = pal.color(QPalette::Dark).rgb() & 0xFFFFFF;
  ASSERT_NE(light, dark);
  ASSERT_NE(light, kPanelGrey);
  ASSERT_NE(dark, kPanelGrey);

  const QImage panel1 = Grab(form_->Panel1);
  ExpectRaisedEdge(panel1, panel1.rect(), light, dark);
  EXPECT_EQ(Pixel(panel1, 1, 1), kPanelGrey) << "frame is one pixel";
  EXPECT_EQ(Pixel(panel1, 311, 199), kPanelGrey);
  // Just outside the slider (24, 148, 201 x 12): sunken.
  ExpectRaisedEdge(panel1, QRect(23, 147, 203, 14), dark, light);
  EXPECT_EQ(Pixel(panel1, 22, 150), kPanelGrey);
  EXPECT_EQ(Pixel(panel1, 226, 150), kPanelGrey);
  EXPECT_EQ(Pixel(panel1, 100, 146), kPanelGrey);
  EXPECT_EQ(Pixel(panel1, 100, 161), kPanelGrey);

  form_->Panel2->show();
  Settle();
  const QImage panel2 = Grab(form_->Panel2);
  ExpectRaisedEdge(panel2, panel2.rect(), light, dark);
  EXPECT_EQ(Pixel(panel2, 1, 1), kPanelGrey);
}

TEST_F(FrameTest, ValueBoxFlatWithThinBorderAndBlackBoldText) {
  Build();
  ShowNormal(QSize(1100, 760));
  const QRgb frame = form_->Edit1->palette().color(QPalette::Shadow).rgb() & 0xFFFFFF;
  ASSERT_NE(frame, kWhite);
  const QImage empty = Grab(form_->Edit1);
  ExpectRaisedEdge(empty, empty.rect(), frame, frame);
  // No second, 3-D line inside the border.
  for (const QPoint p :
       {QPoint(1, 1), QPoint(36, 1), QPoint(1, 11), QPoint(71, 20), QPoint(36, 20)})
    EXPECT_EQ(Pixel(empty, p.x(), p.y()), kWhite) << p.x() << "," << p.y();

  form_->Edit1->setText(QStringLiteral("1,003E-12"));
  Settle();
  const QImage filled = Grab(form_->Edit1);
  int black = 0;
  for (int y = 1; y < filled.height() - 1; ++y)
    for (int x = 1; x < filled.width() - 1; ++x)
      if (Pixel(filled, x, y) == 0x000000) ++black;
  // Bold 13 px digits: dozens of fully black pixels.
  EXPECT_GT(black, 40);
}

// The window itself.
class FormTest : public WindowTest {};

TEST_F(FormTest, CaptionStateBackgroundAndBounds) {
  Build();
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("Indirekter Nachweis von Gravitationswellen"));
  EXPECT_FALSE(form_->windowIcon().isNull());
  const Qt::WindowFlags flags = form_->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_EQ(form_->minimumSize(), QSize(0, 0)) << "sizeable";
  ShowMaximized();
  EXPECT_EQ(Form1, form_.get());
  EXPECT_TRUE(form_->windowState() & Qt::WindowMaximized);
  // Restored bounds, frame included (the offscreen screen draws no frame).
  EXPECT_EQ(form_->normalGeometry(), QRect(130, 251, 1102, 1000));
  // The grey margin left of and above the information page.
  const QImage shot = Grab(form_->viewport());
  EXPECT_EQ(Pixel(shot, 3, 3), kFormGrey);
  EXPECT_EQ(Pixel(shot, 3, shot.height() - 3), kFormGrey);
  EXPECT_EQ(Pixel(shot, shot.width() / 2, 3), kFormGrey);
}

TEST_F(FormTest, FirstRestoreFromMaximizedTakesTheRestoredBounds) {
  ShowMaximized();
  ASSERT_TRUE(form_->windowState() & Qt::WindowMaximized);
  form_->showNormal();
  Settle();
  EXPECT_EQ(form_->windowState(), Qt::WindowNoState);
  // Frame included.
  EXPECT_EQ(form_->frameGeometry(), QRect(130, 251, 1102, 1000));
  // Only once: bounds the user gives the window afterwards stay.
  form_->resize(800, 600);
  form_->move(40, 30);
  Settle();
  EXPECT_EQ(form_->pos(), QPoint(40, 30));
  EXPECT_EQ(form_->size(), QSize(800, 600));
  form_->showMaximized();
  Settle();
  form_->showNormal();
  Settle();
  EXPECT_EQ(form_->pos(), QPoint(40, 30));
  EXPECT_EQ(form_->size(), QSize(800, 600));
}

TEST_F(FormTest, AccessibleNamesAndSliderValueText) {
  Build();
  ShowNormal(QSize(1100, 760));
  for (QWidget* w :
       {static_cast<QWidget*>(form_->Button2), static_cast<QWidget*>(form_->Button3),
        static_cast<QWidget*>(form_->Button4), static_cast<QWidget*>(form_->ScrollBar1),
        static_cast<QWidget*>(form_->Edit1)}) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
    EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << w->objectName().toStdString();
  }
  // The slider's text is its value in words, as the value box shows it.
  QAccessibleTextInterface* slider =
      QAccessible::queryAccessibleInterface(form_->ScrollBar1)->textInterface();
  ASSERT_NE(slider, nullptr);
  EXPECT_TRUE(slider->text(0, -1).startsWith(QStringLiteral("1,003 mal 10 hoch minus 12")));
  form_->ScrollBar1->setValue(2423);
  EXPECT_TRUE(slider->text(0, -1).startsWith(QStringLiteral("2,423 mal 10 hoch minus 12")));
}

// Scroll bars of the window: a case per client size and view.
struct ScrollCase {
  const char* name;
  QSize client;
  bool info_page;
  bool horizontal;
  bool vertical;
};

class ScrollTest : public WindowTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollTest, BarsOnlyWhenTheVisibleControlsDoNotFit) {
  const ScrollCase& c = GetParam();
  Build();
  ShowNormal(c.client);
  if (!c.info_page) {
    form_->Panel2->hide();
    Settle();
  }
  const QSize extent = c.info_page ? QSize(1025, 705) : QSize(1017, 701);
  EXPECT_EQ(form_->ControlExtent(), extent);
  ASSERT_EQ(form_->size(), c.client);
  QScrollBar* h = form_->horizontalScrollBar();
  QScrollBar* v = form_->verticalScrollBar();
  EXPECT_EQ(h->isVisible(), c.horizontal);
  EXPECT_EQ(v->isVisible(), c.vertical);
  const QSize view = form_->viewport()->size();
  EXPECT_EQ(view.width(), c.client.width() - (c.vertical ? v->width() : 0));
  EXPECT_EQ(view.height(), c.client.height() - (c.horizontal ? h->height() : 0));
  if (c.horizontal) {
    EXPECT_EQ(h->maximum(), extent.width() - view.width());
    EXPECT_EQ(h->singleStep(), 8);
    EXPECT_EQ(h->pageStep(), view.width() * 9 / 10);
    // Scrolled to the end, the extent's right edge meets the view's.
    h->setValue(h->maximum());
    Settle();
    EXPECT_EQ(form_->client()->mapTo(form_->viewport(), QPoint(extent.width(), 0)).x(),
              view.width());
  }
  if (c.vertical) {
    EXPECT_EQ(v->maximum(), extent.height() - view.height());
    EXPECT_EQ(v->singleStep(), 8);
    EXPECT_EQ(v->pageStep(), view.height() * 9 / 10);
  }
  if (view.width() > extent.width()) {
    // Beyond the extent the window's grey reaches the view's right edge.
    const QImage shot = Grab(form_->viewport());
    EXPECT_EQ(Pixel(shot, shot.width() - 1, 30), kFormGrey);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ScrollTest,
    ::testing::Values(ScrollCase{"LargeInfo", {1400, 900}, true, false, false},
                      ScrollCase{"ExactInfo", {1025, 705}, true, false, false},
                      ScrollCase{"NarrowInfo", {1024, 900}, true, true, false},
                      ScrollCase{"OneShortInfo", {1024, 705}, true, true, true},
                      ScrollCase{"LowInfo", {1400, 704}, true, false, true},
                      ScrollCase{"SmallInfo", {600, 400}, true, true, true},
                      ScrollCase{"ChartFits", {1020, 703}, false, false, false},
                      ScrollCase{"ExactChart", {1017, 701}, false, false, false},
                      ScrollCase{"NarrowChart", {1016, 900}, false, true, false},
                      ScrollCase{"SmallChart", {700, 500}, false, true, true}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

TEST_F(FormTest, NeitherWheelNorKeysScrollTheWindow) {
  Build();
  ShowNormal(QSize(600, 400));
  form_->setFocus();
  Settle();
  QScrollBar* h = form_->horizontalScrollBar();
  QScrollBar* v = form_->verticalScrollBar();
  ASSERT_TRUE(v->isVisible());
  for (QWidget* target : {static_cast<QWidget*>(form_->Image2), form_->client(),
                          static_cast<QWidget*>(v), static_cast<QWidget*>(h)}) {
    const QPoint at(target->width() / 2, target->height() / 2);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    QWheelEvent sideways(at, target->mapToGlobal(at), QPoint(), QPoint(-120, 0), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &sideways);
  }
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Right, Qt::Key_End})
    QTest::keyClick(form_.get(), key);
  Settle();
  EXPECT_EQ(h->value(), 0);
  EXPECT_EQ(v->value(), 0);
  // The bars themselves still scroll.
  QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, QPoint(v->width() / 2, v->height() - 3));
  EXPECT_EQ(v->value(), 8);
}

}  // namespace
