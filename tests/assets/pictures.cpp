#include "pictures.h"

#include <QFile>
#include <gtest/gtest.h>

#include "assets.h"

namespace pictures {

QByteArray Bytes(const char* resource) {
  assets::InitResources();
  QFile file(QString::fromLatin1(resource));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << resource;
  return file.readAll();
}

namespace {
QImage Load(const char* resource) {
  assets::InitResources();
  QImage image(QString::fromLatin1(resource));
  EXPECT_FALSE(image.isNull()) << resource;
  return image.convertToFormat(QImage::Format_RGB32);
}
}  // namespace

const QImage& Chart() {
  static const QImage image = Load(assets::kChartPicture);
  return image;
}

const QImage& OpenChart() {
  static const QImage image = Load(assets::kOpenChartPicture);
  return image;
}

const QImage& Info() {
  static const QImage image = Load(assets::kInfoPicture);
  return image;
}

}  // namespace pictures
