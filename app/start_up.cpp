#include "start_up.h"

#include <QImageReader>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "texts.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {

struct HeldMessage {
  QtMsgType type;
  QString text;
};

QtMessageHandler previous_handler = nullptr;
std::vector<HeldMessage>* held_messages = nullptr;

void HoldingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    ReportStartUpError(PlatformFailureMessage());
    // Exit here: returning would let Qt abort and leave a core dump.
    std::_Exit(1);
  }
  if (held_messages != nullptr) {
    held_messages->push_back({type, text});
    return;
  }
  if (previous_handler != nullptr) previous_handler(type, context, text);
}

}  // namespace

QString MissingDisplayReason() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return Text("error.no_display");
  }
#endif
  return {};
}

PlatformFailureGuard::PlatformFailureGuard() {
  held_messages = new std::vector<HeldMessage>;
  previous_handler = qInstallMessageHandler(HoldingHandler);
}

PlatformFailureGuard::~PlatformFailureGuard() { Release(); }

void PlatformFailureGuard::Release() {
  if (!active_) return;
  active_ = false;
  qInstallMessageHandler(previous_handler);
  std::vector<HeldMessage>* held = held_messages;
  held_messages = nullptr;
  for (const HeldMessage& message : *held) {
    const QMessageLogContext context;
    qt_message_output(message.type, context, message.text);
  }
  delete held;
}

QString PlatformFailureMessage() {
  const QString display = qEnvironmentVariable("DISPLAY");
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  QString where;
  if (!platform.isEmpty())
    where = Text("error.no_connection_platform", {platform});
  else if (!display.isEmpty())
    where = QStringLiteral(" (DISPLAY=%1)").arg(display);
  return Text("error.no_connection", {where});
}

QString FirstMissingPicture(const QStringList& pictures) {
  for (const QString& path : pictures) {
    // Only the header is read: the pictures are compiled in, so what can
    // fail is a resource that is not there or a format Qt cannot read, and
    // the window decodes each picture once anyway when it is built.
    QImageReader reader(path);
    if (!reader.canRead() || !reader.size().isValid()) return path;
  }
  return {};
}

QString MissingPictureMessage(const QString& path) { return Text("error.missing_picture", {path}); }

void PrintErrorLine(const QString& line) {
  const QByteArray bytes = line.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void ReportStartUpError(const QString& line) {
  PrintErrorLine(line);
#if defined(Q_OS_WIN)
  // A program without a console has no visible standard error there.
  const std::wstring text = line.toStdWString();
  MessageBoxW(nullptr, text.c_str(), L"Gravitationswellen", MB_OK | MB_ICONERROR);
#endif
}

void ReportStartUpNote(const QString& line) {
  PrintErrorLine(line);
#if defined(Q_OS_WIN)
  const std::wstring text = line.toStdWString();
  MessageBoxW(nullptr, text.c_str(), L"Gravitationswellen", MB_OK | MB_ICONINFORMATION);
#endif
}
