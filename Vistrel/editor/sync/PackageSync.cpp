#include "Vistrel/editor/sync/PackageSync.h"

#include "Vistrel/editor/document/EditorDocument.h"
#include "Vistrel/editor/session/EditorSession.h"
#include "Vistrel/editor/sync/FolderBookmark.h"
#include "Vistrel/editor/sync/TrashLocation.h"
#include "Vistrel/platform/FolderChangeWatcher.h"

#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QDir>
#include <QFileInfo>

namespace vistrel {
namespace {

// Whether `bytes`, what this document last read from or wrote to its file, hold `project` as it
// is, the time stamp of the write aside: a document edited back to them (an edit undone, say)
// has nothing to save, and its file keeps its bytes.
bool holds(const std::optional<QByteArray>& bytes, const Project& project) {
    if (!bytes) return false;
    try {
        const JsonCoding::DecodeResult json = JsonCoding::decode(*bytes);
        if (!json.value) return false;
        Project stored = Project::fromJson(*json.value);
        stored.modifiedAt = project.modifiedAt;
        return stored == project;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

QString PackageSync::canonicalFolder(const QString& url) {
    const QFileInfo info(url);
    const QString path = info.canonicalFilePath();
    return path.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : path;
}

PackageSync::PackageSync(EditorDocument& document, EditorSession& session, std::shared_ptr<EditorClock> clock,
                         std::shared_ptr<FolderChangeWatcher> watcher, QObject* parent)
    : QObject(parent), document_(document), session_(session), clock_(std::move(clock)),
      watcher_(std::move(watcher)) {
    bookmark_ = std::make_unique<FolderBookmark>(document_.package().url);
    if (!bookmark_->isValid()) bookmark_.reset();
}

PackageSync::~PackageSync() = default;

void PackageSync::loaded(const std::optional<QByteArray>& bytes) {
    diskData_ = bytes;
    isDirty_ = false;
    externalConflict_ = false;
    emit stateChanged();
}

void PackageSync::scheduleAutosave() {
    isDirty_ = true;
    if (saveTask_) saveTask_->cancel();
    saveTask_ = clock_->after(autosaveDelaySeconds, [this] { save(false); });
    emit stateChanged();
}

bool PackageSync::save(bool force) {
    if (document_.isClosed()) return false;
    // A folder put back where it was (out of the Trash, say) can be saved again when asked.
    if (document_.packageGone() && force) checkPackageStillThere();
    if (document_.editingBlocked()) return false;
    if (!isDirty_) return true;
    if (externalConflict_ && !force) return false;
    if (saveTask_) saveTask_->cancel();
    if (!QFileInfo::exists(document_.package().url)) checkPackageStillThere();
    if (document_.packageGone()) return false;
    // After an outside change or a failed save the file is in doubt: only a write settles it.
    if (!externalConflict_ && !saveError_ && holds(diskData_, document_.project())) {
        isDirty_ = false;
        emit stateChanged();
        return true;
    }
    try {
        diskData_ = document_.package().save(document_.project());
    } catch (const std::exception& error) {
        saveError_ = tr("Couldn't save your changes: ") + describe(error);
        emit stateChanged();
        return false;
    }
    isDirty_ = false;
    externalConflict_ = false;
    saveError_.reset();
    emit stateChanged();
    emit saved();
    return true;
}

void PackageSync::startWatching() {
    if (!watcher_) return;
    watch_ = watcher_->watch(document_.package().url);
    if (watch_)
        connect(watch_.get(), &FolderChangeWatch::changed, this, &PackageSync::scheduleOutsideChangeCheck);
}

void PackageSync::scheduleOutsideChangeCheck() {
    if (document_.isClosed()) return;
    if (watchCheck_) watchCheck_->cancel();
    watchCheck_ = clock_->after(settleDelaySeconds, [this] { checkForOutsideChanges(); });
}

void PackageSync::checkForOutsideChanges() {
    if (document_.isClosed()) return;
    const QString folder = document_.package().url;
    if (!QFileInfo::exists(folder) || document_.packageGone()) {
        checkPackageStillThere();
        if (document_.packageGone() || !QFileInfo::exists(document_.package().url)) return;
    }
    if (document_.loadError()) return;
    QByteArray bytes;
    try {
        bytes = FileOperations::readFile(document_.package().projectFile());
    } catch (const std::exception&) {
        return; // the next folder event tries again
    }
    if (diskData_ && bytes == *diskData_) return; // our own save
    if (isDirty_) {
        externalConflict_ = true;
        emit stateChanged();
        return;
    }
    reloadFromDisk();
}

bool PackageSync::reloadFromDisk() {
    Project decoded;
    QByteArray bytes;
    try {
        bytes = FileOperations::readFile(document_.package().projectFile());
        const JsonCoding::DecodeResult json = JsonCoding::decode(bytes);
        if (!json.value) throw DecodingError(QStringLiteral("The data isn't in the correct format."));
        decoded = Project::fromJson(*json.value);
    } catch (const std::exception&) {
        return false;
    }
    diskData_ = bytes;
    if (decoded == document_.project()) return true;
    document_.adopt(std::move(decoded));
    session_.setMessage(tr("Updated with changes made outside the editor."));
    return true;
}

void PackageSync::keepMine() {
    externalConflict_ = false;
    save(true);
    emit stateChanged();
}

void PackageSync::loadTheirVersion() {
    if (document_.isClosed()) return;
    // The flags are cleared only once their version is in: a file that cannot be read keeps the
    // conflict, and the edits with it.
    if (!reloadFromDisk()) {
        session_.setMessage(tr("Couldn't load their version: ") +
                            tr("project.json is damaged and can't be read."));
        return;
    }
    isDirty_ = false;
    externalConflict_ = false;
    if (saveTask_) saveTask_->cancel();
    emit stateChanged();
}

void PackageSync::checkPackageStillThere() {
    const std::optional<QString> resolved = bookmark_ ? bookmark_->resolve() : std::nullopt;
    if (!resolved || !QFileInfo::exists(*resolved) || isInTrash(*resolved)) {
        markGone();
        return;
    }
    const QString url = document_.package().url;
    const QString found = canonicalFolder(*resolved);
    if (canonicalFolder(url) != found || url != found) {
        document_.moveTo(found);
        emit moved(url, found);
        startWatching();
    }
    if (document_.packageGone()) {
        document_.setPackageGone(false);
        if (isDirty_) scheduleAutosave(); // the edits kept while it was gone
        emit stateChanged();
    }
}

void PackageSync::markGone() {
    document_.setPackageGone(true);
    if (isDirty_)
        saveError_ =
            tr("This project was moved to the Trash or deleted. Your latest changes couldn't be saved.");
    else
        saveError_.reset();
    emit lost();
    emit stateChanged();
}

bool PackageSync::hasBackup() const {
    if (!document_.loadError()) return false;
    try {
        document_.package().loadBackup();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool PackageSync::restoreBackup() {
    try {
        document_.package().restoreFromBackup();
    } catch (const std::exception& error) {
        session_.setMessage(tr("Couldn't restore the backup: ") + describe(error));
        return false;
    }
    return true;
}

void PackageSync::close() {
    for (const EditorClock::TaskHandle& task : {saveTask_, watchCheck_})
        if (task) task->cancel();
    watch_.reset();
}

} // namespace vistrel
