// Labels, buttons and fonts as the window description gives them: a place,
// a size, a text and the classic sans-serif face.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string_view>

#include "window_description.h"

class QLabel;
class QPushButton;
class QWidget;

// The window's face at `pixel_size`, bold or normal.
QFont SansSerif(int pixel_size, bool bold);

// A control's font as the description gives it.
QFont SansSerif(window_description::Font font);

// The colour of a role of the description's palette; invalid for kNone.
QColor PaletteColour(window_description::ColourRole role,
                     model::ColourProfile profile = model::ColourProfile::kStandard);

// `widget` named, placed and sized as `control` describes it.
void Place(QWidget* widget, const window_description::Control& control);

// An opaque one-line label as `control` describes it, with its caption in
// the program's language: white text on its
// background colour (the parent's when it has none). It is as wide as
// described, and wider where the font in use needs more room for the
// visible text; width 0 means as wide as the whole text.
QLabel* MakeLabel(QWidget* parent, const window_description::Control& control);
// The same with `text` in place of the caption, for one whose catalogue text
// has a number put in.
QLabel* MakeLabel(QWidget* parent, const window_description::Control& control, const QString& text);
// A label that MakeLabel made for `control` shows `text` instead, at the
// width MakeLabel would give it.
void SetLabelText(QLabel* label, const window_description::Control& control, const QString& text);

// A push button as `control` describes it, with its caption, which takes the focus by tab and
// click and is never the default button.
QPushButton* MakeButton(QWidget* parent, const window_description::Control& control);
