// The window description of Form1, as data: every control's name, kind,
// parent, place and size (at 96 pixels per inch), font, colour role, tab
// stop, the catalogue keys of its caption, accessible name and description,
// and its element on the page; and the palettes of named colour roles
// (palettes/). It is the one list of the controls: the desktop declares and
// builds them from it, the browser edition's page is made from it at build
// time, and the tests judge the window by it.
//
// Standard C++ only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "palettes/projector.h"
#include "palettes/standard.h"
#include "presets.h"

namespace window_description {

// --- Palette -----------------------------------------------------------------

// One file each in palettes/; a further palette is one more file there and
// one more line here.
constexpr const Palette& PaletteOf(model::ColourProfile profile) {
  return profile == model::ColourProfile::kProjector ? kProjectorPalette : kStandardPalette;
}
inline constexpr std::array<const Palette*, 2> kPalettes = {&kStandardPalette, &kProjectorPalette};

// Every palette names the same roles in the same order, so that the page's
// style sheet gets the same custom properties from each.
consteval bool SameRoles() {
  for (const Palette* palette : kPalettes)
    for (std::size_t i = 0; i < kRoleCount; ++i)
      if (palette->colours[i].role != kStandardPalette.colours[i].role ||
          palette->colours[i].name != kStandardPalette.colours[i].name ||
          palette->colours[i].role == ColourRole::kNone)
        return false;
  return true;
}
static_assert(SameRoles(), "a palette names other roles than the standard one");

constexpr Rgb Colour(ColourRole role,
                     model::ColourProfile profile = model::ColourProfile::kStandard) {
  for (const ColourEntry& entry : PaletteOf(profile).colours)
    if (entry.role == role) return entry.colour;
  return {0, 0, 0};
}

// --- Controls ----------------------------------------------------------------

enum class Kind { kPicture, kPaintBox, kLabel, kPanel, kButton, kScrollBar, kEdit };

struct Rect {
  int left, top, width, height;
};

struct Font {
  int pixels;  // character height; 0: the window's font, for controls without text
  bool bold;
};

inline constexpr std::string_view kForm = "Form1";

// A description the program writes itself from its state (the chart's
// words, the slider's step in the user's decimal separator, the fit's
// numbers), rather than a catalogue text; no key holds parentheses.
inline constexpr std::string_view kWritten = "(written)";

// What the browser edition's page makes of a control beyond its kind.
struct PageElement {
  std::string_view tag = {};         // empty: the kind's element
  std::string_view attributes = {};  // of its behaviour on the page
  bool labelled = false;             // its accessible name's text as aria-label
  bool titled = false;               // its description's text as title, the help on hover
};

struct Control {
  std::string_view name;
  Kind kind;
  std::string_view parent;  // kForm: the window's client area
  Rect rect;                // width 0: sized to its text
  Font font;
  ColourRole background;  // kNone: the parent's, or the system's
  int tab_order;          // among its parent's tab stops; -1: no tab stop
  std::string_view text;  // the key of its caption in the text catalogue; empty: none
  // The keys of what a screen reader says for it: its name (empty: its
  // caption, or none) and its description (kWritten, or empty: none).
  std::string_view accessible_name = {};
  std::string_view description = {};
  PageElement page = {};
};

// Every control of the window and of the fit display by name and kind, in
// creation order, for code that declares one thing per control (the
// window's members): X(name, kind). The records below list the same
// controls in the same order, which SameNamesAndKinds checks.
// clang-format off
#define GW_WINDOW_CONTROLS(X) \
  X(Image1, kPicture)         \
  X(PaintBox1, kPaintBox)     \
  X(Label3, kLabel)           \
  X(Panel1, kPanel)           \
  X(Label1, kLabel)           \
  X(Label2, kLabel)           \
  X(Button2, kButton)         \
  X(Button3, kButton)         \
  X(ScrollBar1, kScrollBar)   \
  X(Edit1, kEdit)             \
  X(Panel2, kPanel)           \
  X(Image2, kPicture)         \
  X(Label4, kLabel)           \
  X(Button4, kButton)
#define GW_FIT_CONTROLS(X) \
  X(Label5, kLabel)        \
  X(Label6, kLabel)        \
  X(Label7, kLabel)        \
  X(Image3, kPicture)
#define GW_ANSWER_CONTROLS(X) \
  X(Button5, kButton)         \
  X(Button6, kButton)         \
  X(Label8, kLabel)
// clang-format on

// In creation order: later controls lie above earlier ones. The chart
// view's controls are inert on the page while the information page covers
// them. A paint box has no element there: it paints on the canvas of the
// picture beneath it. The information page's picture is set as text.
inline constexpr std::array kControls = {
    Control{.name = "Image1",
            .kind = Kind::kPicture,
            .parent = kForm,
            .rect = {8, 8, 691, 678},
            .font = {0, false},
            .background = ColourRole::kNone,
            .tab_order = -1,
            .text = "",
            .accessible_name = "Image1.name",
            .description = kWritten,
            .page = {.attributes = "inert role=\"img\" aria-describedby=\"chart-description\"",
                     .labelled = true}},
    Control{.name = "PaintBox1",
            .kind = Kind::kPaintBox,
            .parent = kForm,
            .rect = {8, 8, 685, 608},
            .font = {0, false},
            .background = ColourRole::kNone,
            .tab_order = -1,
            .text = "",
            .accessible_name = "PaintBox1.name",
            .description = "PaintBox1.description"},
    Control{.name = "Label3",
            .kind = Kind::kLabel,
            .parent = kForm,
            .rect = {8, 688, 691, 13},
            .font = {11, false},
            .background = ColourRole::kCreditBand,
            .tab_order = -1,
            .text = "Label3.caption",
            .page = {.attributes = "lang=\"en\" inert"}},
    Control{.name = "Panel1",
            .kind = Kind::kPanel,
            .parent = kForm,
            .rect = {704, 8, 313, 201},
            .font = {0, false},
            .background = ColourRole::kPanel,
            .tab_order = 0,
            .text = "",
            .page = {.attributes = "inert"}},
    Control{.name = "Label1",
            .kind = Kind::kLabel,
            .parent = "Panel1",
            .rect = {24, 96, 156, 16},
            .font = {13, true},
            .background = ColourRole::kNone,
            .tab_order = -1,
            .text = "Label1.caption",
            .page = {.attributes = "lang=\"en\""}},
    Control{.name = "Label2",
            .kind = Kind::kLabel,
            .parent = "Panel1",
            .rect = {24, 114, 180, 16},
            .font = {13, false},
            .background = ColourRole::kNone,
            .tab_order = -1,
            .text = "Label2.caption"},
    Control{.name = "Button2",
            .kind = Kind::kButton,
            .parent = "Panel1",
            .rect = {30, 24, 75, 25},
            .font = {13, true},
            .background = ColourRole::kNone,
            .tab_order = 0,
            .text = "Button2.caption",
            .description = "Button2.description",
            .page = {.titled = true}},
    Control{.name = "Button3",
            .kind = Kind::kButton,
            .parent = "Panel1",
            .rect = {118, 24, 75, 25},
            .font = {13, true},
            .background = ColourRole::kNone,
            .tab_order = 1,
            .text = "Button3.caption",
            .description = "Button3.description",
            .page = {.titled = true}},
    Control{.name = "ScrollBar1",
            .kind = Kind::kScrollBar,
            .parent = "Panel1",
            .rect = {24, 148, 201, 12},
            .font = {0, false},
            .background = ColourRole::kNone,
            .tab_order = 2,
            .text = "",
            .accessible_name = "ScrollBar1.name",
            .description = kWritten,
            .page = {.attributes = "aria-describedby=\"slider-description\"", .labelled = true}},
    Control{.name = "Edit1",
            .kind = Kind::kEdit,
            .parent = "Panel1",
            .rect = {232, 140, 73, 22},
            .font = {13, true},
            .background = ColourRole::kEditGround,
            .tab_order = 3,
            .text = "",
            .accessible_name = "Edit1.name",
            .description = "Edit1.description",
            .page = {.attributes = "readonly spellcheck=\"false\" autocomplete=\"off\"",
                     .labelled = true,
                     .titled = true}},
    Control{.name = "Panel2",
            .kind = Kind::kPanel,
            .parent = kForm,
            .rect = {8, 8, 1017, 697},
            .font = {0, false},
            .background = ColourRole::kPanel,
            .tab_order = 1,
            .text = "",
            .accessible_name = "Panel2.name",
            .description = "Panel2.description",
            .page = {.tag = "section", .labelled = true}},
    Control{.name = "Image2",
            .kind = Kind::kPicture,
            .parent = "Panel2",
            .rect = {8, 32, 1000, 570},
            .font = {0, false},
            .background = ColourRole::kNone,
            .tab_order = -1,
            .text = "",
            .accessible_name = "Image2.name",
            .description = "Image2.description",
            .page = {.tag = "div"}},
    Control{.name = "Label4",
            .kind = Kind::kLabel,
            .parent = "Panel2",
            .rect = {864, 672, 0, 16},
            .font = {13, false},
            .background = ColourRole::kNone,
            .tab_order = -1,
            .text = "Label4.caption"},
    Control{.name = "Button4",
            .kind = Kind::kButton,
            .parent = "Panel2",
            .rect = {432, 632, 153, 25},
            .font = {13, true},
            .background = ColourRole::kNone,
            .tab_order = 0,
            .text = "Button4.caption",
            .description = "Button4.description",
            .page = {.titled = true}},
};

// At compile time only: a name the description lacks reads past its end,
// which stops the build.
template <std::size_t N>
consteval const Control& FindIn(const std::array<Control, N>& controls, std::string_view name) {
  std::size_t i = 0;
  while (controls[i].name != name) ++i;
  return controls[i];
}
consteval const Control& Find(std::string_view name) { return FindIn(kControls, name); }

// The numbers behind the fit, made only when the teacher switches them on
// (the preset fit=on); in creation order, after every control above. The
// deviation stands in Panel1 under the slider, and the residual view in the
// window's free column under Panel1, beside the chart: the window keeps its
// size, and nothing of the chart or the panel moves. Their descriptions
// follow the slider.
inline constexpr std::array kFitControls = {
    Control{.name = "Label5",
            .kind = Kind::kLabel,
            .parent = "Panel1",
            .rect = {24, 172, 132, 16},
            .font = {13, false},
            .background = ColourRole::kNone,
            .tab_order = -1,
            .text = "Label5.caption",
            .page = {.attributes = "aria-hidden=\"true\""}},
    Control{.name = "Label6",
            .kind = Kind::kLabel,
            .parent = "Panel1",
            .rect = {160, 172, 64, 16},
            .font = {13, true},
            .background = ColourRole::kNone,
            .tab_order = -1,
            .text = "",
            .accessible_name = "fit.deviation_name",
            .description = kWritten,
            .page = {.attributes = "aria-live=\"off\"", .labelled = true}},
    Control{.name = "Label7",
            .kind = Kind::kLabel,
            .parent = kForm,
            .rect = {704, 217, 313, 16},
            .font = {13, false},
            .background = ColourRole::kNone,
            .tab_order = -1,
            .text = "Label7.caption",
            .page = {.attributes = "inert"}},
    Control{.name = "Image3",
            .kind = Kind::kPicture,
            .parent = kForm,
            .rect = {704, 235, 313, 161},
            .font = {0, false},
            .background = ColourRole::kChartGround,
            .tab_order = -1,
            .text = "",
            .accessible_name = "fit.residuals_name",
            .description = kWritten,
            .page = {.attributes = "inert role=\"img\" aria-describedby=\"residual-description\"",
                     .labelled = true}},
};

consteval const Control& FindFit(std::string_view name) { return FindIn(kFitControls, name); }

// The check of a value, made only when the teacher hides the answer (the
// preset answer=hidden); in creation order, after the fit display's.
// "Prüfen" stands in Panel1 under the value box, beside the fit display's
// deviation (the page's own tools lie beside "Info" and "Ende"), and
// "Nochmal" in its place once the value is checked (one of them at a time). The result
// stands in the window's free column beside the chart, under the residual
// view and the page's scale under it, down to the chart's foot: the window keeps its size, and
// the result never covers the fit display. Its words are the session's.
inline constexpr std::array kAnswerControls = {
    Control{.name = "Button5",
            .kind = Kind::kButton,
            .parent = "Panel1",
            .rect = {232, 170, 73, 25},
            .font = {13, true},
            .background = ColourRole::kNone,
            .tab_order = 4,
            .text = "Button5.caption",
            .description = "Button5.description",
            .page = {.titled = true}},
    Control{.name = "Button6",
            .kind = Kind::kButton,
            .parent = "Panel1",
            .rect = {232, 170, 73, 25},
            .font = {13, true},
            .background = ColourRole::kNone,
            .tab_order = 4,
            .text = "Button6.caption",
            .description = "Button6.description",
            .page = {.titled = true}},
    Control{.name = "Label8",
            .kind = Kind::kLabel,
            .parent = kForm,
            .rect = {704, 428, 313, 258},
            .font = {13, false},
            .background = ColourRole::kWindow,
            .tab_order = -1,
            .text = "",
            .accessible_name = "Label8.name",
            .description = kWritten,
            .page = {.attributes = "role=\"status\"", .labelled = true}},
};

consteval const Control& FindAnswer(std::string_view name) { return FindIn(kAnswerControls, name); }

// The result lies beside the chart, clear of the residual view, inside the
// chart's height; the buttons inside Panel1, clear of its other buttons.
static_assert(FindAnswer("Label8").rect.top >=
                  FindFit("Image3").rect.top + FindFit("Image3").rect.height + 32 &&
              FindAnswer("Label8").rect.top + FindAnswer("Label8").rect.height <=
                  Find("Image1").rect.top + Find("Image1").rect.height);
static_assert(FindAnswer("Button5").rect.top >=
                  Find("Edit1").rect.top + Find("Edit1").rect.height + 4 &&
              FindAnswer("Button5").rect.left >=
                  FindFit("Label6").rect.left + FindFit("Label6").rect.width + 4 &&
              FindAnswer("Button5").rect.left + FindAnswer("Button5").rect.width <=
                  Find("Panel1").rect.width &&
              FindAnswer("Button5").rect.top + FindAnswer("Button5").rect.height <=
                  Find("Panel1").rect.height);

// The list above names the records' controls, in their order, by their kinds.
consteval bool SameNamesAndKinds() {
  struct Entry {
    std::string_view name;
    Kind kind;
  };
#define GW_ENTRY(name, kind) Entry{#name, Kind::kind},
  constexpr Entry window[] = {GW_WINDOW_CONTROLS(GW_ENTRY)};
  constexpr Entry fit[] = {GW_FIT_CONTROLS(GW_ENTRY)};
  constexpr Entry answer[] = {GW_ANSWER_CONTROLS(GW_ENTRY)};
#undef GW_ENTRY
  if (std::size(window) != kControls.size() || std::size(fit) != kFitControls.size() ||
      std::size(answer) != kAnswerControls.size())
    return false;
  for (std::size_t i = 0; i < kAnswerControls.size(); ++i)
    if (answer[i].name != kAnswerControls[i].name || answer[i].kind != kAnswerControls[i].kind)
      return false;
  for (std::size_t i = 0; i < kControls.size(); ++i)
    if (window[i].name != kControls[i].name || window[i].kind != kControls[i].kind) return false;
  for (std::size_t i = 0; i < kFitControls.size(); ++i)
    if (fit[i].name != kFitControls[i].name || fit[i].kind != kFitControls[i].kind) return false;
  return true;
}
static_assert(SameNamesAndKinds(),
              "GW_WINDOW_CONTROLS, GW_FIT_CONTROLS or GW_ANSWER_CONTROLS differs from the records");

// What only the page has: the measured points for a spreadsheet, a link on
// the information page's bottom line, after its button; its file is the
// catalogue's (data-href), which the build writes in as address and
// download name.
inline constexpr std::array kPageOnlyControls = {
    Control{.name = "PointsLink",
            .kind = Kind::kLabel,
            .parent = "Panel2",
            .rect = {8, 672, 0, 16},
            .font = {13, false},
            .background = ColourRole::kNone,
            .tab_order = -1,
            .text = "page.points_link",
            .page = {.tag = "a", .attributes = "data-href=\"points.file\""}},
    // The teacher's page beside it: the link builder, worksheet and notes
    // (in the site's folder only; the single file leaves the link out).
    Control{.name = "TeacherLink",
            .kind = Kind::kLabel,
            .parent = "Panel2",
            .rect = {261, 672, 0, 16},
            .font = {13, false},
            .background = ColourRole::kNone,
            .tab_order = -1,
            .text = "teacher.link",
            .page = {.tag = "a", .attributes = "href=\"teacher.html\""}},
};

// The notes on presets that could not be used, one line each, under every
// control of both views, where nothing else lies and no view covers them:
// the window's margin below the information page, its full width. Made only
// when there are notes; the height is the text's.
inline constexpr Rect kPresetNotes = {8, 713, 1017, 0};
inline constexpr Font kPresetNotesFont = {13, false};

// The window itself.
inline constexpr std::string_view kCaption = "Form1.caption";
// The window's font: 8 points at 96 pixels per inch, for controls without text.
inline constexpr Font kWindowFont = {11, false};

// The slider's steps; its range is the model's (model::kMinPosition,
// model::kMaxPosition).
inline constexpr int kSliderSmallChange = 1;
inline constexpr int kSliderLargeChange = 10;

}  // namespace window_description
