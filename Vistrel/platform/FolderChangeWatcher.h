#pragma once

#include "Vistrel/platform/FolderChangeWatch.h"

#include <QString>

#include <memory>

namespace vistrel {

// Starts watches on folders. A watch follows its folder across a rename and never keeps it from
// being moved or deleted. Main thread only.
class FolderChangeWatcher {
public:
    virtual ~FolderChangeWatcher() = default;
    // Null when the folder cannot be watched (missing, for instance).
    virtual std::unique_ptr<FolderChangeWatch> watch(const QString& folderPath) = 0;
};

} // namespace vistrel
