#include "Vistrel/platform/linux/inotify/InotifyFolderWatcher.h"

#include "Vistrel/platform/linux/inotify/InotifyFolderWatch.h"

namespace vistrel {

std::unique_ptr<FolderChangeWatch> InotifyFolderWatcher::watch(const QString& folderPath) {
    return InotifyFolderWatch::start(folderPath);
}

} // namespace vistrel
