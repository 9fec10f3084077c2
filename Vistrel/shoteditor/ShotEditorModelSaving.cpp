// The saving side of ShotEditorModel: the delayed save, the watch on the package folder,
// outside changes and conflicts, a moved or trashed package, and closing.
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include "Vistrel/editor/sync/FolderBookmark.h"
#include "Vistrel/editor/sync/PackageSync.h"
#include "Vistrel/editor/sync/TrashLocation.h"
#include "Vistrel/platform/FolderChangeWatch.h"
#include "Vistrel/platform/FolderChangeWatcher.h"

#include "VistrelCore/shots/ShotFileError.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QFileInfo>
#include <QThreadPool>

namespace vistrel {

void ShotEditorModel::scheduleSave() {
    isDirty_ = true;
    if (saveTask_) saveTask_->cancel();
    saveTask_ = services_.clock->after(autosaveDelaySeconds, [this] { save(Force::no); });
    emit changed();
}

bool ShotEditorModel::save(Force force) {
    if (closed_) return false;
    // A folder put back where it was (out of the Trash, say) can be saved again when asked.
    if (packageGone_ && force == Force::yes) checkPackageStillThere();
    if (isReadOnly()) return false;
    if (!isDirty_) return true;
    if (externalConflict_ && force == Force::no) return false;
    if (saveTask_) saveTask_->cancel();
    if (!QFileInfo::exists(package_.url)) checkPackageStillThere();
    if (packageGone_) return false;
    try {
        diskData_ = ShotStore::save(shot_, package_);
    } catch (const ShotFileError& error) {
        // A write that failed says so in one sentence naming the shot; a refusal is told as one.
        saveError_ = error.kind() == ShotFileError::Kind::writeFailed
                         ? error.description()
                         : tr("Couldn't save your changes: ") + error.description();
        emit changed();
        return false;
    } catch (const std::exception& error) {
        saveError_ = tr("Couldn't save your changes: ") + vistrel::describe(error);
        emit changed();
        return false;
    }
    isDirty_ = false;
    externalConflict_ = false;
    saveError_.reset();
    emit changed();
    emit saved();
    refreshRenderCache();
    return true;
}

void ShotEditorModel::refreshRenderCache() {
    if (cacheTask_) cacheTask_->cancel();
    const ShotPackage package = package_;
    const Shot shot = shot_;
    cacheTask_ = services_.clock->after(cacheDelaySeconds, [package, shot, presets = presetLooks()] {
        QThreadPool::globalInstance()->start(
            [package, shot, presets] { ShotImaging::cachedRender(package, shot, ShotImaging::kThumbnailSide, presets); });
    });
}

void ShotEditorModel::startWatching() {
    watch_.reset();
    if (!services_.watcher) return;
    watch_ = services_.watcher->watch(package_.url);
    if (watch_) connect(watch_.get(), &FolderChangeWatch::changed, this, &ShotEditorModel::packageDidChange);
}

void ShotEditorModel::packageDidChange() {
    if (closed_) return;
    if (watchCheck_) watchCheck_->cancel();
    watchCheck_ = services_.clock->after(settleDelaySeconds, [this] { checkForOutsideChanges(); });
}

void ShotEditorModel::checkForOutsideChanges() {
    if (closed_) return;
    if (!QFileInfo::exists(package_.url) || packageGone_) {
        checkPackageStillThere();
        if (packageGone_ || !QFileInfo::exists(package_.url)) return;
    }
    if (loadError_) return;
    QByteArray bytes;
    try {
        bytes = FileOperations::readFile(package_.shotJSONURL());
    } catch (const std::exception&) {
        return; // the next folder event tries again
    }
    if (diskData_ && bytes == *diskData_) return; // our own save
    if (isDirty_) {
        externalConflict_ = true;
        emit changed();
        return;
    }
    reloadFromDisk();
}

bool ShotEditorModel::reloadFromDisk() {
    std::optional<Shot> decoded;
    QByteArray bytes;
    try {
        bytes = FileOperations::readFile(package_.shotJSONURL());
        const JsonCoding::DecodeResult json = JsonCoding::decode(bytes);
        if (json.value && json.value->isObject()) decoded = Shot::fromJson(*json.value);
    } catch (const std::exception&) {
        return false;
    }
    if (!decoded) return false; // half written, say: the next event looks again
    diskData_ = bytes;
    if (*decoded == shot_) return true;
    pushUndo(shot_);
    redoStack_.clear();
    shot_ = std::move(*decoded);
    if (selection_ && !annotation(selection_)) selection_.reset();
    ++revision_;
    emit changed();
    renderPreview();
    setMessage(tr("Updated with changes made outside the editor."));
    return true;
}

void ShotEditorModel::keepMine() {
    externalConflict_ = false;
    save(Force::yes);
    emit changed();
}

void ShotEditorModel::loadTheirs() {
    if (closed_) return;
    // The flags are cleared only once their version is in: a file that cannot be read keeps
    // the conflict, and the edits with it.
    if (!reloadFromDisk()) {
        setMessage(tr("Couldn't load their version: shot.json can't be read right now. Your changes are kept."));
        return;
    }
    isDirty_ = false;
    externalConflict_ = false;
    if (saveTask_) saveTask_->cancel();
    emit changed();
}

void ShotEditorModel::checkPackageStillThere() {
    const std::optional<QString> resolved = bookmark_ ? bookmark_->resolve() : std::nullopt;
    if (!resolved || !QFileInfo::exists(*resolved) || isInTrash(*resolved)) {
        markGone();
        return;
    }
    const QString found = PackageSync::canonicalFolder(*resolved);
    if (PackageSync::canonicalFolder(package_.url) != found || package_.url != found) {
        package_ = ShotPackage(found);
        startWatching();
    }
    if (packageGone_) {
        packageGone_ = false;
        saveError_.reset();
        if (isDirty_) scheduleSave(); // the edits kept while it was gone
    }
    emit changed();
}

void ShotEditorModel::markGone() {
    packageGone_ = true;
    if (isDirty_)
        saveError_ = tr("This shot was moved to the Trash or deleted. Your latest changes couldn't be saved.");
    else
        saveError_.reset();
    emit changed();
}

bool ShotEditorModel::close() {
    if (closed_) return true;
    const bool saved = save(Force::yes);
    if (!isReadOnly()) {
        const ShotPackage package = package_;
        const Shot shot = shot_;
        QThreadPool::globalInstance()->start([package, shot, presets = presetLooks()] {
            ShotImaging::cachedRender(package, shot, ShotImaging::kThumbnailSide, presets);
        });
    }
    closed_ = true;
    for (const EditorClock::TaskHandle& task : {saveTask_, watchCheck_})
        if (task) task->cancel();
    watch_.reset();
    emit changed();
    return saved;
}

} // namespace vistrel
