// Checks made before the window can be built. Each failure is one line in
// the program's language for standard error (on Windows also in a message
// box); the program then ends with a non-zero code.
#pragma once

#include <QString>
#include <QStringList>

// Why no window can be shown at all (no graphical session announced), or an
// empty string when a display may be there.
QString MissingDisplayReason();

// While alive, a failure of the window system's start-up (Qt's platform
// plug-in) prints one line in the program's language and ends the process with exit code 1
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

// Writes `line` and a line break to standard error.
void PrintErrorLine(const QString& line);

// Reports a failed start: the line on standard error and, on Windows, where
// a program without a console has none to see, in a message box as well.
void ReportStartUpError(const QString& line);

// Reports what the start changed and the program carries on: the line on
// standard error and, on Windows, in a message box of its own.
void ReportStartUpNote(const QString& line);
