// Saving, the autosave, the watch on the package folder and what follows an outside change: an
// adopted file, a conflict, a folder followed to its new place, a folder gone, a backup restored.

#include "Vistrel/editor/EditorModel.h"

#include "Vistrel/editor/EditorPreview.h"
#include "Vistrel/editor/FolderBookmark.h"
#include "Vistrel/editor/FolderWatch.h"
#include "Vistrel/editor/TrashLocation.h"

#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QFileInfo>

namespace vistrel {
namespace {

} // namespace

void EditorModel::scheduleAutosave() {
    isDirty_ = true;
    if (saveTask_) saveTask_->cancel();
    saveTask_ = environment_.clock->after(autosaveDelaySeconds, [this] { save(false); });
}

bool EditorModel::save(bool force) {
    if (closed_) return false;
    // A folder put back where it was (out of the Trash, say) can be saved again when asked.
    if (packageGone_ && force) checkPackageStillThere();
    if (editingBlocked()) return false;
    if (!isDirty_) return true;
    if (externalConflict_ && !force) return false;
    if (saveTask_) saveTask_->cancel();
    if (!QFileInfo::exists(package_.url)) checkPackageStillThere();
    if (packageGone_) return false;
    try {
        diskData_ = package_.save(project_);
    } catch (const std::exception& error) {
        saveError_ = tr("Couldn't save your changes: ") + describe(error);
        markChanged();
        return false;
    }
    isDirty_ = false;
    externalConflict_ = false;
    saveError_.reset();
    markChanged();
    return true;
}

void EditorModel::startWatching() {
    delete watcher_;
    watcher_ = new FolderWatch(package_.url, this);
    if (!watcher_->isWatching()) {
        delete watcher_;
        watcher_ = nullptr;
        return;
    }
    connect(watcher_, &FolderWatch::changed, this, &EditorModel::scheduleOutsideChangeCheck);
}

void EditorModel::scheduleOutsideChangeCheck() {
    if (closed_) return;
    if (watchCheck_) watchCheck_->cancel();
    watchCheck_ = environment_.clock->after(settleDelaySeconds, [this] { checkForOutsideChanges(); });
}

void EditorModel::checkForOutsideChanges() {
    if (closed_) return;
    if (!QFileInfo::exists(package_.url) || packageGone_) {
        checkPackageStillThere();
        if (packageGone_ || !QFileInfo::exists(package_.url)) return;
    }
    if (loadError_) return;
    QByteArray bytes;
    try {
        bytes = FileOperations::readFile(package_.projectFile());
    } catch (const std::exception&) {
        return; // the next folder event tries again
    }
    if (diskData_ && bytes == *diskData_) return; // our own save
    if (isDirty_) {
        externalConflict_ = true;
        markChanged();
        return;
    }
    reloadFromDisk();
}

bool EditorModel::reloadFromDisk() {
    Project decoded;
    QByteArray bytes;
    try {
        bytes = FileOperations::readFile(package_.projectFile());
        const JsonCoding::DecodeResult json = JsonCoding::decode(bytes);
        if (!json.value) throw DecodingError(QStringLiteral("The data isn't in the correct format."));
        decoded = Project::fromJson(*json.value);
    } catch (const std::exception&) {
        return false;
    }
    diskData_ = bytes;
    if (decoded == project_) return true;
    pushUndo(project_);
    redoStack_.clear();
    project_ = std::move(decoded);
    ++revision_;
    try {
        log_ = package_.readInputLog(project_);
        logLoaded_ = true;
    } catch (const std::exception&) {
        // the old log stays
    }
    schedulePreviewRebuild(true, false);
    message_ = tr("Updated with changes made outside the editor.");
    markChanged();
    return true;
}

void EditorModel::keepMine() {
    externalConflict_ = false;
    save(true);
    markChanged();
}

void EditorModel::loadTheirVersion() {
    if (closed_) return;
    // The flags are cleared only once their version is in: a file that cannot be read keeps the
    // conflict, and the edits with it.
    if (!reloadFromDisk()) {
        setMessage(tr("Couldn't load their version: ") + tr("project.json is damaged and can't be read."));
        return;
    }
    isDirty_ = false;
    externalConflict_ = false;
    if (saveTask_) saveTask_->cancel();
    markChanged();
}

void EditorModel::checkPackageStillThere() {
    const std::optional<QString> resolved = bookmark_ ? bookmark_->resolve() : std::nullopt;
    if (!resolved || !QFileInfo::exists(*resolved) || isInTrash(*resolved)) {
        markGone();
        return;
    }
    const QString current = canonicalFolder(package_.url);
    const QString found = canonicalFolder(*resolved);
    if (current != found || package_.url != found) {
        const QString old = package_.url;
        package_ = ProjectPackage(found);
        moveRegistryEntry(old, found);
        startWatching();
    }
    if (packageGone_) {
        packageGone_ = false;
        if (isDirty_) scheduleAutosave(); // the edits kept while it was gone
        markChanged();
    }
}

void EditorModel::markGone() {
    packageGone_ = true;
    if (isDirty_) saveError_ = tr("This project was moved to the Trash or deleted. Your latest changes couldn't be saved.");
    else saveError_.reset();
    environment_.preview->pause();
    markChanged();
}

bool EditorModel::hasBackup() const {
    if (!loadError_) return false;
    try {
        package_.loadBackup();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void EditorModel::restoreBackup() {
    try {
        package_.restoreFromBackup();
    } catch (const std::exception& error) {
        setMessage(tr("Couldn't restore the backup: ") + describe(error));
        return;
    }
    loadProject();
    setMessage(tr("Restored the previous version of this project."));
}

} // namespace vistrel
