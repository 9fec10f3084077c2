#include "Vistrel/shoteditor/ShotEditorWindows.h"

#include "Vistrel/design/windows/WindowScreenFitter.h"
#include "Vistrel/design/windows/WindowStacking.h"
#include "Vistrel/editor/sync/PackageSync.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotEditorWindow.h"

#include <QFileInfo>
#include <QPointer>

#include <vector>

namespace vistrel {

namespace {
ShotEditorContext& context() {
    static ShotEditorContext shared;
    return shared;
}

std::vector<QPointer<ShotEditorWindow>>& openWindows() {
    static std::vector<QPointer<ShotEditorWindow>> windows;
    return windows;
}

// The window that shows the shot now. A window follows its shot's folder when it moves and can
// switch to another shot, so each is asked where its shot is rather than where it opened; one
// whose folder is no longer where it was looks for it first.
ShotEditorWindow* showing(const QString& packagePath) {
    const QString key = PackageSync::canonicalFolder(packagePath);
    for (const QPointer<ShotEditorWindow>& window : openWindows()) {
        if (!window) continue;
        ShotEditorModel& model = window->model();
        if (!QFileInfo::exists(model.package().url)) model.checkPackageStillThere();
        if (PackageSync::canonicalFolder(model.package().url) == key) return window;
    }
    return nullptr;
}

ShotEditorWindow* raise(const QString& packagePath) {
    std::erase_if(openWindows(), [](const QPointer<ShotEditorWindow>& window) { return !window; });
    ShotEditorWindow* window = showing(packagePath);
    if (!window) {
        ShotEditorContext windowContext = context();
        windowContext.open = &ShotEditorWindows::open;
        windowContext.isOpen = &ShotEditorWindows::isOpen;
        window = new ShotEditorWindow(PackageSync::canonicalFolder(packagePath),
                                      ShotEditorServices::system(context().watcher), windowContext);
        openWindows().emplace_back(window);
        // In the middle of the screen the user is on, whole inside its usable area.
        WindowScreenFitter::centre(window);
        WindowScreenFitter::attach(window);
        window->show();
    }
    WindowStacking::raiseOnceShown({}, window);
    return window;
}
} // namespace

void ShotEditorWindows::setContext(ShotEditorContext shared) { context() = std::move(shared); }

void ShotEditorWindows::open(const QString& packagePath) { raise(packagePath); }

void ShotEditorWindows::openAsking(const QString& packagePath, const QString& request) {
    ShotEditorWindow* window = raise(packagePath);
    if (!request.trimmed().isEmpty()) window->model().askNilo(request);
}

bool ShotEditorWindows::isOpen(const QString& packagePath) { return showing(packagePath) != nullptr; }

bool ShotEditorWindows::retitle(const QString& packagePath, const QString& title, ShotEditorModel::OutsideTitle kind) {
    ShotEditorWindow* open = window(packagePath);
    if (!open) return false;
    open->model().applyOutsideTitle(title, kind);
    return true;
}

ShotEditorWindow* ShotEditorWindows::window(const QString& packagePath) { return showing(packagePath); }

} // namespace vistrel
