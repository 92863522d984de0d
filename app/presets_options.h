// The teacher's presets as command-line options: --lang en, --view chart,
// --value 2.0E-12 (or --name=value). What cannot be used is noted on
// standard error, in the program's language, and the default stands.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "presets.h"

// The name and value pairs of `arguments` (the program's name first, Qt's
// own options already taken out). A word that is no option is a name with no
// value, which ParsePresets leaves out as unknown.
std::vector<std::pair<std::string, std::string>> OptionPairs(const QStringList& arguments);

// The line that says what was left out and why, its decimal numbers with
// `separator`, the user's (DecimalSeparator()).
QString PresetNote(const model::IgnoredPreset& ignored, const QString& separator);

// Chooses the program's language from the --lang of `arguments` and then
// `user_languages`, as ReadPresets does; for what is said before the presets
// are read, such as a failed start.
void ChooseStartLanguage(const QStringList& arguments, const QStringList& user_languages);

// The presets of `arguments`; chooses the program's language from the
// preset and then `user_languages`, and returns in `notes` a line for each
// option left out, its decimal numbers with `separator`.
model::Presets ReadPresets(const QStringList& arguments, const QStringList& user_languages,
                           const QString& separator, QStringList& notes);
