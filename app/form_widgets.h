// Labels, buttons and fonts as the window description gives them: a place,
// a size, a text and the classic sans-serif face.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The window's face at `pixel_size`, bold or normal.
QFont SansSerif(int pixel_size, bool bold);

// An opaque one-line label at (left, top), `height` rows high, white text on
// `background` (the parent's colour when invalid). It is as wide as given,
// and wider where the font in use needs more room for the visible text;
// `width` 0 means as wide as the whole text.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const QString& text, const QFont& font, const QColor& background);

// A push button in the bold 13 px face that takes the focus by tab and
// click and is never the default button.
QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& text);
