// The face of the window's labels, buttons and value box: Liberation Sans,
// the same files on every system, so the texts measure alike everywhere.
#pragma once

#include <QString>
#include <string>
#include <vector>

// The arguments for the application object. On Windows they choose how
// text is rasterized: Qt's default there is the system's GDI, which can draw
// the 13 px bold of the buttons and the value box with one-pixel stems, as
// if regular (Wine's does at 96 dpi). Qt's own FreeType, which the Linux
// program uses too, draws the carried faces there as on Linux. The choice
// is passed as an argument, so the environment (what a start-up error
// names, what a child process inherits) stays as the user set it. Elsewhere
// the arguments are the program's own. Keeps the strings alive; it must
// outlive the application object, which holds on to argc and argv.
class ApplicationArguments {
 public:
  ApplicationArguments(int argc, char** argv);
  ApplicationArguments(const ApplicationArguments&) = delete;
  ApplicationArguments& operator=(const ApplicationArguments&) = delete;

  int& argc() { return count_; }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> strings_;
  std::vector<char*> pointers_;
  int count_ = 0;
};

// The rule behind ApplicationArguments on Windows, for `arguments` (the
// program's name first) and the value of QT_QPA_PLATFORM: Qt's FreeType is
// added to the platform the user names (a -platform argument first, then the
// variable) when that is the windows platform without a font engine of its
// own; with no platform named, "-platform windows:fontengine=freetype" is
// added. Any other platform, or a list of them, is left as it is.
std::vector<std::string> WithTextRasterizer(std::vector<std::string> arguments,
                                            const std::string& platform_variable);

// Registers every font file the program carries in its resources (under
// :/fonts/). A build for a system that has no Liberation fonts of its own
// carries them; elsewhere there is nothing to load. Call once a
// QApplication exists. Returns an empty string, or the German line that
// names the first file that could not be loaded.
QString LoadCarriedFonts();

// An empty string when the window's face is there in both weights the
// window uses, otherwise the German line that says what is missing.
QString MissingWindowFont();

// The line for a missing `face`: where the program carries its faces, the
// program file is broken; otherwise the face comes from the system, and the
// line names the Debian package that brings it.
QString MissingFontMessage(const QString& face, bool carried);
