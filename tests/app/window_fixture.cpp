#include "window_fixture.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTest>

#include "assets.h"
#include "controls.h"
#include "fixtures.h"

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

void WindowTest::SetUp() {}

void WindowTest::TearDown() {
  form_.reset();
  Settle();
}

void WindowTest::Build(const QString& separator) {
  separator_ = separator;
  form_ = std::make_unique<TForm1>([this] { return separator_; });
}

void WindowTest::ShowNormal(QSize client) {
  if (!form_) Build();
  form_->resize(client);
  form_->show();
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  Settle();
}

void WindowTest::ShowMaximized() {
  if (!form_) Build();
  form_->showMaximized();
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  Settle();
}

QImage WindowTest::ExpectedChart(int position) {
  return overlay_test::FreshComposition(QImage(QString::fromLatin1(assets::kChartPicture)),
                                        position);
}

QImage WindowTest::Shown(const QRect& area) const {
  // What the screen holds (on the offscreen platform: the window's backing
  // store), not a fresh rendering of the widget: partial updates must add up
  // to the whole picture.
  const QPixmap shot =
      form_->screen()->grabWindow(form_->winId(), area.x(), area.y(), area.width(), area.height());
  return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage WindowTest::ShownChart() const {
  const QPoint at = form_->PaintBox1->mapTo(form_.get(), QPoint(0, 0));
  return Shown(QRect(at, form_->PaintBox1->size()));
}


QWidget* WindowTest::Control(const char* name) const {
  auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}
