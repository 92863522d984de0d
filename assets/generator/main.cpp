// Draws the chart picture, the information picture and the icon into the
// folder named on the command line. Run at build time; the program carries
// the results as resources.
//   asset_generator [--font-dir DIR] OUTPUT_FOLDER
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bmp_writer.h"
#include "catalogue.h"
#include "font_files.h"
#include "chart_picture.h"
#include "icon_picture.h"
#include "info_picture.h"
#include "text_path.h"

namespace {

// A font configuration of the generator's own that knows no fonts at all:
// the only faces are the files LoadFontFiles adds, so whatever else the
// build machine has installed cannot change a pixel. Must be set before the
// application object exists.
bool UsePrivateFontConfig(const QDir& out) {
  const QString dir = out.filePath(QStringLiteral("fontconfig"));
  QFile conf(dir + QStringLiteral("/fonts.conf"));
  if (!QDir().mkpath(dir) || !conf.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "asset_generator: cannot write %s\n", qPrintable(conf.fileName()));
    return false;
  }
  conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                            "<fontconfig><cachedir>%1/cache</cachedir></fontconfig>\n")
                 .arg(dir)
                 .toUtf8());
  conf.close();
  qputenv("FONTCONFIG_FILE", QFile::encodeName(conf.fileName()));
  return true;
}

bool LoadFontFiles(const QString& fontDir) {
  bool ok = true;
  for (const char* file : assets::kPictureFontFiles) {
    const QString path = fontDir + QLatin1Char('/') + QLatin1String(file);
    if (QFontDatabase::addApplicationFont(path) < 0) {
      std::fprintf(stderr,
                   "asset_generator: font file %s not found. Install the Debian package %s.\n",
                   qPrintable(path), assets::kFontPackage);
      ok = false;
    }
  }
  return ok;
}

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
                     "Debian package %s.\n",
                     qPrintable(family), bold ? " Bold" : "", italic ? " Italic" : "",
                     qPrintable(info.family()), assets::kFontPackage);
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

// icon-<side>.png for every rendition, and icon.ico with the 16-colour
// picture and the renditions Explorer shows.
bool WriteIconRenditions(const QDir& out, const QImage& icon) {
  std::vector<QImage> forIco;
  for (const int side : generator::kIconRenditionSides) {
    const QImage rendition = generator::DrawIconRendition(side);
    const QByteArray png = Png(rendition);
    if (png.isEmpty() || !Write(out, QStringLiteral("icon-%1.png").arg(side), png)) return false;
    for (const int ico_side : generator::kIcoRenditionSides)
      if (ico_side == side) forIco.push_back(rendition);
  }
  if (!Write(out, "icon.ico", generator::EncodeIco(icon, forIco))) return false;
  // The browser edition's manifest icons.
  for (const int side : generator::kWebIconSides) {
    const QByteArray png = Png(generator::DrawIconRendition(side));
    if (png.isEmpty() || !Write(out, QStringLiteral("icon-%1.png").arg(side), png)) return false;
  }
  const QByteArray maskable = Png(generator::DrawMaskableIcon(512));
  return !maskable.isEmpty() && Write(out, "icon-maskable-512.png", maskable);
}

}  // namespace

int main(int argc, char** argv) {
  QString fontDir = QString::fromLocal8Bit(assets::kFontDir);
  const char* outArg = nullptr;
  if (argc == 4 && std::strcmp(argv[1], "--font-dir") == 0) {
    fontDir = QString::fromLocal8Bit(argv[2]);
    outArg = argv[3];
  } else if (argc == 2) {
    outArg = argv[1];
  } else {
    std::fprintf(stderr, "usage: asset_generator [--font-dir DIR] OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(outArg));
  if (!out.exists() && !QDir().mkpath(out.path())) {
    std::fprintf(stderr, "asset_generator: cannot create %s\n", outArg);
    return 1;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!UsePrivateFontConfig(out)) return 1;
  QGuiApplication app(argc, argv);
  if (!LoadFontFiles(fontDir) || !FontsPresent()) return 1;

  const QImage icon = generator::DrawIcon();
  const QByteArray iconPng = Png(icon);
  if (iconPng.isEmpty()) {
    std::fprintf(stderr, "asset_generator: the icon could not be encoded as PNG\n");
    return 1;
  }
  // One information picture per catalogue: info.bmp in German, the program's
  // own language, info-<language>.bmp for each other.
  for (const std::string_view language : catalogue::Languages()) {
    const QImage info = generator::DrawInfo(language);
    if (info.isNull()) {
      std::fprintf(stderr, "asset_generator: the information page in \"%.*s\" was not drawn\n",
                   int(language.size()), language.data());
      return 1;
    }
    const QString name = language == catalogue::kDefaultLanguage
                             ? QStringLiteral("info.bmp")
                             : QStringLiteral("info-%1.bmp")
                                   .arg(QLatin1String(language.data(), qsizetype(language.size())));
    if (!Write(out, name, generator::EncodeBmp24(info))) return 1;
  }
  const bool ok =
      Write(out, "chart.bmp", generator::EncodeBmp24(generator::DrawChart())) &&
      Write(out, "chart-open.bmp",
            generator::EncodeBmp24(generator::DrawChart(generator::Prediction::kHidden))) &&
      Write(out, "icon.png", iconPng) && WriteIconRenditions(out, icon);
  return ok ? 0 : 1;
}
