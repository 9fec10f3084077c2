#include "Vistrel/platform/linux/inotify/InotifyFolderWatch.h"

#include "Vistrel/platform/linux/inotify/InotifyInstance.h"

namespace vistrel {

InotifyFolderWatch::InotifyFolderWatch(std::shared_ptr<InotifyInstance> instance, int watchDescriptor)
    : instance_(std::move(instance)), watchDescriptor_(watchDescriptor) {}

InotifyFolderWatch::~InotifyFolderWatch() { instance_->remove(this); }

} // namespace vistrel
