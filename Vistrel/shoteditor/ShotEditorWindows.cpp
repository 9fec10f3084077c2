#include "Vistrel/shoteditor/ShotEditorWindows.h"

#include "Vistrel/design/windows/WindowScreenFitter.h"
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
        // In the middle of the screen the user is on, whole inside its usable area.
        WindowScreenFitter::centre(window);
        WindowScreenFitter::attach(window);
        window->show();
    }
    window->raise();
    window->activateWindow();
}

} // namespace vistrel
