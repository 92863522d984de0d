#include "application.h"

#include <QIcon>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QStyle>
#include <cstdio>
#include <exception>

#include "assets.h"
#include "form_widgets.h"
#include "texts.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  ApplyClassicLook();
  setWindowIcon(QIcon(QString::fromLatin1(assets::kIcon)));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowError(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowError(Text("error.unknown"));
  }
  return false;
}

void Application::ShowError(const QString& message) {
  if (showing_error_) {
    std::fprintf(stderr, "%s: %s\n", applicationName().toLocal8Bit().constData(),
                 message.toLocal8Bit().constData());
    std::fflush(stderr);
    return;
  }
  const QScopedValueRollback<bool> showing(showing_error_, true);
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                  QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ErrorMessage"));
  box.exec();
}

void ApplyClassicLook() {
  QApplication::setStyle(QStringLiteral("Windows"));
  // The window's own face for what no window sets, the error box first:
  // Qt's FreeType on Windows finds no face under the system's dialog name
  // and falls back to a serif one.
  QApplication::setFont(SansSerif(11, false));
}
