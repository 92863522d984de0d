// The application object: the classic look for every window, and the place
// where an error raised while an event is handled is caught and shown.
#pragma once

#include <QApplication>
#include <QString>

class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);

  // Dispatches like QApplication; an exception escaping the handler is shown
  // in a message box and the event loop carries on.
  bool notify(QObject* receiver, QEvent* event) override;

  // The message box for an error that ended the handling of an event. One
  // box at a time: the box runs the event loop, and windows under it go on
  // repainting, so a failing paint handler would stack a box over it at
  // every repaint. Errors while a box is open go to stderr.
  void ShowError(const QString& message);

 private:
  bool showing_error_ = false;
};

// The classic Windows look and the window's face, for the whole application.
// Call once a QApplication exists and before any window is built.
void ApplyClassicLook();
