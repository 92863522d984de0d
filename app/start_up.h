// Checks made before the window can be built. Each failure is one German
// line for standard error; the program then ends with a non-zero code.
#pragma once

#include <QString>
#include <QStringList>

// Why no window can be shown at all (no graphical session announced), or an
// empty string when a display may be there.
QString MissingDisplayReason();

// While alive, a failure of the window system's start-up (Qt's platform
// plug-in) prints one German line and ends the process with exit code 1
// instead of aborting. Qt's own start-up messages are held back and passed
// on only when the start-up succeeded.
class PlatformFailureGuard {
 public:
  PlatformFailureGuard();
  ~PlatformFailureGuard();
  PlatformFailureGuard(const PlatformFailureGuard&) = delete;
  PlatformFailureGuard& operator=(const PlatformFailureGuard&) = delete;
  // Start-up done: restore the previous handler and pass on what was held.
  void Release();

 private:
  bool active_ = true;
};

// The line printed when the window system cannot be reached.
QString PlatformFailureMessage();

// The first of `pictures` (resource paths) that is missing or whose header
// Qt cannot read, or an empty string when all are there. Reads no more than
// the headers.
QString FirstMissingPicture(const QStringList& pictures);

// The line printed for a missing built-in picture.
QString MissingPictureMessage(const QString& path);

// The first of the window's font files (assets::kWindowFontFiles) that is
// missing from `fontDir`, as a full path, or an empty string when all are there.
QString FirstMissingFontFile(const QString& fontDir);

// The line printed for a missing font file: names the package to install.
QString MissingFontMessage(const QString& path);

// Writes `line` and a line break to standard error.
void PrintErrorLine(const QString& line);
