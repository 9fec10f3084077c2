#include "Vistrel/editor/document/EditorDocument.h"

#include "Vistrel/editor/TimelineLog.h"
#include "Vistrel/editor/document/UndoSizeEstimate.h"

#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/project/NarrationFile.h"
#include "VistrelCore/support/PackageFileResolver.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QFileInfo>

#include <algorithm>

namespace vistrel {
namespace {

QString folderTitle(const QString& folder) {
    return QFileInfo(folder).completeBaseName();
}

DerivedCache::Timing derivedTiming(const std::shared_ptr<EditorClock>& clock) {
    return {[clock] { return clock->now(); },
            [](const QString& key, double milliseconds, std::int64_t revision) {
                qCDebug(timelineLog, "derived %s took %.1f ms at revision %lld", qUtf8Printable(key),
                        milliseconds, static_cast<long long>(revision));
            }};
}

} // namespace

std::optional<QUuid>& EditorDocument::boundUndoTag() {
    static std::optional<QUuid> tag; // the main thread's; edits run there only
    return tag;
}

EditorDocument::UndoTagScope::UndoTagScope(std::optional<QUuid> tag) : previous_(boundUndoTag()) {
    boundUndoTag() = std::move(tag);
}

EditorDocument::UndoTagScope::~UndoTagScope() {
    boundUndoTag() = previous_;
}

EditorDocument::EditorDocument(const QString& folder, std::shared_ptr<EditorClock> clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)), package_(folder), project_(folderTitle(folder)),
      derivedCache_(derivedTiming(clock_)) {}

// ---- Loading and the package ------------------------------------------------------------------

std::optional<QByteArray> EditorDocument::load() {
    std::optional<QByteArray> read;
    try {
        const QByteArray bytes = FileOperations::readFile(package_.projectFile());
        const JsonCoding::DecodeResult decoded = JsonCoding::decode(bytes);
        if (!decoded.value) throw DecodingError(QStringLiteral("The data isn't in the correct format."));
        project_ = Project::fromJson(*decoded.value);
        read = bytes;
        loadError_.reset();
    } catch (const std::exception& error) {
        project_ = Project(folderTitle(package_.url));
        loadError_ = loadErrorMessage(error);
    }
    readLog(project_);
    undoStack_.clear();
    redoStack_.clear();
    ++revision_;
    emit undoStateChanged();
    emit projectChanged();
    return read;
}

void EditorDocument::readLog(const Project& project) {
    try {
        log_ = package_.readInputLog(project);
        logLoaded_ = true;
    } catch (const std::exception&) {
        log_ = InputLog::empty;
        logLoaded_ = false;
    }
}

QString EditorDocument::loadErrorMessage(const std::exception& error) {
    if (const auto* file = dynamic_cast<const FileSystemError*>(&error);
        file && file->kind() == FileSystemError::Kind::noSuchFile)
        return tr("project.json is missing from this project folder.");
    if (dynamic_cast<const DecodingError*>(&error)) return tr("project.json is damaged and can't be read.");
    if (const auto* described = dynamic_cast<const UserFacingError*>(&error)) return described->description();
    return QString::fromUtf8(error.what());
}

void EditorDocument::adopt(Project project) {
    if (project == project_) return;
    pushUndo(project_);
    redoStack_.clear();
    project_ = std::move(project);
    ++revision_;
    try {
        log_ = package_.readInputLog(project_);
        logLoaded_ = true;
    } catch (const std::exception&) {
        // the old log stays
    }
    emit reloaded();
    emit undoStateChanged();
    emit projectChanged();
}

void EditorDocument::useLog(InputLog log) {
    log_ = std::move(log);
    logLoaded_ = true;
}

void EditorDocument::moveTo(const QString& folder) {
    package_ = ProjectPackage(folder);
}

void EditorDocument::setPackageGone(bool gone) {
    packageGone_ = gone;
}

std::optional<QString> EditorDocument::editingBlockedReason() const {
    if (loadError_) return tr("This project couldn't be opened, so it can't be edited.");
    if (project_.version > Project::currentFormatVersion)
        return tr("This project was made by a newer version of Vistrel. You can look at it here, but update "
                  "Vistrel to edit it.");
    if (packageGone_) return tr("This project was moved to the Trash or deleted, so changes can't be saved.");
    return std::nullopt;
}

// ---- The transaction and undo -----------------------------------------------------------------

bool EditorDocument::edit(const QString& name, int flags, const std::function<void(Project&)>& change) {
    if (closed_) return false;
    if (const std::optional<QString> reason = editingBlockedReason()) {
        emit refused(*reason);
        return false;
    }
    Project before = project_;
    change(project_);
    if (project_ == before) return false;

    const bool slow = (flags & retime) || fullRebuildNeeded(before, project_);
    const double now = clock_->now();
    const bool merges =
        (flags & coalescing) && name == lastUndoName_ && now - lastUndoTime_ < mergeWindowSeconds;
    if (!gestureBase_ && !merges) pushUndo(before);
    lastUndoName_ = name;
    lastUndoTime_ = now;
    redoStack_.clear();
    changedHere(slow ? PreviewRebuild::timing : PreviewRebuild::styles);
    return true;
}

bool EditorDocument::amendHistory(const std::function<bool(Project&)>& change) {
    if (closed_ || editingBlocked()) return false;
    for (UndoEntry& entry : undoStack_)
        if (change(entry.project)) entry.size = undoSizeEstimate(entry.project);
    for (Project& later : redoStack_) change(later);
    if (gestureBase_) change(*gestureBase_);
    const Project before = project_;
    if (!change(project_)) return false;
    changedHere(fullRebuildNeeded(before, project_) ? PreviewRebuild::timing : PreviewRebuild::styles);
    return true;
}

void EditorDocument::changedHere(PreviewRebuild rebuild) {
    ++revision_;
    emit editedHere(rebuild);
    emit undoStateChanged();
    emit projectChanged();
}

// Only cards and chapters can move a card hold, so only they cost time maps.
bool EditorDocument::fullRebuildNeeded(const Project& before, const Project& after) const {
    if (before.cards == after.cards && before.meta.chapters == after.meta.chapters) return false;
    return before.timeMap().holds() != after.timeMap().holds();
}

void EditorDocument::pushUndo(const Project& before) {
    undoStack_.push_back(UndoEntry{before, undoSizeEstimate(before), boundUndoTag()});
    std::int64_t total = undoStackSize();
    std::size_t drop = 0;
    while (undoStack_.size() - drop > static_cast<std::size_t>(undoCountLimit) ||
           (total > undoSizeBudget && undoStack_.size() - drop >= 2)) {
        total -= undoStack_[drop].size;
        ++drop;
    }
    undoStack_.erase(undoStack_.begin(), undoStack_.begin() + static_cast<std::ptrdiff_t>(drop));
}

std::int64_t EditorDocument::undoStackSize() const {
    std::int64_t total = 0;
    for (const UndoEntry& entry : undoStack_)
        total += entry.size;
    return total;
}

void EditorDocument::undo() {
    endGesture();
    if (closed_ || editingBlocked() || undoStack_.empty()) return;
    UndoEntry entry = std::move(undoStack_.back());
    undoStack_.pop_back();
    const bool sameTiming = entry.project.timeMap() == timeMap();
    const bool slow =
        !(sameTiming && entry.project.audio == project_.audio && entry.project.media == project_.media);
    redoStack_.push_back(project_);
    // Typing right after an undo starts a step of its own instead of joining one already undone.
    lastUndoTime_ = -1e300;
    restore(entry.project);
    project_ = std::move(entry.project);
    changedHere(slow ? PreviewRebuild::timing : PreviewRebuild::styles);
}

void EditorDocument::redo() {
    if (closed_ || editingBlocked() || redoStack_.empty()) return;
    Project next = std::move(redoStack_.back());
    redoStack_.pop_back();
    pushUndo(project_);
    lastUndoTime_ = -1e300;
    restore(next);
    project_ = std::move(next);
    changedHere(PreviewRebuild::timing);
}

// Readies the input log for a project about to replace the current one.
void EditorDocument::restore(const Project& project) {
    if (project.media.inputLog == project_.media.inputLog) return;
    readLog(project);
}

void EditorDocument::beginGesture() {
    if (closed_ || editingBlocked() || gestureBase_) return;
    gestureBase_ = project_;
}

void EditorDocument::endGesture() {
    if (!gestureBase_) return;
    Project base = std::move(*gestureBase_);
    gestureBase_.reset();
    lastUndoName_.clear();
    if (base != project_) {
        pushUndo(base);
        emit undoStateChanged();
    }
}

std::pair<int, int> EditorDocument::taggedUndoCounts(const std::optional<QUuid>& tag) const {
    int run = 0;
    for (auto it = undoStack_.rbegin(); it != undoStack_.rend() && it->tag == tag; ++it)
        ++run;
    const auto total = std::count_if(undoStack_.begin(), undoStack_.end(),
                                     [&tag](const UndoEntry& entry) { return entry.tag == tag; });
    return {run, static_cast<int>(total)};
}

// ---- Derived values ---------------------------------------------------------------------------

TimeMap EditorDocument::timeMap() {
    return derived<TimeMap>(QStringLiteral("timeMap"), [this] { return project_.timeMap(); });
}

std::vector<TimeRange> EditorDocument::clips() {
    return derived<std::vector<TimeRange>>(QStringLiteral("clips"), [this] {
        const TimeMap map = timeMap();
        return map.clips(project_.timeline.splits);
    });
}

double EditorDocument::sourceTime(double outputTime) {
    return timeMap().sourceTime(outputTime);
}

QString EditorDocument::displayName() const {
    const QString title = project_.meta.title.trimmed();
    return title.isEmpty() ? project_.name : title;
}

QString EditorDocument::narrationURL() const {
    // Names come from the document: only a file of the package (or an existing absolute file).
    return resolvePackageFile(package_.url, narrationFile(project_)).value_or(QString());
}

QString EditorDocument::screenRecordingURL() const {
    return resolvePackageFile(package_.url, project_.media.screen).value_or(QString());
}

} // namespace vistrel
