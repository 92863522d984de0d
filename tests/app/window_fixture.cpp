#include "window_fixture.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTest>

#include "assets.h"
#include "chart_buffer.h"
#include "controls.h"
#include "plot_parabola.h"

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
  overlay::ChartBuffer buffer(QSize(685, 608));
  buffer.CopyChart(QImage(QString::fromLatin1(assets::kChartPicture)));
  overlay::ComposeParabola(buffer, position, QStringLiteral(","));
  return buffer.image().convertToFormat(QImage::Format_RGB32);
}

QImage WindowTest::ShownChart() const {
  // What the screen holds, not a fresh rendering of the widget: partial
  // updates must add up to the whole picture.
  const QPoint at = form_->PaintBox1->mapTo(form_.get(), QPoint(0, 0));
  const QPixmap shot = form_->screen()->grabWindow(form_->winId(), at.x(), at.y(),
                                                   form_->PaintBox1->width(),
                                                   form_->PaintBox1->height());
  return shot.toImage().convertToFormat(QImage::Format_RGB32);
}


QWidget* WindowTest::Control(const char* name) const {
  auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}
