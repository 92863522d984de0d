#include "command_line_help.h"

#include <QRegularExpression>
#include <QtGlobal>
#include <cstdio>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

#include "texts.h"

namespace {

constexpr int kColumns = 79;
constexpr int kIndent = 8;

// `text` broken into lines of at most kColumns characters after `indent`
// spaces, at the spaces between words; the manual's *bold* marks dropped.
QString Wrapped(QString text, int indent) {
  text.remove(QRegularExpression(QStringLiteral("\\*(?=\\S)|(?<=\\S)\\*")));
  const QString margin(indent, QLatin1Char(' '));
  QString out, line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (!line.isEmpty() && indent + line.size() + 1 + word.size() > kColumns) {
      out += margin + line + QLatin1Char('\n');
      line.clear();
    }
    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
  }
  if (!line.isEmpty()) out += margin + line + QLatin1Char('\n');
  return out;
}

}  // namespace

QString HelpText() {
  struct Option {
    QString form;
    const char* key;
  };
  const Option options[] = {
      {QStringLiteral("--view info|chart"), "man.option.view"},
      {QStringLiteral("--value ") + Text("man.value"), "man.option.value"},
      {QStringLiteral("--lang ") + Text("man.language"), "man.option.lang"},
      {QStringLiteral("--profile standard|projector"), "man.option.profile"},
      {QStringLiteral("--fit on|off"), "man.option.fit"},
      {QStringLiteral("--answer shown|hidden"), "man.option.answer"},
      {QStringLiteral("--help"), "man.option.help"},
      {QStringLiteral("--version"), "man.option.version"},
  };
  QString help = Text("cli.usage") + QLatin1Char('\n') + Wrapped(Text("desktop.summary"), 0) +
                 QLatin1Char('\n') + Wrapped(Text("man.options"), 0);
  for (const Option& option : options)
    help +=
        QStringLiteral("  ") + option.form + QLatin1Char('\n') + Wrapped(Text(option.key), kIndent);
  help += QLatin1Char('\n') + Wrapped(Text("man.ignored"), 0);
  return help;
}

QString VersionText() { return QStringLiteral("gravitationswellen " GW_VERSION "\n"); }

std::optional<QString> CommandLineAnswer(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) return HelpText();
    if (argument == QLatin1String("--version")) return VersionText();
    // What follows a bare "--" is no option of the program's.
    if (argument == QLatin1String("--")) break;
  }
  return std::nullopt;
}

void PrintAnswer(const QString& text) {
#if defined(Q_OS_WIN)
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (out == nullptr || out == INVALID_HANDLE_VALUE) {
    const std::wstring wide = text.trimmed().toStdWString();
    MessageBoxW(nullptr, wide.c_str(), L"Gravitationswellen", MB_OK | MB_ICONINFORMATION);
    return;
  }
#endif
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
  std::fflush(stdout);
}
