// An error raised while an event is handled is shown in a message box, and
// the program carries on with the next event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <stdexcept>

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
  // Closes the message box once it is up, remembering what it said.
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown_text = box->text();
      shown_icon = box->icon();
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
  EXPECT_EQ(receiver.harmless, 1) << "the event after the failing one is handled";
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


}  // namespace
