#include "presets_options.h"

#include "catalogue.h"
#include "number_texts.h"
#include "texts.h"

std::vector<std::pair<std::string, std::string>> OptionPairs(const QStringList& arguments) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!argument.startsWith(QLatin1String("--"))) {
      pairs.emplace_back(argument.toStdString(), std::string());
      continue;
    }
    const QString option = argument.mid(2);
    if (const qsizetype equals = option.indexOf(QLatin1Char('=')); equals >= 0) {
      pairs.emplace_back(option.left(equals).toStdString(), option.mid(equals + 1).toStdString());
    } else if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"))) {
      pairs.emplace_back(option.toStdString(), arguments[++i].toStdString());
    } else {
      pairs.emplace_back(option.toStdString(), std::string());
    }
  }
  return pairs;
}

QString PresetNote(const model::IgnoredPreset& ignored, const QString& separator) {
  return QString::fromStdString(
      number_texts::PresetNote(ProgramLanguage(), ignored, separator.toStdString()));
}

namespace {

// Chooses the language from `presets` and then `user_languages`; whether the
// preset's language has no catalogue.
bool ChooseLanguage(const model::Presets& presets, const QStringList& user_languages) {
  QStringList wanted = user_languages;
  const bool unknown_language = presets.language && catalogue::Match(*presets.language).empty();
  if (presets.language && !unknown_language)
    wanted.prepend(QString::fromStdString(*presets.language));
  ChooseProgramLanguage(wanted);
  return unknown_language;
}

}  // namespace

void ChooseStartLanguage(const QStringList& arguments, const QStringList& user_languages) {
  std::vector<model::IgnoredPreset> ignored;  // said once the presets are read
  ChooseLanguage(model::ParsePresets(OptionPairs(arguments), ignored), user_languages);
}

model::Presets ReadPresets(const QStringList& arguments, const QStringList& user_languages,
                           const QString& separator, QStringList& notes) {
  std::vector<model::IgnoredPreset> ignored;
  const model::Presets presets = model::ParsePresets(OptionPairs(arguments), ignored);
  const bool unknown_language = ChooseLanguage(presets, user_languages);
  // The notes in the language now chosen.
  for (const model::IgnoredPreset& entry : ignored) notes << PresetNote(entry, separator);
  if (unknown_language)
    notes << Text("preset.unknown_language", {QString::fromStdString(*presets.language)});
  return presets;
}
