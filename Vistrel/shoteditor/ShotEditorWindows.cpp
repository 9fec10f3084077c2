#include "Vistrel/shoteditor/ShotEditorWindows.h"

#include "Vistrel/editor/sync/PackageSync.h"
#include "Vistrel/shoteditor/ShotEditorWindow.h"

#include <QPointer>

#include <map>

namespace vistrel {

namespace {
std::shared_ptr<FolderChangeWatcher>& folderWatcher() {
    static std::shared_ptr<FolderChangeWatcher> watcher;
    return watcher;
}

std::map<QString, QPointer<ShotEditorWindow>>& openWindows() {
    static std::map<QString, QPointer<ShotEditorWindow>> windows;
    return windows;
}
} // namespace

void ShotEditorWindows::setFolderWatcher(std::shared_ptr<FolderChangeWatcher> watcher) { folderWatcher() = std::move(watcher); }

void ShotEditorWindows::open(const QString& packagePath) {
    const QString key = PackageSync::canonicalFolder(packagePath);
    QPointer<ShotEditorWindow>& window = openWindows()[key];
    if (!window) {
        window = new ShotEditorWindow(key, ShotEditorServices::system(folderWatcher()));
        window->show();
    }
    window->raise();
    window->activateWindow();
}

} // namespace vistrel
