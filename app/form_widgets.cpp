#include "form_widgets.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "font_files.h"

QFont SansSerif(int pixel_size, bool bold) {
  QFont font(QString::fromLatin1(assets::kWindowFontFamily));
  font.setPixelSize(pixel_size);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  // Hinting only across the lines leaves the advances as designed, so a text
  // is as wide on Windows as on Linux, whatever a font configuration asks.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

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
  const int needed =
      width == 0 ? metrics.horizontalAdvance(text) : metrics.horizontalAdvance(text.trimmed());
  label->setGeometry(left, top, std::max(width, needed), height);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFont(SansSerif(13, true));
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setGeometry(left, top, width, height);
  return button;
}
