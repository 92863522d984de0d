// The program's texts in the language it speaks: chosen once at start by
// the session's rule (session/language_choice.h), from the teacher's preset
// and the user's languages, German where neither has a catalogue.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

// The language the texts come in ("de" until one is chosen).
std::string_view ProgramLanguage();

// The program's language from now on: `language`, as the session chose it
// (session/language_choice.h); German for one without a catalogue.
void SetProgramLanguage(std::string_view language);

// Chooses the first of `wanted` that has a catalogue (see catalogue::Choose).
void ChooseProgramLanguage(const QStringList& wanted);

// The text of `key` in the program's language, with %1, %2 ... replaced by
// `args` in order.
QString Text(std::string_view key, const QStringList& args = {});
