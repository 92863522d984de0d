#include "window_fixture.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets.h"
#include "controls.h"
#include "device_picture.h"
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

QImage WindowTest::ExpectedChartView(int position) {
  QImage picture =
      QImage(QString::fromLatin1(assets::kChartPicture)).convertToFormat(QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.drawImage(QPoint(0, 0), ExpectedChart(position));
  return picture;
}

QImage WindowTest::ExpectedChartView(int position, model::ColourProfile profile) {
  QImage picture =
      QImage(QString::fromLatin1(assets::kChartPicture)).convertToFormat(QImage::Format_RGB32);
  const int width = window_description::PaletteOf(profile).curve_width;
  const QRgb colour =
      0xff000000u |
      window_description::Colour(window_description::ColourRole::kCurve, profile).Hex();
  for (const auto& [x, y] : overlay_test::ExpectedCurve(
           position, QSize(overlay::kBufferWidth, overlay::kBufferHeight), width))
    picture.setPixel(x, y, colour);
  return picture;
}

WindowTest::DeviceMismatch WindowTest::CompareShownDevicePixels(const QImage& picture, QPoint at,
                                                                const QRect& area) const {
  // The whole window as the screen shows it, in device pixels: on the
  // offscreen platform that is the backing store itself. (Its grabWindow()
  // cuts a scaled window to its logical size in device pixels, so it would
  // show only part of the window.)
  QPaintDevice* store = form_->backingStore()->paintDevice();
  if (store->devType() != QInternal::Image) {
    ADD_FAILURE() << "the backing store is not a picture";
    return {};
  }
  const QImage screen = static_cast<QImage*>(store)->convertToFormat(QImage::Format_RGB32);
  const double ratio = screen.devicePixelRatio();
  const QImage wanted = picture.convertToFormat(QImage::Format_RGB32);
  const QRect read = area & QRect(at, wanted.size());
  DeviceMismatch result;
  if (read.isEmpty()) return result;
  // The rule the reference pictures and the browser edition follow.
  const overlay::DeviceRect span =
      overlay::DevicePixelsOf(read.x(), read.y(), read.width(), read.height(), ratio);
  const int left = span.left, right = span.right, top = span.top, bottom = span.bottom;
  if (right > screen.width() || bottom > screen.height()) {
    ADD_FAILURE() << "the screen holds " << screen.width() << "x" << screen.height()
                  << " device pixels, too few for the area read";
    return {};
  }
  std::vector<int> columns;  // the picture column under each device column
  for (int dx = left; dx < right; ++dx)
    columns.push_back(overlay::LogicalPixelUnder(dx, ratio) - at.x());
  for (int dy = top; dy < bottom; ++dy) {
    const int row = overlay::LogicalPixelUnder(dy, ratio) - at.y();
    const auto* seen = reinterpret_cast<const QRgb*>(screen.constScanLine(dy));
    const auto* want = reinterpret_cast<const QRgb*>(wanted.constScanLine(row));
    for (int dx = left; dx < right; ++dx) {
      const int column = columns[std::size_t(dx - left)];
      const QRgb s = seen[dx] & 0xFFFFFFu, w = want[column] & 0xFFFFFFu;
      if (s == w) continue;
      if (result.count++ == 0) result = {1, QPoint(dx, dy), QPoint(column, row), s, w};
    }
  }
  return result;
}

QWidget* WindowTest::Control(const char* name) const {
  auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}
