// The two options every command-line program answers without starting:
// --help (the options, in the program's language) and --version.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The text to print for `arguments` (as main receives them, the program's
// name first) when they ask for help or the version, the first of the two
// that is given; nothing when neither is, and the program starts.
std::optional<QString> CommandLineAnswer(const QStringList& arguments);

// The options and what each does, wrapped for an 80-column terminal.
QString HelpText();

// "gravitationswellen 1.0".
QString VersionText();

// Writes an answer to standard output; on Windows, where a program started
// from Explorer has none, in a message box.
void PrintAnswer(const QString& text);
