// An error raised while an event is handled is shown in a message box, and
// the program carries on with the next event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "application.h"
#include "assets.h"
#include "font_files.h"
#include "form_widgets.h"
#include "start_up.h"
#include "window_font.h"

namespace {

const QEvent::Type kFailing = static_cast<QEvent::Type>(QEvent::User + 17);
const QEvent::Type kHarmless = static_cast<QEvent::Type>(QEvent::User + 18);

class Receiver : public QObject {
 public:
  int harmless = 0;
  bool event(QEvent* e) override {
    if (e->type() == kFailing) throw std::runtime_error("Division durch null im Handler");
    if (e->type() == kHarmless) {
      ++harmless;
      return true;
    }
    return QObject::event(e);
  }
};

TEST(ApplicationTest, ErrorInHandlerIsShownAndTheLoopCarriesOn) {
  Receiver receiver;
  QString shown_text;
  QMessageBox::Icon shown_icon = QMessageBox::NoIcon;
  QString shown_face;
  int shown_pixel_size = 0;
  // Closes the message box once it is up, remembering what it said.
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown_text = box->text();
      shown_icon = box->icon();
      const QFontInfo font(box->font());
      shown_face = font.family();
      shown_pixel_size = font.pixelSize();
      box->accept();
    }
  });
  closer.start();
  QCoreApplication::postEvent(&receiver, new QEvent(kFailing));
  QCoreApplication::postEvent(&receiver, new QEvent(kHarmless));
  QCoreApplication::sendPostedEvents(&receiver);
  closer.stop();
  EXPECT_EQ(shown_text, QStringLiteral("Division durch null im Handler"));
  EXPECT_EQ(shown_icon, QMessageBox::Critical);
  // In the window's face: the system's dialog face may not be found at all.
  EXPECT_EQ(shown_face.toStdString(), assets::kWindowFontFamily);
  EXPECT_EQ(shown_pixel_size, 11);
  EXPECT_EQ(receiver.harmless, 1) << "the event after the failing one is handled";
}

// What the process writes to stderr while the capture lives.
class StderrCapture {
 public:
  StderrCapture() : file_(std::tmpfile()) {
    std::fflush(stderr);
    saved_ = dup(2);
    dup2(fileno(file_), 2);
  }
  ~StderrCapture() {
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    std::fclose(file_);
  }
  std::string Text() {
    std::fflush(stderr);
    std::string text;
    std::rewind(file_);
    for (int c; (c = std::fgetc(file_)) != EOF;) text += char(c);
    return text;
  }

 private:
  std::FILE* file_;
  int saved_ = -1;
};

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Fails at every repaint while `failing` is set.
class FailingPaint : public QWidget {
 public:
  bool failing = true;
  int failures = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!failing) return;
    ++failures;
    throw std::runtime_error("Zeichnen fehlgeschlagen");
  }
};

std::vector<QMessageBox*> OpenErrorBoxes() {
  std::vector<QMessageBox*> boxes;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget);
        box && box->isVisible() && box->objectName() == QStringLiteral("ErrorMessage"))
      boxes.push_back(box);
  return boxes;
}

// A handler fails and its box runs the event loop; a window under the box
// repaints again and again, and its paint handler fails every time. Those
// errors must not open boxes of their own.
TEST(ApplicationTest, ErrorsWhileTheBoxIsOpenGoToStderr) {
  constexpr int kRepaintsUnderTheBox = 5;
  Receiver receiver;
  FailingPaint widget;
  widget.failing = false;
  widget.resize(200, 100);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  widget.failing = true;

  std::size_t most_boxes = 0;
  int ticks = 0;
  QTimer ticker;
  ticker.setInterval(10);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    const std::vector<QMessageBox*> boxes = OpenErrorBoxes();
    most_boxes = std::max(most_boxes, boxes.size());
    if (boxes.empty()) return;
    if (++ticks <= kRepaintsUnderTheBox) {
      widget.update();
      return;
    }
    widget.failing = false;
    for (QMessageBox* box : boxes) box->accept();
  });
  StderrCapture stderr_capture;
  ticker.start();
  QCoreApplication::postEvent(&receiver, new QEvent(kFailing));
  QCoreApplication::sendPostedEvents(&receiver);
  ticker.stop();
  const std::string written = stderr_capture.Text();
  widget.hide();

  EXPECT_EQ(most_boxes, 1u);
  EXPECT_TRUE(OpenErrorBoxes().empty());
  EXPECT_GE(widget.failures, kRepaintsUnderTheBox) << "the window repainted under the box";
  EXPECT_EQ(Count(written, "Zeichnen fehlgeschlagen"), widget.failures) << written;
  EXPECT_EQ(Count(written, "Division durch null"), 0) << "the first error went to the box";
}

TEST(ApplicationTest, ClassicLook) {
  EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("windows"));
  // The window's face is there in both weights, and the start-up check agrees.
  EXPECT_EQ(MissingWindowFont(), QString());
  for (const bool bold : {false, true}) {
    const QFontInfo info(SansSerif(13, bold));
    EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(info.bold(), bold);
  }
}

TEST(StartUpTest, FirstMissingPictureNamesTheMissingOne) {
  const QString chart = QString::fromLatin1(assets::kChartPicture);
  const QString info = QString::fromLatin1(assets::kInfoPicture);
  const QString icon = QString::fromLatin1(assets::kIcon);
  EXPECT_EQ(FirstMissingPicture({chart, info, icon}), QString());
  EXPECT_EQ(FirstMissingPicture({chart, QStringLiteral(":/assets/fehlt.bmp"), info}),
            QStringLiteral(":/assets/fehlt.bmp"));
  // A file that is there but no picture Qt can read counts as missing too.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString broken = dir.filePath(QStringLiteral("kaputt.bmp"));
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("BM kein Bild");
  file.close();
  EXPECT_EQ(FirstMissingPicture({chart, broken}), broken);
  const QString message = MissingPictureMessage(QStringLiteral(":/assets/fehlt.bmp"));
  EXPECT_TRUE(message.startsWith(QStringLiteral("Fehler: ")));
  EXPECT_TRUE(message.contains(QStringLiteral(":/assets/fehlt.bmp")));
  EXPECT_FALSE(message.contains(QLatin1Char('\n')));
}

// The rasterizer is chosen by an argument for the application object; the
// platform the user names keeps its options, and a platform that is not
// Windows' stays as it is.
TEST(StartUpTest, TextRasterizerJoinsThePlatformTheUserNames) {
  using Arguments = std::vector<std::string>;
  struct Case {
    Arguments given;
    std::string variable;
    Arguments expected;
  };
  const std::string freetype = "windows:fontengine=freetype";
  const Case cases[] = {
      {{"gw.exe"}, "", {"gw.exe", "-platform", freetype}},
      {{"gw.exe", "datei"}, "", {"gw.exe", "-platform", freetype, "datei"}},
      {{"gw.exe"},
       "windows:darkmode=2",
       {"gw.exe", "-platform", "windows:darkmode=2:fontengine=freetype"}},
      {{"gw.exe"}, "Windows", {"gw.exe", "-platform", "Windows:fontengine=freetype"}},
      {{"gw.exe"}, "windows:fontengine=native", {"gw.exe"}},
      {{"gw.exe"}, "offscreen", {"gw.exe"}},
      {{"gw.exe"}, "minimal;windows", {"gw.exe"}},
      {{"gw.exe", "-platform", "windows:darkmode=1"},
       "offscreen",
       {"gw.exe", "-platform", "windows:darkmode=1:fontengine=freetype"}},
      {{"gw.exe", "--platform", "windows"}, "", {"gw.exe", "--platform", freetype}},
      {{"gw.exe", "-platform", "offscreen"}, "", {"gw.exe", "-platform", "offscreen"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithTextRasterizer(c.given, c.variable), c.expected)
        << "QT_QPA_PLATFORM=" << c.variable;
}

// Where the faces are carried, a missing one means a broken program file,
// not a package to install.
TEST(StartUpTest, MissingFontAdviceFitsWhereTheFacesComeFrom) {
  const QString carried = MissingFontMessage(QStringLiteral("Liberation Sans Bold"), true);
  const QString system = MissingFontMessage(QStringLiteral("Liberation Sans Bold"), false);
  for (const QString& message : {carried, system}) {
    EXPECT_TRUE(message.startsWith(QStringLiteral("Fehler: "))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("„Liberation Sans Bold“")))
        << message.toStdString();
    EXPECT_FALSE(message.contains(QLatin1Char('\n')));
  }
  EXPECT_FALSE(carried.contains(QStringLiteral("Debian"))) << carried.toStdString();
  EXPECT_TRUE(carried.contains(QStringLiteral("neu installieren"))) << carried.toStdString();
  EXPECT_TRUE(system.contains(QStringLiteral("Debian-Paket fonts-liberation")))
      << system.toStdString();
}

}  // namespace
