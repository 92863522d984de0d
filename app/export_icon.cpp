// Build helper: copies the program's icon out of its resources, so that the
// installation and a Windows build use the very picture the window shows.
// Usage: export_icon <resource path> <output file>
#include <QFile>
#include <cstdio>

#include "assets.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("Aufruf: export_icon <Ressource> <Ausgabedatei>\n", stderr);
    return 2;
  }
  assets::InitResources();
  const QString source = QString::fromUtf8(argv[1]);
  const QString target = QString::fromLocal8Bit(argv[2]);
  QFile::remove(target);
  if (!QFile::copy(source, target)) {
    std::fprintf(stderr, "Das Symbol %s lässt sich nicht nach %s schreiben.\n", argv[1], argv[2]);
    return 1;
  }
  QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::ReadOther);
  return 0;
}
