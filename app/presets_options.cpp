#include "presets_options.h"

#include <optional>

#include "language_choice.h"
#include "preset_notes.h"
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
      session::PresetNote(ProgramLanguage(), ignored, separator.toStdString()));
}

namespace {

std::vector<std::string> Tags(const QStringList& languages) {
  std::vector<std::string> tags;
  for (const QString& tag : languages) tags.push_back(tag.toStdString());
  return tags;
}

}  // namespace

void ChooseStartLanguage(const QStringList& arguments, const QStringList& user_languages) {
  std::vector<model::IgnoredPreset> ignored;  // said once the presets are read
  const model::Presets presets = model::ParsePresets(OptionPairs(arguments), ignored);
  SetProgramLanguage(session::ChooseLanguage(presets.language, Tags(user_languages)).language);
}

model::Presets ReadPresets(const QStringList& arguments, const QStringList& user_languages,
                           const QString& separator, QStringList& notes) {
  std::vector<model::IgnoredPreset> ignored;
  const model::Presets presets = model::ParsePresets(OptionPairs(arguments), ignored);
  const session::LanguageChoice choice =
      session::ChooseLanguage(presets.language, Tags(user_languages));
  SetProgramLanguage(choice.language);
  // The notes in the language now chosen.
  const std::optional<std::string> unknown =
      choice.preset_unknown ? presets.language : std::nullopt;
  for (const std::string& note :
       session::PresetNotes(choice.language, ignored, unknown, separator.toStdString()))
    notes << QString::fromStdString(note);
  return presets;
}
