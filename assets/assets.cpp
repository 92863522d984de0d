#include "assets.h"

#include <QFile>
#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitPictureResources() { Q_INIT_RESOURCE(assets_pictures); }

namespace assets {

void InitResources() { InitPictureResources(); }

QString InfoPicture(std::string_view language) {
  const QString own = QStringLiteral(":/assets/info-%1.bmp")
                          .arg(QString::fromUtf8(language.data(), qsizetype(language.size())));
  return QFile::exists(own) ? own : QString::fromLatin1(kInfoPicture);
}

}  // namespace assets
