#include "window_font.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtGlobal>

#include "font_files.h"
#include "texts.h"

namespace {

const QString kCarriedFonts = QStringLiteral(":/fonts");

bool IsPlatformOption(const std::string& argument) {
  return argument == "-platform" || argument == "--platform";
}

// `named` (a platform and its options, as -platform or QT_QPA_PLATFORM give
// them) with Qt's FreeType added; `named` itself when it is another
// platform, a list of them, or chooses a font engine already.
std::string WithFreeType(const std::string& named) {
  const std::string name = named.substr(0, named.find(':'));
  if (named.find(';') != std::string::npos ||
      QByteArray::fromStdString(name).toLower() != "windows" ||
      named.find(":fontengine=") != std::string::npos)
    return named;
  return named + ":fontengine=freetype";
}

}  // namespace

std::vector<std::string> WithTextRasterizer(std::vector<std::string> arguments,
                                            const std::string& platform_variable) {
  for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
    // Qt takes the platform from the arguments before the variable.
    if (IsPlatformOption(arguments[i])) {
      arguments[i + 1] = WithFreeType(arguments[i + 1]);
      return arguments;
    }
  }
  const std::string named = platform_variable.empty() ? "windows" : platform_variable;
  const std::string chosen = WithFreeType(named);
  if (chosen != named || platform_variable.empty())
    arguments.insert(arguments.begin() + (arguments.empty() ? 0 : 1), {"-platform", chosen});
  return arguments;
}

ApplicationArguments::ApplicationArguments(int argc, char** argv) {
  std::vector<std::string> given(argv, argv + argc);
#if defined(Q_OS_WIN)
  given = WithTextRasterizer(std::move(given), qgetenv("QT_QPA_PLATFORM").toStdString());
#endif
  strings_ = std::move(given);
  for (std::string& argument : strings_) pointers_.push_back(argument.data());
  pointers_.push_back(nullptr);
  count_ = int(strings_.size());
}

QString LoadCarriedFonts() {
  QDirIterator files(kCarriedFonts, {QStringLiteral("*.ttf")}, QDir::Files);
  while (files.hasNext()) {
    const QString path = files.next();
    if (QFontDatabase::addApplicationFont(path) < 0) {
      return Text("error.carried_font_unloadable", {path});
    }
  }
  return {};
}

QString MissingFontMessage(const QString& face, bool carried) {
  if (carried) {
    return Text("error.carried_font_missing", {face});
  }
  return Text("error.font_missing", {face, QLatin1String(assets::kFontPackage)});
}

QString MissingWindowFont() {
  const QString family = QString::fromLatin1(assets::kWindowFontFamily);
  for (const bool bold : {false, true}) {
    // Without merging, a missing face is not quietly replaced by another.
    QFont font(family);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontInfo info(font);
    if (info.family() != family || info.bold() != bold) {
      const bool carried = !QDir(kCarriedFonts).isEmpty();
      return MissingFontMessage(family + (bold ? QStringLiteral(" Bold") : QString()), carried);
    }
  }
  return {};
}
