// The native side of the browser edition's build and tests:
//   web_tool points                  every slider position's value texts
//                                    and curve points, by the native model
//   web_tool device RATIO POSITION [PROFILE]
//                                    the chart view's canvas at RATIO as the
//                                    desktop composes it (POSITION 0: no
//                                    curve yet) in the colour profile
//                                    PROFILE (standard when not given), raw
//                                    RGBA after "W H\n"
//   web_tool palette-css             the palettes as CSS custom properties
//   web_tool residuals RATIO POSITION [X Y]  the fit display's residual
//                                    view at RATIO, at device pixels, placed
//                                    at the window's place or at (X, Y)
//   web_tool png NAME FILE           a picture the program carries, as PNG
//   web_tool info-html [LANGUAGE]    the information page as HTML, its
//                                    formulas in MathML, in LANGUAGE's words
//                                    (German without one)
//   web_tool info-json [LANGUAGE]    the information page's plain text, for
//                                    the page's tests
//   web_tool chart-html [LANGUAGE]   the chart's description for screen
//                                    readers, as HTML text, in LANGUAGE's
//                                    words (German without one)
//   web_tool languages               the languages that have a catalogue,
//                                    German first, one a line
//   web_tool page-texts LANGUAGE KEY...
//                                    the page's texts in LANGUAGE as JSON:
//                                    each KEY's catalogue text, the
//                                    information page's HTML and the chart's
//                                    description
//   web_tool page-controls           the page's controls from the window
//                                    description, as JSON: name, parent and
//                                    markup of each, in creation order
//   web_tool page-geometry-css       their places, sizes, fonts and colour
//                                    roles, and the window's sizes, as CSS
//   web_tool page-window-json        the sizes the page's script needs
//   web_tool page-native             those sizes, the placed controls'
//                                    rectangles and the palettes, for the
//                                    module's test
// Pictures come from the program's own resources, so the page shows the
// very bytes the desktop program shows.
#include "assets.h"
#include "bridge.h"
#include "chart_buffer.h"
#include "curve_model.h"
#include "device_picture.h"
#include "chart_points.h"
#include "fit_deviation.h"
#include "fit_display.h"
#include "residual_picture.h"
#include "page_layout.h"
#include "window_description.h"
#include "chart_description.h"
#include "catalogue.h"
#include "info_text.h"
#include "plot_parabola.h"
#include "value_text.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The window's client area, from its corner to the chart's far corner.
constexpr int kChartLeft = 8;
constexpr int kChartTop = 8;
constexpr QRgb kWindowColor = qRgb(85, 85, 85);
constexpr QRgb WindowColor(model::ColourProfile profile) {
  return 0xff000000u |
         window_description::Colour(window_description::ColourRole::kWindow, profile).Hex();
}
// The module composes the same surface: margin, corner and colour.
static_assert(kChartLeft == web::kChartLeft && kChartTop == web::kChartTop,
              "the chart's corner differs from the module's");
static_assert(web::Rgba(qRed(kWindowColor), qGreen(kWindowColor), qBlue(kWindowColor)) ==
                  web::kWindowColor,
              "the window's colour differs from the module's");

int Points() {
  std::string line;
  for (int p = model::kMinPosition; p <= model::kMaxPosition; ++p) {
    const double pdot = model::Pdot(p);
    line =
        std::to_string(p) + ' ' + model::ValueText(pdot, ",") + ' ' + model::ValueText(pdot, ".");
    const std::vector<model::CurvePoint> points = model::CurvePoints(p);
    line += ' ' + std::to_string(points.size());
    for (const model::CurvePoint& c : points)
      line +=
          ' ' + std::to_string(c.x) + ',' + std::to_string(c.y) + ',' + std::to_string(c.sample);
    std::cout << line << '\n';
  }
  return std::cout.good() ? 0 : 1;
}

int Device(double ratio, int position, model::ColourProfile profile) {
  const QImage chart(QString::fromLatin1(assets::kChartPicture));
  if (chart.isNull()) return 1;
  // The window's surface at logical pixels: margin, Image1, PaintBox1.
  QImage surface(kChartLeft + chart.width(), kChartTop + chart.height(), QImage::Format_RGB32);
  surface.fill(WindowColor(profile));
  {
    QPainter painter(&surface);
    painter.drawImage(kChartLeft, kChartTop, chart);
    if (position != 0) {
      overlay::ChartBuffer buffer(QSize(overlay::kBufferWidth, overlay::kBufferHeight));
      buffer.CopyChart(chart);
      overlay::ComposeParabola(buffer, position, QStringLiteral(","), profile);
      painter.drawImage(kChartLeft, kChartTop, buffer.image());
    }
  }
  const overlay::PixelRows rows{reinterpret_cast<const std::uint32_t*>(surface.constBits()),
                                surface.width(), surface.height(), surface.bytesPerLine() / 4};
  const overlay::DeviceRect rect =
      overlay::DevicePixelsOf(0, 0, surface.width(), surface.height(), ratio);
  QImage device(rect.right, rect.bottom, QImage::Format_RGB32);
  overlay::ToDevicePixels(rows, 0, 0, ratio, rect, reinterpret_cast<std::uint32_t*>(device.bits()),
                          device.bytesPerLine() / 4);
  const QImage rgba = device.convertToFormat(QImage::Format_RGBA8888);
  std::printf("%d %d\n", rgba.width(), rgba.height());
  for (int y = 0; y < rgba.height(); ++y)
    std::fwrite(rgba.constScanLine(y), 4, std::size_t(rgba.width()), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// The fit display's residual view at RATIO as the desktop draws it (a
// QImage of Image3's size), placed at logical (x, y) (the window's place by
// default), laid out at device pixels: "LEFT TOP W H RMS\n", then raw RGBA;
// LEFT and TOP are the view's first device pixels.
int Residuals(double ratio, int position, int x, int y) {
  const auto view = window_description::FindFit("Image3").rect;
  QImage picture(view.width, view.height, QImage::Format_RGB32);
  const std::vector<model::MeasuredPoint> points = model::ChartMeasuredPoints();
  overlay::DrawResiduals(
      model::Residuals(position, points),
      {reinterpret_cast<std::uint32_t*>(picture.bits()), picture.bytesPerLine() / 4},
      picture.width(), picture.height(), {qRgb(255, 255, 255), kWindowColor, qRgb(0, 0, 255)});
  const overlay::PixelRows rows{reinterpret_cast<const std::uint32_t*>(picture.constBits()),
                                picture.width(), picture.height(), picture.bytesPerLine() / 4};
  const overlay::DeviceRect rect = overlay::DevicePixelsOf(x, y, view.width, view.height, ratio);
  QImage device(rect.right - rect.left, rect.bottom - rect.top, QImage::Format_RGB32);
  overlay::ToDevicePixels(rows, x, y, ratio, rect, reinterpret_cast<std::uint32_t*>(device.bits()),
                          device.bytesPerLine() / 4);
  const QImage rgba = device.convertToFormat(QImage::Format_RGBA8888);
  // The deviation with a full stop, as the tests read it, whatever the
  // locale the application object has set for the C library.
  char rms[40];
  const std::to_chars_result printed =
      std::to_chars(rms, rms + sizeof rms, model::Deviation(position, points).rms);
  std::printf("%d %d %d %d %.*s\n", rect.left, rect.top, rgba.width(), rgba.height(),
              int(printed.ptr - rms), rms);
  for (int row = 0; row < rgba.height(); ++row)
    std::fwrite(rgba.constScanLine(row), 4, std::size_t(rgba.width()), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// A ratio given on the command line, read with a full stop: the application
// object has by then set the C library to the user's locale, where atof
// would stop at the point under a German one. Zero for what is no number.
double Ratio(const char* text) {
  double ratio = 0;
  const char* end = text + std::strlen(text);
  const std::from_chars_result read = std::from_chars(text, end, ratio);
  return read.ec == std::errc() && read.ptr == end ? ratio : 0;
}

int Png(const std::string& name, const char* file) {
  const char* path = name == "chart"  ? assets::kChartPicture
                     : name == "info" ? assets::kInfoPicture
                     : name == "icon" ? assets::kIcon
                                      : nullptr;
  if (path == nullptr) return 2;
  const QImage picture(QString::fromLatin1(path));
  if (picture.isNull()) return 1;
  // Untagged grey or RGB, so browsers take the bytes as they are; the two
  // pages are grey only, which keeps the single file small. Quality 0 is
  // the strongest compression.
  const QImage::Format format =
      picture.allGray() ? QImage::Format_Grayscale8 : QImage::Format_RGB888;
  return picture.convertToFormat(format).save(file, "PNG", 0) ? 0 : 1;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// --- The information page as HTML with MathML -----------------------------------

// `text` for HTML, each hyphenation point a soft hyphen: the browser breaks
// words where the picture may, and nowhere else.
std::string Prose(const std::string& text) {
  std::string out;
  for (const char c : Escaped(text)) {
    if (c == info_text::kHyphenationPoint)
      out += "&shy;";
    else
      out += c;
  }
  return out;
}

bool IsNumber(const std::string& symbol) {
  return !symbol.empty() && symbol.find_first_not_of("0123456789,") == std::string::npos;
}

// A letter, word or number of a formula. Every letter is set as the page
// sets it, upright or in italics (a quantity) by the page's style, in the
// picture's serif rather than in a math font's own letters, which engines
// would otherwise substitute for a single letter.
std::string Token(const std::string& symbol, bool italic) {
  if (IsNumber(symbol)) return "<mn>" + Escaped(symbol) + "</mn>";
  return std::string("<mi mathvariant=\"normal\"") + (italic ? " class=\"italic\"" : "") + ">" +
         Escaped(symbol) + "</mi>";
}

std::string MathMl(const info_text::Math& math) {
  using Kind = info_text::Math::Kind;
  switch (math.kind) {
    case Kind::Upright:
      return Token(math.symbol, false);
    case Kind::Italic:
      return Token(math.symbol, true);
    case Kind::Dotted:
      // Ṫ as one letter (U+1E6A, which the page's serif is given by
      // assemble.py): WebKit sets a MathML accent a line above its letter.
      // Any other letter: U+02D9, the dot above, as an accent over it.
      if (math.symbol == "T") return Token("\u1e6a", true);
      return "<mover accent=\"true\">" + Token(math.symbol, true) + "<mo>\u02d9</mo></mover>";
    case Kind::Op:
      return "<mo>" + Escaped(math.symbol) + "</mo>";
    case Kind::Row: {
      std::string row = "<mrow>";
      for (const info_text::Math& part : math.parts) row += MathMl(part);
      return row + "</mrow>";
    }
    case Kind::Sub:
      return "<msub>" + MathMl(math.parts[0]) + Token(math.symbol, false) + "</msub>";
    case Kind::Sup:
      return "<msup>" + MathMl(math.parts[0]) + Token(math.symbol, false) + "</msup>";
    case Kind::Frac:
      return "<mfrac>" + MathMl(math.parts[0]) + MathMl(math.parts[1]) + "</mfrac>";
  }
  return {};
}

// A formula in MathML, which screen readers read themselves; the words the
// window speaks in the page's language stay with it as its alternative text.
std::string Formula(const info_text::Formula& formula, bool display) {
  // Fractions within a line at the size of the text, as the picture sets them.
  return std::string("<math") + (display ? " display=\"block\"" : " displaystyle=\"true\"") +
         " alttext=\"" + Escaped(formula.spoken) + "\">" + MathMl(formula.drawn) + "</math>";
}

// The page as the picture sets it: the heading, the subtitle, and the
// paragraphs with their formulas, inline or on a line of their own.
void WriteInfoHtml(const std::string& language, std::ostream& out) {
  const info_text::Page& page = info_text::InfoPage(language);
  out << "<h1 id=\"info-heading\">" << Prose(page.heading) << "</h1>\n"
      << "<p class=\"subtitle\">" << Prose(page.subtitle) << "</p>\n"
      << "<div class=\"columns\">\n";
  for (const info_text::Paragraph& paragraph : page.paragraphs) {
    out << (paragraph.blankBefore ? "<p class=\"after-blank\">" : "<p>");
    for (const info_text::Piece& piece : paragraph.pieces) {
      if (piece.kind == info_text::Piece::Kind::Text)
        out << Prose(piece.text);
      else
        out << Formula(piece.formula, piece.kind == info_text::Piece::Kind::Display);
    }
    out << "</p>\n";
  }
  out << "</div>\n";
}

int InfoHtml(const std::string& language) {
  WriteInfoHtml(language, std::cout);
  return std::cout.good() ? 0 : 1;
}

std::string Json(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

// What the page's tests read the page against, straight from info_text:
// the heading, and each paragraph's running text without hyphenation marks,
// piece by piece, with its count of formulas.
int InfoJson(const std::string& language) {
  const info_text::Page& page = info_text::InfoPage(language);
  std::cout << "{\"heading\": " << Json(info_text::Plain(page.heading))
            << ", \"subtitle\": " << Json(info_text::Plain(page.subtitle)) << ", \"paragraphs\": [";
  const char* separator = "";
  for (const info_text::Paragraph& paragraph : page.paragraphs) {
    std::cout << separator << "{\"texts\": [";
    separator = ", ";
    const char* between = "";
    int formulas = 0;
    for (const info_text::Piece& piece : paragraph.pieces) {
      if (piece.kind != info_text::Piece::Kind::Text) {
        ++formulas;
        continue;
      }
      std::cout << between << Json(info_text::Plain(piece.text));
      between = ", ";
    }
    std::cout << "], \"formulas\": " << formulas << "}";
  }
  std::cout << "]}\n";
  return std::cout.good() ? 0 : 1;
}

// The chart in words, as the window's screen-reader text has it.
int ChartHtml(const std::string& language) {
  std::cout << Escaped(chart_description::ChartDescription(language));
  return std::cout.good() ? 0 : 1;
}

// `text` as a JSON string that may stand inside a <script> element: control
// characters escaped, and '<' too, so that no "</script>" ends it early.
std::string JsonInScript(const std::string& text) {
  std::string out = "\"";
  char escaped[8];
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || c == '<') {
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + '"';
}

// A caption without the spaces after its text, which would widen a box.
std::string WithoutTrailingSpaces(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The texts the page shows in `language`, for the page's own runtime: each
// of `keys` as its catalogue has it (the end's blanks, which the window's
// labels carry, left off), the information page and the chart's description.
// A key the language's catalogue lacks is an error: the page would fall back
// to German unseen.
int PageTexts(const std::string& language, const std::vector<std::string>& keys) {
  const std::vector<std::string_view> known = catalogue::Keys(language);
  std::string out = "{\"language\": " + JsonInScript(language) + ", \"texts\": {";
  const char* separator = "";
  for (const std::string& key : keys) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      std::cerr << "web_tool: the catalogue \"" << language << "\" has no key \"" << key << "\"\n";
      return 2;
    }
    const std::string text = WithoutTrailingSpaces(std::string(catalogue::Text(language, key)));
    out += separator + JsonInScript(key) + ": " + JsonInScript(text);
    separator = ", ";
  }
  std::ostringstream info;
  WriteInfoHtml(language, info);
  out += "}, \"info\": " + JsonInScript(info.str()) +
         ", \"chart\": " + JsonInScript(chart_description::ChartDescription(language)) + "}\n";
  std::cout << out;
  return std::cout.good() ? 0 : 1;
}

// The palettes for the page's style sheet, as custom properties
// --colour-ROLE, with --colour-profile naming the palette in force: the
// standard one, the projector's where the root element asks for it
// (data-profile="projector") or the reader asks for more contrast, and under
// forced colours, where the system colours the controls and the canvas
// keeps the projector's stronger curve.
std::string Properties(const window_description::Palette& palette) {
  std::string out = "--colour-profile: " + std::string(palette.name) + ";";
  char hex[8];
  for (const window_description::ColourEntry& entry : palette.colours) {
    std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(entry.colour.Hex()));
    out += " --colour-" + std::string(entry.name) + ": " + hex + ";";
  }
  return out;
}

int PaletteCss() {
  const std::string standard = Properties(window_description::kStandardPalette);
  const std::string projector = Properties(window_description::kProjectorPalette);
  std::cout << "/* The palettes of assets/palettes/, written by web_tool. */\n"
            << ":root { " << standard << " }\n"
            << ":root[data-profile=\"projector\"] { " << projector << " }\n"
            << "@media (prefers-contrast: more) { :root { " << projector << " } }\n"
            << "@media (forced-colors: active) { :root { " << projector << " } }\n";
  return std::cout.good() ? 0 : 1;
}

// --- The page's controls, from the window description ----------------------

using window_description::Control;
using window_description::Kind;

// What the page adds to a control beyond its kind: its element where the
// kind's own does not fit, attributes of its behaviour, and the catalogue
// keys of its accessible name (aria-label) and of its help (title).
struct PageElement {
  std::string_view name;
  std::string_view tag;  // empty: the kind's
  std::string_view attributes;
  std::string_view label;
  std::string_view title;
};

// The chart view's controls are inert while the information page covers
// them (app.js). A paint box has no element: it paints on the canvas of
// the picture beneath it. The information page's picture is set as text.
constexpr PageElement kPageElements[] = {
    {"Image1", "", "inert role=\"img\" aria-describedby=\"chart-description\"", "Image1.name", ""},
    {"PaintBox1", "", "", "", ""},
    {"Label3", "", "lang=\"en\" inert", "", ""},
    {"Panel1", "", "inert", "", ""},
    {"Label1", "", "lang=\"en\"", "", ""},
    {"Label2", "", "", "", ""},
    {"Button2", "", "", "", "Button2.description"},
    {"Button3", "", "", "", "Button3.description"},
    {"ScrollBar1", "", "aria-describedby=\"slider-description\"", "ScrollBar1.name", ""},
    {"Edit1", "", "readonly spellcheck=\"false\" autocomplete=\"off\"", "Edit1.name",
     "Edit1.description"},
    {"Panel2", "section", "", "Panel2.name", ""},
    {"Image2", "div", "", "", ""},
    {"Label4", "", "", "", ""},
    {"Button4", "", "", "", "Button4.description"},
    {"Label5", "", "aria-hidden=\"true\"", "", ""},
    {"Label6", "", "aria-live=\"off\"", "fit.deviation_name", ""},
    {"Label7", "", "inert", "", ""},
    {"Image3", "", "inert role=\"img\" aria-describedby=\"residual-description\"",
     "fit.residuals_name", ""},
};

// Every control of the description has its element, and every element its
// control, in the same order.
consteval bool SameControls() {
  constexpr std::size_t count =
      window_description::kControls.size() + window_description::kFitControls.size();
  if (std::size(kPageElements) != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const Control& control =
        i < window_description::kControls.size()
            ? window_description::kControls[i]
            : window_description::kFitControls[i - window_description::kControls.size()];
    if (kPageElements[i].name != control.name) return false;
  }
  return true;
}
static_assert(SameControls(), "the page's elements are not the window description's controls");

std::string German(std::string_view key) {
  return std::string(catalogue::Text(catalogue::kDefaultLanguage, key));
}

// A text of the catalogue as an attribute, with the key it came from, so
// that the page can put in another language's.
std::string TextAttribute(std::string_view attribute, std::string_view data, std::string_view key) {
  if (key.empty()) return {};
  return " " + std::string(attribute) + "=\"" + Escaped(German(key)) + "\" data-" +
         std::string(data) + "=\"" + std::string(key) + "\"";
}

std::string Tag(const Control& control, const PageElement& element) {
  if (!element.tag.empty()) return std::string(element.tag);
  switch (control.kind) {
    case Kind::kPicture:
      return "canvas";
    case Kind::kPaintBox:
      return "";
    case Kind::kLabel:
      // A label without a caption shows a value the program writes.
      return control.text.empty() ? "output" : "div";
    case Kind::kPanel:
      return "div";
    case Kind::kButton:
      return "button";
    case Kind::kScrollBar:
    case Kind::kEdit:
      return "input";
  }
  return "";
}

// A label as wide as its box (one with a ground of its own) draws nothing
// of the spaces after its text; the page leaves them out rather than lay
// them out past the box, where they would move the box's edge by a device
// pixel at some fits.
bool FixedWidth(const Control& control) {
  return control.kind == Kind::kLabel &&
         control.background != window_description::ColourRole::kNone && control.rect.width > 0;
}

std::string Caption(const Control& control) {
  const std::string caption = German(control.text);
  return FixedWidth(control) ? WithoutTrailingSpaces(caption) : caption;
}

// The element of `control`: its opening (with its caption) and its closing,
// between which the page's template puts what belongs inside.
struct Markup {
  std::string open, close;
};

Markup ControlMarkup(const Control& control, const PageElement& element, bool fit) {
  const std::string tag = Tag(control, element);
  if (tag.empty()) return {};
  std::string classes = control.kind == Kind::kLabel   ? "label"
                        : control.kind == Kind::kPanel ? "panel"
                                                       : "";
  if (fit) classes += classes.empty() ? "fit-display" : " fit-display";
  std::string attributes = " id=\"" + std::string(control.name) + "\"";
  if (!classes.empty()) attributes += " class=\"" + classes + "\"";
  if (control.kind == Kind::kButton) attributes += " type=\"button\"";
  if (control.kind == Kind::kEdit) attributes += " type=\"text\"";
  if (control.kind == Kind::kScrollBar)
    attributes += " type=\"range\" min=\"" + std::to_string(model::kMinPosition) + "\" max=\"" +
                  std::to_string(model::kMaxPosition) + "\" step=\"" +
                  std::to_string(window_description::kSliderSmallChange) + "\" value=\"" +
                  std::to_string(model::kMinPosition) + "\"";
  if (!element.attributes.empty()) attributes += " " + std::string(element.attributes);
  if (fit) attributes += " hidden";
  attributes += TextAttribute("aria-label", "label", element.label);
  attributes += TextAttribute("title", "title", element.title);
  if (!control.text.empty()) attributes += " data-text=\"" + std::string(control.text) + "\"";
  Markup markup;
  if (tag == "input") {
    markup.open = "<input" + attributes + ">";
  } else {
    markup.open = "<" + tag + attributes + ">";
    if (!control.text.empty()) markup.open += Escaped(Caption(control));
    markup.close = "</" + tag + ">";
  }
  // The drawn scroll bar takes the mouse and the finger; the range input
  // inside it takes the focus, the keys and a screen reader's steps.
  if (control.kind == Kind::kScrollBar) {
    markup.open = "<div id=\"" + std::string(control.name) + "Picture\">" + markup.open;
    markup.close = "</div>";
  }
  return markup;
}

// The controls for the page's template, in creation order, as JSON: each
// one's name, parent and markup.
// Each control of the description with its element, in creation order:
// the fit display's controls last, marked as such.
template <typename Visit>
void EachPageControl(Visit visit) {
  std::size_t i = 0;
  for (const Control& control : window_description::kControls)
    visit(control, kPageElements[i++], false);
  for (const Control& control : window_description::kFitControls)
    visit(control, kPageElements[i++], true);
}

int PageControls() {
  std::cout << "[";
  bool first = true;
  EachPageControl([&](const Control& control, const PageElement& element, bool fit) {
    const Markup markup = ControlMarkup(control, element, fit);
    std::cout << (first ? "" : ",\n ") << "{\"name\": " << Json(std::string(control.name))
              << ", \"parent\": " << Json(std::string(control.parent))
              << ", \"open\": " << Json(markup.open) << ", \"close\": " << Json(markup.close)
              << "}";
    first = false;
  });
  std::cout << "]\n";
  return std::cout.good() ? 0 : 1;
}

// The page draws a panel's frame one pixel wide; CSS places a panel's
// children inside it, the desktop from its outer corner.
constexpr int kPanelFrame = 1;

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

std::string ColourProperty(window_description::ColourRole role) {
  for (const window_description::ColourEntry& entry : window_description::kStandardPalette.colours)
    if (entry.role == role) return "var(--colour-" + std::string(entry.name) + ")";
  return {};
}

bool IsPanel(std::string_view name) {
  for (const Control& control : window_description::kControls)
    if (control.name == name) return control.kind == Kind::kPanel;
  return false;
}

// One control's rule: its place from its parent's corner, its size, font
// and colour role. Canvases are placed by app.js at device pixels.
std::string ControlRule(const Control& control, const PageElement& element) {
  const std::string tag = Tag(control, element);
  if (tag.empty() || tag == "canvas") {
    if (control.background == window_description::ColourRole::kNone || tag.empty()) return {};
    return "#" + std::string(control.name) +
           " { background: " + ColourProperty(control.background) + "; }\n";
  }
  const int inset = IsPanel(control.parent) ? kPanelFrame : 0;
  const window_description::Rect& r = control.rect;
  const window_description::Font font =
      control.font.pixels > 0 ? control.font : window_description::kWindowFont;
  std::string rule = "left: " + Px(r.left - inset) + "; top: " + Px(r.top - inset) + ";";
  switch (control.kind) {
    case Kind::kLabel:
      // A label's box grows with its text (WCAG's text spacing); only a
      // label with a ground of its own is as wide as its box.
      if (FixedWidth(control)) rule += " width: " + Px(r.width) + ";";
      rule += " font-size: " + Px(font.pixels) + "; line-height: " + Px(r.height) +
              "; min-height: " + Px(r.height) + ";";
      if (font.bold) rule += " font-weight: bold;";
      break;
    case Kind::kButton:
    case Kind::kEdit:
      rule += " width: " + Px(r.width) + "; height: " + Px(r.height) +
              "; --box-width: " + Px(r.width) + "; font: " + (font.bold ? "bold " : "") +
              Px(font.pixels) + " var(--control-face);";
      break;
    case Kind::kScrollBar:
      rule += " width: " + Px(r.width) + "; height: " + Px(r.height) +
              "; --arrow: " + Px(page_layout::kSizes.arrow) + ";";
      break;
    default:
      rule += " width: " + Px(r.width) + "; height: " + Px(r.height) + ";";
  }
  if (control.background != window_description::ColourRole::kNone)
    rule += " background: " + ColourProperty(control.background) + ";";
  const std::string selector =
      std::string(control.name) + (control.kind == Kind::kScrollBar ? "Picture" : "");
  return "#" + selector + " { " + rule + " }\n";
}

int PageGeometryCss() {
  const page_layout::Sizes& s = page_layout::kSizes;
  std::cout << "/* The controls of the window description, written by web_tool: place, size,\n"
               "   font and colour role of each, and the window's sizes. */\n"
            << ":root { --form-width: " << Px(s.form_width)
            << "; --form-height: " << Px(s.form_height)
            << "; --chart-view-width: " << Px(s.chart_view_width)
            << "; --chart-view-height: " << Px(s.chart_view_height)
            << "; --panel-frame: " << Px(kPanelFrame)
            << "; --stacked-fit-caption-top: " << Px(s.stacked_fit_caption_top) << "; }\n";
  EachPageControl([](const Control& control, const PageElement& element, bool) {
    std::cout << ControlRule(control, element);
  });
  return std::cout.good() ? 0 : 1;
}

// The sizes the page's script needs before the module starts, as JSON.
int PageWindowJson() {
  const page_layout::Sizes& s = page_layout::kSizes;
  const window_description::Rect& v = s.fit_view;
  std::cout << "{\"formWidth\": " << s.form_width << ", \"formHeight\": " << s.form_height
            << ", \"chartColumn\": " << s.chart_column << ", \"chartBottom\": " << s.chart_bottom
            << ", \"margin\": " << s.margin << ", \"panelWidth\": " << s.panel_width
            << ", \"panelHeight\": " << s.panel_height << ", \"arrow\": " << s.arrow
            << ", \"fitView\": {\"left\": " << v.left << ", \"top\": " << v.top
            << ", \"width\": " << v.width << ", \"height\": " << v.height
            << "}, \"stackedFitTop\": " << s.stacked_fit_top << "}\n";
  return std::cout.good() ? 0 : 1;
}

// What the module reports of the description, for its test: the sizes as
// above, each placed control's rectangle, and each palette's colours.
int PageNative() {
  std::cout << "{\"window\": ";
  PageWindowJson();
  std::cout << ", \"rects\": {";
  const char* separator = "";
  for (std::string_view name : page_layout::kPlaced) {
    const window_description::Rect r = page_layout::ControlOf(name).rect;
    std::cout << separator << Json(std::string(name)) << ": [" << r.left << ", " << r.top << ", "
              << r.width << ", " << r.height << "]";
    separator = ", ";
  }
  std::cout << "}, \"palettes\": {";
  separator = "";
  for (const window_description::Palette* palette : window_description::kPalettes) {
    std::cout << separator << Json(std::string(palette->name)) << ": {";
    separator = ", ";
    const char* between = "";
    for (const window_description::ColourEntry& entry : palette->colours) {
      std::cout << between << Json(std::string(entry.name)) << ": " << entry.colour.Hex();
      between = ", ";
    }
    std::cout << "}";
  }
  std::cout << "}}\n";
  return std::cout.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  assets::InitResources();
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "points" && argc == 2) return Points();
  // The information page, the chart's description and the page's texts in a
  // language that has a catalogue; German where none is named.
  const bool with_language = command == "info-html" || command == "info-json" ||
                             command == "chart-html" || command == "page-texts";
  const std::string language =
      argc > 2 ? argv[2] : std::string(with_language ? catalogue::kDefaultLanguage : "");
  if (with_language && !catalogue::Has(language)) {
    std::cerr << "web_tool: no catalogue for the language \"" << language << "\"\n";
    return 2;
  }
  if (command == "info-html" && argc <= 3) return InfoHtml(language);
  if (command == "info-json" && argc <= 3) return InfoJson(language);
  if (command == "chart-html" && argc <= 3) return ChartHtml(language);
  if (command == "page-texts" && argc >= 3)
    return PageTexts(language, std::vector<std::string>(argv + 3, argv + argc));
  if (command == "languages" && argc == 2) {
    for (const std::string_view name : catalogue::Languages()) std::cout << name << '\n';
    return std::cout.good() ? 0 : 1;
  }
  if (command == "palette-css" && argc == 2) return PaletteCss();
  if (command == "page-controls" && argc == 2) return PageControls();
  if (command == "page-geometry-css" && argc == 2) return PageGeometryCss();
  if (command == "page-window-json" && argc == 2) return PageWindowJson();
  if (command == "page-native" && argc == 2) return PageNative();
  if (command == "device" && (argc == 4 || argc == 5)) {
    const std::string profile = argc == 5 ? argv[4] : "standard";
    if (profile != "standard" && profile != "projector") return 2;
    QGuiApplication app(argc, argv);
    return Device(Ratio(argv[2]), std::atoi(argv[3]),
                  profile == "projector" ? model::ColourProfile::kProjector
                                         : model::ColourProfile::kStandard);
  }
  if (command == "residuals" && (argc == 4 || argc == 6)) {
    QGuiApplication app(argc, argv);
    const auto view = window_description::FindFit("Image3").rect;
    return Residuals(Ratio(argv[2]), std::atoi(argv[3]), argc == 6 ? std::atoi(argv[4]) : view.left,
                     argc == 6 ? std::atoi(argv[5]) : view.top);
  }
  if (command == "png" && argc == 4) {
    QGuiApplication app(argc, argv);
    return Png(argv[2], argv[3]);
  }
  std::cerr
      << "usage: web_tool points | device RATIO POSITION [standard|projector] | "
         "residuals RATIO POSITION [X Y] | png chart|info|icon FILE | info-html [LANGUAGE] | "
         "info-json [LANGUAGE] | chart-html [LANGUAGE] | palette-css | languages | "
         "page-texts LANGUAGE KEY... | page-controls | page-geometry-css | page-window-json | "
         "page-native\n";
  return 2;
}
