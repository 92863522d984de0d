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

void ChooseProgramLanguage(const QStringList& wanted) {
  std::vector<std::string> tags;
  for (const QString& tag : wanted) tags.push_back(tag.toStdString());
  Language() = catalogue::Choose(tags);
}

QString Text(std::string_view key, const QStringList& args) {
  const std::string_view text = catalogue::Text(Language(), key);
  const QString pattern = QString::fromUtf8(text.data(), qsizetype(text.size()));
  // One pass, so that a "%2" inside the first argument stays as it is.
  QString result;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    const int n = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
    if (c == QLatin1Char('%') && n >= 1 && n <= args.size()) {
      result += args[n - 1];
      ++i;
    } else {
      result += c;
    }
  }
  return result;
}
