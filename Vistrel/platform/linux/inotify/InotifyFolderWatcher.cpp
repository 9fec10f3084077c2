#include "Vistrel/platform/linux/inotify/InotifyFolderWatcher.h"

#include "Vistrel/platform/linux/inotify/InotifyFolderWatch.h"
#include "Vistrel/platform/linux/inotify/InotifyInstance.h"

namespace vistrel {

InotifyFolderWatcher::InotifyFolderWatcher() = default;
InotifyFolderWatcher::~InotifyFolderWatcher() = default;

std::unique_ptr<FolderChangeWatch> InotifyFolderWatcher::watch(const QString& folderPath) {
    if (!instance_) instance_ = std::make_shared<InotifyInstance>();
    const int watchDescriptor = instance_->add(folderPath);
    if (watchDescriptor < 0) return nullptr;
    auto watch = std::make_unique<InotifyFolderWatch>(instance_, watchDescriptor);
    instance_->attach(watch.get());
    return watch;
}

} // namespace vistrel
