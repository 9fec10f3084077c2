// The edit transaction and the undo history: every change of the project is one named step;
// quick same-named steps of continuous controls merge; a drag is one step.

#include "Vistrel/editor/EditorModel.h"

#include "Vistrel/editor/UndoSizeEstimate.h"

namespace vistrel {

bool EditorModel::edit(const QString& name, int flags, const std::function<void(Project&)>& change) {
    if (closed_) return false;
    if (const std::optional<QString> reason = editingBlockedReason()) {
        setMessage(reason);
        return false;
    }
    Project before = project_;
    change(project_);
    if (project_ == before) return false;

    const bool slow = (flags & retime) || fullRebuildNeeded(before, project_);
    const double now = environment_.clock->now();
    const bool merges = (flags & coalescing) && name == lastUndoName_ && now - lastUndoTime_ < mergeWindowSeconds;
    if (!gestureBase_ && !merges) pushUndo(before);
    lastUndoName_ = name;
    lastUndoTime_ = now;
    redoStack_.clear();
    ++revision_;
    schedulePreviewRebuild(slow, false);
    scheduleAutosave();
    markChanged();
    return true;
}

// Only cards and chapters can move a card hold, so only they cost time maps.
bool EditorModel::fullRebuildNeeded(const Project& before, const Project& after) const {
    if (before.cards == after.cards && before.meta.chapters == after.meta.chapters) return false;
    return before.timeMap().holds() != after.timeMap().holds();
}

void EditorModel::pushUndo(const Project& before) {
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

std::int64_t EditorModel::undoStackSize() const {
    std::int64_t total = 0;
    for (const UndoEntry& entry : undoStack_) total += entry.size;
    return total;
}

void EditorModel::undo() {
    endGesture();
    if (closed_ || editingBlocked() || undoStack_.empty()) return;
    UndoEntry entry = std::move(undoStack_.back());
    undoStack_.pop_back();
    const bool sameTiming = entry.project.timeMap() == timeMap();
    const bool slow = !(sameTiming && entry.project.audio == project_.audio && entry.project.media == project_.media);
    redoStack_.push_back(project_);
    restore(entry.project);
    project_ = std::move(entry.project);
    ++revision_;
    schedulePreviewRebuild(slow, false);
    scheduleAutosave();
    markChanged();
}

void EditorModel::redo() {
    if (closed_ || editingBlocked() || redoStack_.empty()) return;
    Project next = std::move(redoStack_.back());
    redoStack_.pop_back();
    pushUndo(project_);
    restore(next);
    project_ = std::move(next);
    ++revision_;
    schedulePreviewRebuild(true, false);
    scheduleAutosave();
    markChanged();
}

// Readies the input log for a project about to replace the current one.
void EditorModel::restore(const Project& project) {
    if (project.media.inputLog == project_.media.inputLog) return;
    setLoadedLog(project);
}

void EditorModel::beginGesture() {
    if (closed_ || editingBlocked() || gestureBase_) return;
    gestureBase_ = project_;
}

void EditorModel::endGesture() {
    if (!gestureBase_) return;
    Project base = std::move(*gestureBase_);
    gestureBase_.reset();
    lastUndoName_.clear();
    if (base != project_) {
        pushUndo(base);
        markChanged();
    }
}

} // namespace vistrel
