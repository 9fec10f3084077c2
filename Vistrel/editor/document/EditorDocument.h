#pragma once

#include "Vistrel/editor/document/DerivedCache.h"
#include "Vistrel/support/EditorClock.h"

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

// The project open in the editor: its package, the project and its input log, the revision, the
// undo history and the values derived per revision. Main thread only.
//
// The edit protocol. edit() is the one way to change the project: it runs the change on the
// project in place, and a project that comes out equal records nothing. Otherwise it records one
// undo step holding the whole project before the change (none while a gesture is open; merged
// into the newest step when the edit is `coalescing`, has the newest step's name and came less
// than mergeWindowSeconds after it), clears redo, moves the revision on and sends
// editedHere() (the owner saves and rebuilds the preview), then projectChanged(). An undo step
// carries the assistant request bound by the UndoTagScope around it. beginGesture() keeps the
// project before a drag; endGesture() records it as one step if the drag changed anything. Undo
// and redo swap whole projects and move the revision on like an edit. The history keeps at most
// undoCountLimit steps and about undoSizeBudget bytes (always the newest two).
//
// While editingBlockedReason() names a reason (the project could not be read, was made by a
// newer version, or its folder is gone) edit, undo, redo and gestures refuse, an edit sending
// refused() with the reason; once closed everything is ignored.
class EditorDocument final : public QObject {
    Q_OBJECT
public:
    // One undo step: the whole project before it, its size estimate and the assistant request
    // it belongs to.
    struct UndoEntry {
        Project project;
        std::int64_t size = 0;
        std::optional<QUuid> tag;
    };

    // Binds the assistant request id that the undo steps made in its scope carry.
    class UndoTagScope {
    public:
        explicit UndoTagScope(std::optional<QUuid> tag);
        ~UndoTagScope();
        UndoTagScope(const UndoTagScope&) = delete;
        UndoTagScope& operator=(const UndoTagScope&) = delete;

    private:
        std::optional<QUuid> previous_;
    };

    // How much of the preview a change makes stale: its styles only, or its timing too.
    enum class PreviewRebuild { styles, timing };
    enum EditFlag { noFlags = 0, retime = 1, coalescing = 2 };

    static constexpr int undoCountLimit = 200;
    static constexpr std::int64_t undoSizeBudget = 64LL * 1024 * 1024;
    static constexpr double mergeWindowSeconds = 1.0;

    // An empty document named after the folder at `folder` (canonical); load() reads it.
    EditorDocument(const QString& folder, std::shared_ptr<EditorClock> clock, QObject* parent = nullptr);

    const ProjectPackage& package() const { return package_; }
    const Project& project() const { return project_; }
    const InputLog& log() const { return log_; }
    bool logLoaded() const { return logLoaded_; }
    std::int64_t revision() const { return revision_; }
    const std::optional<QString>& loadError() const { return loadError_; }
    bool isClosed() const { return closed_; }
    bool packageGone() const { return packageGone_; }

    // ---- Loading and the package ------------------------------------------------------------
    // Reads the package afresh, dropping the history; answers the bytes read, nothing when the
    // project could not be read (loadError says why).
    std::optional<QByteArray> load();
    static QString loadErrorMessage(const std::exception& error);
    // Takes a project read from disk as one undo step (the old input log stays when the new one
    // cannot be read); sends reloaded() when it differs.
    void adopt(Project project);
    // The input log that goes with the project an edit is about to make.
    void useLog(InputLog log);
    // The package's folder was moved to `folder`.
    void moveTo(const QString& folder);
    void setPackageGone(bool gone);
    void close() { closed_ = true; }

    // ---- Guard ------------------------------------------------------------------------------
    bool editingBlocked() const { return editingBlockedReason().has_value(); }
    std::optional<QString> editingBlockedReason() const;

    // ---- The transaction and undo -----------------------------------------------------------
    // Answers whether the project changed.
    bool edit(const QString& name, int flags, const std::function<void(Project&)>& change);
    bool edit(const QString& name, const std::function<void(Project&)>& change) {
        return edit(name, noFlags, change);
    }
    // Applies what more is known of the take (no choice of the user's) to the project and to every
    // step of its history alike, so that no undo step brings back what was known before: `change`
    // answers whether it changed the project it was given. Answers whether the project changed;
    // then the owner saves and rebuilds the preview as after an edit.
    bool amendHistory(const std::function<bool(Project&)>& change);
    void pushUndo(const Project& before);
    void undo();
    void redo();
    void beginGesture();
    void endGesture();
    bool gestureOpen() const { return gestureBase_.has_value(); }
    bool canUndo() const { return !undoStack_.empty(); }
    bool canRedo() const { return !redoStack_.empty(); }
    const std::vector<UndoEntry>& undoStack() const { return undoStack_; }
    const std::vector<Project>& redoStack() const { return redoStack_; }
    // The estimated bytes held by the undo stack.
    std::int64_t undoStackSize() const;
    // The name of the newest step, which only decides what may merge with it.
    const QString& lastUndoName() const { return lastUndoName_; }
    // The newest run of steps with `tag`, and all steps with it.
    std::pair<int, int> taggedUndoCounts(const std::optional<QUuid>& tag) const;

    // ---- Derived values ---------------------------------------------------------------------
    template <typename T, typename Compute> T derived(const QString& key, Compute&& compute) {
        return derivedCache_.value<T>(key, revision_, std::forward<Compute>(compute));
    }
    TimeMap timeMap();
    std::vector<TimeRange> clips();
    double sourceTime(double outputTime);

    QString displayName() const;
    QString narrationURL() const;
    QString screenRecordingURL() const;

signals:
    // The project, its input log or the revision changed (an edit, undo, redo, load or reload).
    void projectChanged();
    // The undo or redo history changed.
    void undoStateChanged();
    // An edit, undo or redo made here changed the project: it needs saving and a new preview.
    void editedHere(EditorDocument::PreviewRebuild rebuild);
    // The project was replaced by the one on disk.
    void reloaded();
    // An edit was refused, for this reason.
    void refused(const QString& reason);

private:
    static std::optional<QUuid>& boundUndoTag();
    void readLog(const Project& project);
    void restore(const Project& project);
    bool fullRebuildNeeded(const Project& before, const Project& after) const;
    void changedHere(PreviewRebuild rebuild);

    std::shared_ptr<EditorClock> clock_;
    ProjectPackage package_;
    Project project_;
    InputLog log_;
    bool logLoaded_ = true;
    std::int64_t revision_ = 0;
    std::optional<QString> loadError_;
    bool closed_ = false;
    bool packageGone_ = false;

    std::vector<UndoEntry> undoStack_;
    std::vector<Project> redoStack_;
    QString lastUndoName_;
    double lastUndoTime_ = -1e300; // the distant past
    std::optional<Project> gestureBase_;
    DerivedCache derivedCache_;
};

} // namespace vistrel
