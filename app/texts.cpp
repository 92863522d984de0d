#include "texts.h"

#include <vector>

#include "catalogue.h"

namespace {

std::string_view& Language() {
  static std::string_view language = catalogue::kDefaultLanguage;
  return language;
}

}  // namespace

std::string_view ProgramLanguage() { return Language(); }

void SetProgramLanguage(std::string_view language) {
  Language() = catalogue::Choose({std::string(language)});
}

void ChooseProgramLanguage(const QStringList& wanted) {
  std::vector<std::string> tags;
  for (const QString& tag : wanted) tags.push_back(tag.toStdString());
  Language() = catalogue::Choose(tags);
}

QString Text(std::string_view key, const QStringList& args) {
  std::vector<std::string> words;
  for (const QString& arg : args) words.push_back(arg.toStdString());
  return QString::fromStdString(catalogue::Text(Language(), key, words));
}
