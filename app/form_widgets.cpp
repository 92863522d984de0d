#include "form_widgets.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "font_files.h"
#include "texts.h"

QFont SansSerif(int pixel_size, bool bold) {
  QFont font(QString::fromLatin1(assets::kWindowFontFamily));
  font.setPixelSize(pixel_size);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  // Hinting only across the lines leaves the advances as designed, so a text
  // is as wide on Windows as on Linux, whatever a font configuration asks.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

QFont SansSerif(window_description::Font font) { return SansSerif(font.pixels, font.bold); }

QColor PaletteColour(window_description::ColourRole role, model::ColourProfile profile) {
  if (role == window_description::ColourRole::kNone) return {};
  const window_description::Rgb rgb = window_description::Colour(role, profile);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

void Place(QWidget* widget, const window_description::Control& control) {
  widget->setObjectName(QString::fromUtf8(control.name.data(), qsizetype(control.name.size())));
  const auto& r = control.rect;
  widget->setGeometry(r.left, r.top, r.width, r.height);
  if (control.font.pixels != 0) widget->setFont(SansSerif(control.font));
}

QLabel* MakeLabel(QWidget* parent, const window_description::Control& control) {
  return MakeLabel(parent, control, Text(control.text));
}

QLabel* MakeLabel(QWidget* parent, const window_description::Control& control,
                  const QString& text) {
  auto* label = new QLabel(parent);
  Place(label, control);
  const QColor background = PaletteColour(control.background);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMargin(0);
  label->setIndent(0);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  if (background.isValid()) palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, PaletteColour(window_description::ColourRole::kText));
  label->setPalette(palette);
  SetLabelText(label, control, text);
  return label;
}

void SetLabelText(QLabel* label, const window_description::Control& control, const QString& text) {
  label->setText(text);
  const QFontMetrics metrics(label->font());
  const int width = control.rect.width;
  const int needed =
      width == 0 ? metrics.horizontalAdvance(text) : metrics.horizontalAdvance(text.trimmed());
  label->resize(std::max(width, needed), control.rect.height);
}

QPushButton* MakeButton(QWidget* parent, const window_description::Control& control) {
  auto* button = new QPushButton(Text(control.text), parent);
  Place(button, control);
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}
