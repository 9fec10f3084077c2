#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// Finds a folder again after it was renamed or moved while the application runs: a path-only
// descriptor on the folder, whose current path the kernel reports. A folder that was deleted,
// or moved to another file system, is no longer found.
class FolderBookmark {
public:
    // Empty (isValid() false) when the folder cannot be opened.
    explicit FolderBookmark(const QString& folderPath);
    ~FolderBookmark();
    FolderBookmark(const FolderBookmark&) = delete;
    FolderBookmark& operator=(const FolderBookmark&) = delete;

    bool isValid() const { return descriptor_ >= 0; }
    // The folder's absolute path now; none when it was deleted or cannot be told.
    std::optional<QString> resolve() const;

private:
    int descriptor_ = -1;
};

} // namespace vistrel
