#include "application.h"

#include <QIcon>
#include <QMessageBox>
#include <QStyle>
#include <exception>

#include "assets.h"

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
    ShowError(QStringLiteral("Unbekannter Fehler."));
  }
  return false;
}

void Application::ShowError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                  QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ErrorMessage"));
  box.exec();
}

void ApplyClassicLook() {
  QApplication::setStyle(QStringLiteral("Windows"));
}
