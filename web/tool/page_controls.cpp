#include "page_controls.h"

#include <cstdio>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "curve_model.h"
#include "markup.h"
#include "page_layout.h"
#include "presets.h"
#include "window_description.h"

namespace page {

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

// A control's page element names the texts it carries by the control's own
// keys: an aria-label needs an accessible name, a title a description from
// the catalogue.
consteval bool PageTextsHaveKeys() {
  for (const auto& controls : {std::span<const Control>(window_description::kControls),
                               std::span<const Control>(window_description::kFitControls),
                               std::span<const Control>(window_description::kAnswerControls),
                               std::span<const Control>(window_description::kPageOnlyControls)})
    for (const Control& control : controls) {
      if (control.page.labelled && control.accessible_name.empty()) return false;
      if (control.page.titled &&
          (control.description.empty() || control.description == window_description::kWritten))
        return false;
    }
  return true;
}
static_assert(PageTextsHaveKeys(), "a page element carries a text its control has no key for");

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

std::string Tag(const Control& control) {
  if (!control.page.tag.empty()) return std::string(control.page.tag);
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

// Controls the page hides until a preset asks for them: the fit display's,
// and the check's with the answer hidden.
enum class Shown { kAlways, kFit, kAnswer };

Markup ControlMarkup(const Control& control, Shown shown) {
  const bool until_preset = shown != Shown::kAlways;
  const window_description::PageElement& element = control.page;
  const std::string tag = Tag(control);
  if (tag.empty()) return {};
  std::string classes = control.kind == Kind::kLabel   ? "label"
                        : control.kind == Kind::kPanel ? "panel"
                                                       : "";
  if (until_preset) {
    const char* part = shown == Shown::kFit ? "fit-display" : "answer-check";
    classes += classes.empty() ? std::string(part) : " " + std::string(part);
  }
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
  if (until_preset) attributes += " hidden";
  attributes +=
      TextAttribute("aria-label", "label", element.labelled ? control.accessible_name : "");
  attributes += TextAttribute("title", "title", element.titled ? control.description : "");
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

// Each control of the description, in creation order: the fit display's
// and the check's controls after the window's, marked as such, and the
// page's own last.
template <typename Visit>
void EachPageControl(Visit visit) {
  for (const Control& control : window_description::kControls) visit(control, Shown::kAlways);
  for (const Control& control : window_description::kFitControls) visit(control, Shown::kFit);
  for (const Control& control : window_description::kAnswerControls) visit(control, Shown::kAnswer);
  for (const Control& control : window_description::kPageOnlyControls)
    visit(control, Shown::kAlways);
}

int PageControls() {
  std::cout << "[";
  bool first = true;
  EachPageControl([&](const Control& control, Shown shown) {
    const Markup markup = ControlMarkup(control, shown);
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
std::string ControlRule(const Control& control) {
  const std::string tag = Tag(control);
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
  EachPageControl([](const Control& control, Shown) { std::cout << ControlRule(control); });
  // The notes on presets under the window, at the description's distance
  // from its foot and from its left (and as far from its right).
  const window_description::Rect& notes = window_description::kPresetNotes;
  std::cout << "#preset-notes { margin: " << Px(notes.top - s.form_height) << " " << Px(notes.left)
            << "; font-size: " << Px(window_description::kPresetNotesFont.pixels) << "; }\n";
  return std::cout.good() ? 0 : 1;
}

// The sizes the page's script needs before the module starts, as JSON.
int PageWindowJson() {
  const page_layout::Sizes& s = page_layout::kSizes;
  const window_description::Rect& v = s.fit_view;
  std::cout << "{\"formWidth\": " << s.form_width << ", \"formHeight\": " << s.form_height
            << ", \"chartColumn\": " << s.chart_column << ", \"chartBottom\": " << s.chart_bottom
            << ", \"margin\": " << s.margin << ", \"panelWidth\": " << s.panel_width
            << ", \"panelHeight\": " << s.panel_height << ", \"panelLeft\": " << s.panel_left
            << ", \"arrow\": " << s.arrow << ", \"fitView\": {\"left\": " << v.left
            << ", \"top\": " << v.top << ", \"width\": " << v.width << ", \"height\": " << v.height
            << "}, \"stackedFitTop\": " << s.stacked_fit_top << "}\n";
  return std::cout.good() ? 0 : 1;
}

}  // namespace page
