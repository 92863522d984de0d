#include "accessible_texts.h"

#include <string>

#include "chart_description.h"
#include "info_text.h"
#include "texts.h"

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

std::vector<PictureText> InfoPageText() {
  const info_text::Page& page = info_text::InfoPage(ProgramLanguage());
  std::vector<PictureText> blocks;
  blocks.push_back({FromUtf8(info_text::SpokenProse(page.heading, page.language)), true});
  blocks.push_back({FromUtf8(info_text::SpokenProse(page.subtitle, page.language)), false});
  for (const info_text::Paragraph& paragraph : page.paragraphs)
    blocks.push_back({FromUtf8(info_text::Spoken(paragraph, page.language)), false});
  return blocks;
}

QString ChartDescription() {
  return FromUtf8(chart_description::ChartDescription(ProgramLanguage()));
}
