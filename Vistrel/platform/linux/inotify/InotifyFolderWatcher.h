#pragma once

#include "Vistrel/platform/FolderChangeWatcher.h"

#include <memory>

namespace vistrel {

class InotifyInstance;

// Folder watches through one inotify instance, made on the first watch.
class InotifyFolderWatcher final : public FolderChangeWatcher {
public:
    InotifyFolderWatcher();
    ~InotifyFolderWatcher() override;
    std::unique_ptr<FolderChangeWatch> watch(const QString& folderPath) override;

private:
    std::shared_ptr<InotifyInstance> instance_;
};

} // namespace vistrel
