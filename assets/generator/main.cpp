// Draws the chart picture, the information picture and the icon into the
// folder named on the command line. Run at build time; the program carries
// the results as resources.
#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "bmp_writer.h"
#include "chart_picture.h"
#include "icon_picture.h"
#include "info_picture.h"
#include "text_path.h"

namespace {

// Without the right faces Qt would quietly substitute others and the labels
// would miss their boxes, so a missing font stops the build instead.
bool FontsPresent() {
  bool ok = true;
  for (const QString& family : {generator::kSans, generator::kSerif}) {
    for (const auto& [bold, italic] : {std::pair{false, false}, {true, false}, {false, true}}) {
      QFont font(family);
      font.setBold(bold);
      font.setItalic(italic);
      font.setStyleStrategy(QFont::NoFontMerging);
      const QFontInfo info(font);
      if (!QFontDatabase::families().contains(family) || info.family() != family ||
          info.bold() != bold || info.italic() != italic) {
        std::fprintf(stderr,
                     "asset_generator: font \"%s\"%s%s not found (got \"%s\"). Install the "
                     "Debian package fonts-liberation.\n",
                     qPrintable(family), bold ? " Bold" : "", italic ? " Italic" : "",
                     qPrintable(info.family()));
        ok = false;
      }
    }
  }
  return ok;
}

bool Write(const QDir& dir, const QString& name, const QByteArray& bytes) {
  QSaveFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    std::fprintf(stderr, "asset_generator: cannot write %s: %s\n", qPrintable(file.fileName()),
                 qPrintable(file.errorString()));
    return false;
  }
  return true;
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: asset_generator OUTPUT_FOLDER\n");
    return 2;
  }
  if (!FontsPresent()) return 1;
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists() && !QDir().mkpath(out.path())) {
    std::fprintf(stderr, "asset_generator: cannot create %s\n", argv[1]);
    return 1;
  }

  const QImage icon = generator::DrawIcon();
  const QByteArray iconPng = Png(icon);
  if (iconPng.isEmpty()) {
    std::fprintf(stderr, "asset_generator: the icon could not be encoded as PNG\n");
    return 1;
  }
  const QImage info = generator::DrawInfo();
  if (info.isNull()) return 1;
  const bool ok = Write(out, "chart.bmp", generator::EncodeBmp24(generator::DrawChart())) &&
                  Write(out, "info.bmp", generator::EncodeBmp24(info)) &&
                  Write(out, "icon.png", iconPng) &&
                  Write(out, "icon.ico", generator::EncodeIco(icon));
  return ok ? 0 : 1;
}
