#include "assets.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitPictureResources() { Q_INIT_RESOURCE(assets_pictures); }

namespace assets {

void InitResources() { InitPictureResources(); }

}  // namespace assets
