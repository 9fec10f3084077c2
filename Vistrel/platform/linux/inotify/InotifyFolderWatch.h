#pragma once

#include "Vistrel/platform/FolderChangeWatch.h"

#include <memory>

namespace vistrel {

class InotifyInstance;

// A folder watched through the watcher's one inotify instance: a watch descriptor, not a file
// descriptor of its own, so a library of thousands of packages stays far inside the limits on
// open files and inotify instances.
class InotifyFolderWatch final : public FolderChangeWatch {
    Q_OBJECT
public:
    InotifyFolderWatch(std::shared_ptr<InotifyInstance> instance, int watchDescriptor);
    ~InotifyFolderWatch() override;

    int watchDescriptor() const { return watchDescriptor_; }

private:
    std::shared_ptr<InotifyInstance> instance_;
    int watchDescriptor_;
};

} // namespace vistrel
