#include "Vistrel/design/theme/FontWarmUp.h"

#include "Render/frame/FontMap.h"

#include <QThreadPool>

namespace vistrel {

void readInstalledFontsOnPool() {
    // The font database is shared by all threads and locked while it fills; the face lists that
    // the interface's fonts name are made with it.
    QThreadPool::globalInstance()->start([] { FontMap::families(FontMap::Face::sans); });
}

} // namespace vistrel
