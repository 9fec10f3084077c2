#pragma once

#include "Vistrel/platform/FolderChangeWatcher.h"

namespace vistrel {

// Folder watches through inotify.
class InotifyFolderWatcher final : public FolderChangeWatcher {
public:
    std::unique_ptr<FolderChangeWatch> watch(const QString& folderPath) override;
};

} // namespace vistrel
