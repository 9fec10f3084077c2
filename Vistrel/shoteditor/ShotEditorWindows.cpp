#include "Vistrel/shoteditor/ShotEditorWindows.h"

#include "Vistrel/design/windows/WindowScreenFitter.h"
#include "Vistrel/editor/sync/PackageSync.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotEditorWindow.h"

#include <QPointer>

#include <map>

namespace vistrel {

namespace {
ShotEditorContext& context() {
    static ShotEditorContext shared;
    return shared;
}

std::map<QString, QPointer<ShotEditorWindow>>& openWindows() {
    static std::map<QString, QPointer<ShotEditorWindow>> windows;
    return windows;
}

ShotEditorWindow* raise(const QString& packagePath) {
    const QString key = PackageSync::canonicalFolder(packagePath);
    QPointer<ShotEditorWindow>& window = openWindows()[key];
    if (!window) {
        ShotEditorContext windowContext = context();
        windowContext.open = &ShotEditorWindows::open;
        windowContext.isOpen = &ShotEditorWindows::isOpen;
        window = new ShotEditorWindow(key, ShotEditorServices::system(context().watcher), windowContext);
        QObject::connect(window, &ShotEditorWindow::switched, window, [shown = window.data()](const QString& from, const QString& to) {
            openWindows().erase(from);
            openWindows()[to] = shown;
        });
        // In the middle of the screen the user is on, whole inside its usable area.
        WindowScreenFitter::centre(window);
        WindowScreenFitter::attach(window);
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}
} // namespace

void ShotEditorWindows::setContext(ShotEditorContext shared) { context() = std::move(shared); }

void ShotEditorWindows::open(const QString& packagePath) { raise(packagePath); }

void ShotEditorWindows::openAsking(const QString& packagePath, const QString& request) {
    ShotEditorWindow* window = raise(packagePath);
    if (!request.trimmed().isEmpty()) window->model().askNilo(request);
}

bool ShotEditorWindows::isOpen(const QString& packagePath) {
    const auto found = openWindows().find(PackageSync::canonicalFolder(packagePath));
    return found != openWindows().end() && found->second;
}

bool ShotEditorWindows::retitle(const QString& packagePath, const QString& title, ShotEditorModel::OutsideTitle kind) {
    ShotEditorWindow* open = window(packagePath);
    if (!open) return false;
    open->model().applyOutsideTitle(title, kind);
    return true;
}

ShotEditorWindow* ShotEditorWindows::window(const QString& packagePath) {
    const auto found = openWindows().find(PackageSync::canonicalFolder(packagePath));
    return found != openWindows().end() ? found->second.data() : nullptr;
}

} // namespace vistrel
