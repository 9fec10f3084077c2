#pragma once

#include <QString>

#include <memory>

namespace vistrel {

class FolderChangeWatcher;

// Opens shots for editing, one window per package (by its canonical path): a second open of
// the same package brings its window to the front.
class ShotEditorWindows {
public:
    static void open(const QString& packagePath);
    // The folder watch the windows notice outside changes with; none watches nothing.
    static void setFolderWatcher(std::shared_ptr<FolderChangeWatcher> watcher);
};

} // namespace vistrel
