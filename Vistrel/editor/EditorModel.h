#pragma once

#include "Vistrel/editor/DerivedCache.h"
#include "Vistrel/support/EditorClock.h"
#include "Vistrel/editor/EditorSelection.h"
#include "Vistrel/editor/JobControl.h"
#include "Vistrel/editor/PauseProposal.h"

#include "VistrelCore/engine/PausePreset.h"
#include "VistrelCore/engine/PauseSearch.h"
#include "VistrelCore/engine/ZoomStyle.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/look/ZoomAngle.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include "Render/frame/CameraClearance.h"
#include "Render/frame/OverlayFrame.h"
#include "VistrelCore/look/OverlayPlacement.h"

#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>
#include <variant>
#include <vector>

class QThreadPool;

namespace vistrel {

class EditorPreview;
class Transcriber;
struct PIIFinding;
namespace MediaJoiner {
struct Input;
struct Result;
} // namespace MediaJoiner
class FolderBookmark;
class FolderWatch;
class NarrationLevels;
struct RecordingPreset;

// What an editor model runs with; every member has a working default.
struct EditorEnvironment {
    std::shared_ptr<EditorClock> clock;
    std::shared_ptr<EditorPreview> preview;
    std::shared_ptr<NarrationLevels> narrationLevels;
    // The speech recogniser; the system's when null (transcription fails when there is none).
    std::shared_ptr<Transcriber> transcriber;
    QThreadPool* pool = nullptr; // the global pool when null
};

// The document model of one project open in the editor window. It opens the package, applies
// every change as a named undo step, caches values derived per revision, saves by itself,
// watches the package for changes made by other programs, follows a moved folder, and runs the
// editor's long jobs. It lives on the main thread; slow work runs on a thread pool and reports
// back there. It reports trouble through its fields (loadError, saveError, externalConflict,
// packageGone, message), never by throwing.
class EditorModel final : public QObject {
    Q_OBJECT
public:
    using Environment = EditorEnvironment;

    // One undo step: the whole project before it, its size estimate and the assistant request
    // it belongs to.
    struct UndoEntry {
        Project project;
        std::int64_t size = 0;
        std::optional<QUuid> tag;
    };

    // The value of the selected overlay when a drag begins.
    struct OverlaySnapshot {
        std::variant<Annotation, PrivacyMask> overlay;
        bool operator==(const OverlaySnapshot&) const = default;
    };

    enum class AngleTarget { thisZoom, allZooms, wholeVideo };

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

    static constexpr int undoCountLimit = 200;
    static constexpr std::int64_t undoSizeBudget = 64LL * 1024 * 1024;
    static constexpr double mergeWindowSeconds = 1.0;
    static constexpr double autosaveDelaySeconds = 0.8;
    static constexpr double settleDelaySeconds = 0.3;
    static constexpr double fastRebuildDelaySeconds = 0.04;
    static constexpr double slowRebuildDelaySeconds = 0.18;

    // Opens the package folder at `url`, loads it and starts watching it.
    explicit EditorModel(const QString& url, Environment environment = {}, QObject* parent = nullptr);
    ~EditorModel() override;

    // ---- State ----------------------------------------------------------------------------------
    const ProjectPackage& package() const { return package_; }
    const Project& project() const { return project_; }
    const InputLog& log() const { return log_; }
    bool logLoaded() const { return logLoaded_; }
    double playhead() const { return playhead_; }
    void setPlayhead(double outputSeconds);
    const std::optional<Selection>& selection() const { return selection_; }
    void setSelection(const std::optional<Selection>& selection);
    bool stageFocus() const { return stageFocus_; }
    void setStageFocus(bool focus);
    const std::optional<TimeRange>& rangeSelection() const { return rangeSelection_; }
    void setRangeSelection(const std::optional<TimeRange>& range);
    // The transcript words selected in the story tab.
    const QSet<QUuid>& storySelection() const { return storySelection_; }
    void setStorySelection(const QSet<QUuid>& words);
    const std::optional<PauseProposal>& pauseProposal() const { return pauseProposal_; }
    void setPauseProposal(const std::optional<PauseProposal>& proposal);
    std::int64_t pauseProposalToken() const { return pauseProposalToken_; }
    bool cropEditing() const { return cropEditing_; }
    void setCropEditing(bool editing);
    bool hasAssistantProposal() const { return hasAssistantProposal_; }
    void setHasAssistantProposal(bool pending);
    const std::optional<QString>& busy() const { return busy_; }
    double progress() const { return progress_; }
    const std::optional<QString>& message() const { return message_; }
    void setMessage(const std::optional<QString>& message);
    const std::optional<QString>& loadError() const { return loadError_; }
    const std::optional<QString>& saveError() const { return saveError_; }
    bool isDirty() const { return isDirty_; }
    bool externalConflict() const { return externalConflict_; }
    bool packageGone() const { return packageGone_; }
    bool canUndo() const { return !undoStack_.empty(); }
    bool canRedo() const { return !redoStack_.empty(); }
    std::int64_t revision() const { return revision_; }
    bool isClosed() const { return closed_; }
    const std::vector<UndoEntry>& undoStack() const { return undoStack_; }
    const std::vector<Project>& redoStack() const { return redoStack_; }
    // The estimated bytes held by the undo stack.
    std::int64_t undoStackSize() const;

    // ---- Lifecycle and registry -------------------------------------------------------------------
    void loadProject();
    static QString loadErrorMessage(const std::exception& error);
    void close();
    static EditorModel* openModel(const QString& url);
    static QHash<QString, EditorModel*> openModels();
    static void saveAllOpenModels();
    // The registry's spelling of a folder path: absolute, clean, symbolic links resolved.
    static QString canonicalFolder(const QString& url);

    QString displayName() const;
    QString narrationURL() const;
    QString screenRecordingURL() const;
    std::pair<int, int> taggedUndoCounts(const std::optional<QUuid>& tag) const;

    // ---- Guard ----------------------------------------------------------------------------------
    bool editingBlocked() const { return editingBlockedReason().has_value(); }
    std::optional<QString> editingBlockedReason() const;

    // ---- Derived values -------------------------------------------------------------------------
    template <typename T, typename Compute> T derived(const QString& key, Compute&& compute) {
        return derivedCache_.value<T>(key, revision_, std::forward<Compute>(compute));
    }
    TimeMap timeMap();
    std::vector<TimeRange> clips();

    // ---- The transaction and undo -----------------------------------------------------------------
    enum EditFlag { noFlags = 0, retime = 1, coalescing = 2 };
    // The one way to change the project: runs `change` on it in place. An unchanged project
    // records nothing. Otherwise: one undo step (none while a gesture is open; merged into the
    // newest step when `coalescing`, the name matches and the previous edit came less than a
    // second ago), a new revision, redo cleared, a preview rebuild (full with `retime` or when a
    // card hold moved) and an autosave. Refused with the reason in `message` while editing is
    // blocked, ignored once closed. Answers whether the project changed.
    bool edit(const QString& name, int flags, const std::function<void(Project&)>& change);
    bool edit(const QString& name, const std::function<void(Project&)>& change) {
        return edit(name, noFlags, change);
    }
    void pushUndo(const Project& before);
    void undo();
    void redo();
    void beginGesture();
    void endGesture();
    bool gestureOpen() const { return gestureBase_.has_value(); }
    // The name of the newest step, which only decides what may merge with it.
    const QString& lastUndoName() const { return lastUndoName_; }

    // ---- Saving and outside changes ------------------------------------------------------------------
    bool save(bool force = false);
    void scheduleAutosave();
    void startWatching();
    void scheduleOutsideChangeCheck();
    void checkForOutsideChanges();
    // Adopts the project on disk; returns whether it could be read.
    bool reloadFromDisk();
    void checkPackageStillThere();
    bool hasBackup() const;
    void restoreBackup();
    // The outside-change banner's two answers.
    void keepMine();
    void loadTheirVersion();

    // ---- Preview ------------------------------------------------------------------------------------
    void schedulePreviewRebuild(bool slow, bool immediate);
    // The project the preview shows: the crop editor shows the whole recording, unzoomed, in the
    // recording's own shape when a tall format would hide most of a wide recording.
    Project previewProject() const;
    // Why the last preview rebuild failed; cleared by a successful full rebuild.
    const std::optional<QString>& mediaError() const { return mediaError_; }

    // ---- Playback -----------------------------------------------------------------------------------
    static constexpr double scrubToleranceSeconds = 0.15;
    static constexpr double endMarginSeconds = 0.01;
    static constexpr double restartMarginSeconds = 0.05;
    // An exact jump of the playhead; times that are not finite are ignored.
    void seek(double outputSeconds);
    // One step of a playhead drag: at most one seek is in flight, and only the newest position
    // waits for it.
    void scrub(double outputSeconds);
    void endScrub();
    bool scrubbing() const { return scrubbing_; }
    std::int64_t scrubGeneration() const { return scrubGeneration_; }
    void togglePlayback();
    // Stops playback where it is; never starts it.
    void pause();
    bool isPlaying() const { return isPlaying_; }
    double playbackRate() const { return playbackRate_; }
    void setPlaybackRate(double rate);
    // The player's periodic time report.
    void playerTimeChanged(double seconds, bool playing);

    // ---- Long jobs ------------------------------------------------------------------------------------
    // Runs `work` on the pool as the model's one long job; `ended` runs on the main thread when
    // the job's task has ended, whatever happened to it (not after the model is destroyed).
    void startJob(const QString& title, JobWork work, std::function<void()> ended = {});
    void cancelJob();
    template <typename T>
    void runJob(const QString& title, std::function<T(const JobControl&)> work,
                std::function<void(std::optional<T>)> done);
    bool jobRunning() const { return jobToken_.has_value(); }

    // ---- Entry points ------------------------------------------------------------------------------
    void editLook(const QString& name, const std::function<void(Look&)>& change, bool coalesce = false);
    void turnOffEdgeToEdge(const QString& name = QStringLiteral("Change look"));
    void editCards(const QString& name, const std::function<void(VideoCards&)>& change,
                   bool coalesce = false);
    void editAngles(const QString& name, const std::function<void(ZoomAngle&)>& change, AngleTarget target,
                    bool coalesce = false);
    void editVaryAngles(bool vary);
    void editZoomSettings(const QString& name, const std::function<void(AutoZoomConfig&)>& change,
                          bool rebuild);
    void setZoomStyle(ZoomStyle style, const QString& name = QStringLiteral("Zoom style"));
    void setZoomsPaused(bool paused);
    void editGuide(const QString& name, const std::function<void(Guide&)>& change, bool coalesce = false);
    void editCaptionLanguage(const QString& languageCode);
    void editCaptionTranslation(const QString& language, const std::vector<CaptionTranslation::Line>& lines);
    void editChapters(double sourceStart, const QString& title);
    void addChapter(double outputTime);
    void editTranscript(const QString& name, const QSet<QUuid>& wordIDs, bool deleted);
    void editTimeline(const QString& name, const std::function<void(Timeline&)>& change);
    void appendAnnotations(const std::vector<Annotation>& annotations, const QString& name);
    void setTrimStart(double sourceSeconds);
    void setTrimEnd(double sourceSeconds);
    void resetTrim();
    void restoreCuts(const QString& name = QStringLiteral("Restore cuts"));
    void setProjectName(const QString& name, const QString& undoName = QStringLiteral("Rename"));
    // The project panel's rename: trimmed; nothing when empty.
    void setName(const QString& text);
    // The editor title's rename: trimmed; nothing when empty or unchanged. A video title that
    // is set follows the name.
    void rename(const QString& text);
    // Deletes the selected words, else the selected range (longer than 0.05 s), else the
    // selected item.
    void deleteSelection();
    // Items added at the playhead, each selected once added.
    void addZoom();
    void addBlur();
    void addAnnotation(Annotation::Kind kind);
    void addLayout(LayoutSegment::Layout layout);
    // Changes the zoom with that id and marks it as the user's own.
    static void updateZoom(Project& project, const QUuid& id,
                           const std::function<void(ZoomSegment&)>& change);
    void regenerateZooms();
    void removeFillers();
    void applyPreset(const RecordingPreset& preset);

    // ---- Media made in the package ---------------------------------------------------------------------
    static inline const QString enhancedMicrophoneName = QStringLiteral("mic-enhanced.m4a");
    // Cleans up the narration into the enhanced microphone file as the long job, then uses it.
    // `automatic` is the run a new recording asks for when it opens.
    void enhanceVoice(bool automatic);
    // Receives the name of the copy in the package, or nothing and the failure's description.
    using CopyDone = std::function<void(EditorModel&, std::optional<QString> name, QString failure)>;
    // Copies a file into the package under a fresh name ("music-3F2A9C1B.mp3") off the main
    // thread; `done` runs on the main thread while the model exists.
    void copyIntoPackage(const QString& source, const QString& kind, CopyDone done);
    static QString copiedFileName(const QString& source, const QString& kind);
    // Nothing removes the music ("Remove music"); a file is copied in and used ("Add music").
    void setMusic(const std::optional<QString>& file);
    void setBackgroundImage(const QString& file);
    static void useDefaultWallpaper(Project& project);
    static void useDefaultGradient(Project& project);
    // Uses a movie as the screen recording: named where it is when it lies in the package
    // folder, else copied in first.
    void locateRecording(const QString& file);

    // ---- Transcript and guide jobs ----------------------------------------------------------------------
    using LabelledClicks = std::shared_ptr<const std::vector<ClickEvent>>;
    // Transcribes the narration as the long job and keeps the deletions of the earlier
    // transcript; `then` runs on the main thread when words were found.
    void transcribe(std::function<void()> then = {});
    // Sets `deleted` on the words with those ids and rebuilds the word cuts.
    static void setWordsDeleted(Project& project, bool deleted, const QSet<QUuid>& ids);
    // Cuts the middle of every quiet stretch between words longer than `minimumSeconds`,
    // replacing the earlier silence cuts.
    void removeSilences(double minimumSeconds);
    // The clicks on a named element, in time order.
    LabelledClicks labelledClicks();
    // The label of the click a zoom follows: the labelled click nearest its start.
    std::optional<QString> zoomTargetLabel(const ZoomSegment& zoom);
    QHash<QUuid, QString> zoomTargets();
    // The title, description and chapters written by rules, as the long job.
    void generateTitle();
    // The guide built from the clicks, as the long job.
    void buildGuide(bool polish);

    // ---- Privacy blur jobs ---------------------------------------------------------------------------
    // Makes the blur with that id follow its content, as the long job.
    void trackBlur(const QUuid& id);
    // Adds one blur per finding as one step, then follows the face blurs as the long job.
    void blurSensitiveInfo(const std::vector<PIIFinding>& findings);
    // The inspector's "Stop following" step.
    void stopFollowing(const QUuid& id);
    // Appends the masks, skipping each that repeats one already there (same label, overlapping
    // time, centres closer than 0.02).
    static void addSensitiveMasks(Project& project, const std::vector<PrivacyMask>& masks);
    static void setMaskTrack(Project& project, const std::vector<MaskKeyframe>& track, const QUuid& id);
    static void stopFollowing(Project& project, const QUuid& id);

    // ---- Joining recordings --------------------------------------------------------------------------
    // Another recording to add: the folder of a project package, or a video file.
    struct JoinSource {
        enum class Kind { project, video };
        Kind kind = Kind::project;
        QString url;
        bool operator==(const JoinSource&) const = default;
    };
    // Joins the recording before (or after) this one as the long job; one undo step.
    void addRecording(const JoinSource& source, bool before, JoinPoint::Transition transition);
    // The seam's "Join transition" step; nothing without a seam of that id.
    void setJoinTransition(JoinPoint::Transition transition, const QUuid& id);
    static void setJoinTransition(Project& project, JoinPoint::Transition transition, const QUuid& id);

    // ---- Zoom angles -----------------------------------------------------------------------------------
    std::optional<ZoomSegment> selectedZoom() const;
    AngleTarget defaultAngleTarget() const;
    ZoomAngle angle(AngleTarget target) const;
    static void applyAngle(Project& project, const std::function<void(ZoomAngle&)>& change,
                           const QUuid& zoomID);
    static void applyLookAngle(Project& project, const std::function<void(ZoomAngle&)>& change,
                               AngleTarget target);
    static void setVaryAngles(Project& project, bool vary);
    void switchAngleTarget(AngleTarget to, AngleTarget from);
    static QString title(AngleTarget target);

    // ---- Pauses, split, speed and clips ----------------------------------------------------------------
    void findPauses(PausePreset preset);
    void removePauses();
    std::vector<TimeRange> pauseProposalOutputRanges();
    void split();
    void selectClip(double outputTime);
    bool selectedRangeIsClip();
    std::optional<double> selectedRangeSpeed();
    void changeSpeed(double factor);
    void deleteAllZooms();
    void applyZoomStyle(Project& project, ZoomStyle style, bool rebuild) const;

    // ---- Overlays ---------------------------------------------------------------------------------------
    std::optional<OverlayFrame> overlayFrame() const;
    QSizeF labelSize(const Annotation& annotation) const;
    NRect freeRect(const OverlayPlacement::Item& item, double from, double to) const;
    std::optional<OverlaySnapshot> overlaySnapshot(const std::optional<Selection>& selection) const;
    bool nudgeOverlay(int dx, int dy);
    static void updateAnnotation(Project& project, const QUuid& id,
                                 const std::function<void(Annotation&)>& change);
    static void updateMask(Project& project, const QUuid& id,
                           const std::function<void(PrivacyMask&)>& change);
    // The canvas the stage draws the preview on.
    QSize previewCanvas() const;

    // ---- Props and click attachments ------------------------------------------------------------------
    std::optional<Annotation> annotation(const QUuid& id) const;
    std::optional<Annotation> selectedAnnotation() const;
    std::vector<RGBAColor> propColorChoices() const;
    TimeRange propRange(std::optional<double> sourceTime);
    // Adds a prop of the catalogue kind at the playhead, centred on `point` (frame coordinates)
    // or on a default place; answers the click it was attached to.
    std::optional<std::int64_t> addProp(const QString& kindID, std::optional<NPoint> point);
    void attach(Annotation& annotation, std::int64_t clickIndex) const;
    std::optional<std::int64_t> clickToAttach(const Annotation& annotation);
    std::optional<std::int64_t> closestClick(const std::vector<std::size_t>& indices, double time) const;
    int clickNumber(std::int64_t clickIndex);
    QString clickLabel(std::int64_t clickIndex);
    std::optional<std::int64_t> toggleClickAttachment(const QUuid& id);
    void duplicateProp(const QUuid& id);
    void deleteProp(const QUuid& id);
    int numberClicks();
    int ringEveryClick();
    // Width over height of the recorded frame.
    double frameAspect() const;

    // ---- Camera clearance -------------------------------------------------------------------------------
    CameraClearance::Result cameraClearance();

signals:
    // Sent after every change of a published field (project, selection, flags, message, …).
    void changed();

private:
    struct PendingRebuild {
        EditorClock::TaskHandle task;
        bool slow = false;
    };

    void markChanged() { emit changed(); }
    void observePreview();
    void previewBuilt(const std::optional<QString>& failure);
    double playbackDuration();
    double clampedPosition(double outputSeconds);
    void issueScrubSeek();
    void resetToPlaceholder();
    void setLoadedLog(const Project& project);
    void restore(const Project& project);
    bool fullRebuildNeeded(const Project& before, const Project& after) const;
    void markGone();
    void moveRegistryEntry(const QString& from, const QString& to);
    void publishPauseSearch(PausePreset preset, const PauseSearch& search, bool fromTranscript);
    void addAndSelect(const QString& name, Selection::Kind kind, const QUuid& id,
                      const std::function<void(Timeline&)>& append);
    void commitJoin(const MediaJoiner::Input& input, const MediaJoiner::Result& result, const Project& base,
                    bool before, JoinPoint::Transition transition, bool& applied);
    void clearBusyUnlessJob();
    void commitTranscript(Transcript fresh, const QLocale& requested, const std::function<void()>& then);
    static std::optional<QString> zoomTargetLabel(const std::vector<ClickEvent>& clicks,
                                                  const ZoomSegment& zoom);
    void finishJob(const QUuid& token, std::exception_ptr failure, const JobCommit& commit,
                   bool stopRequested);
    QString waitMessage() const;
    int addPropOnEveryClick(const QString& kindID, const QString& undoName, const RGBAColor& color);
    void applyProgress(const QUuid& token, double fraction);
    double sourceTime(double outputTime);

    static std::optional<QUuid>& boundUndoTag();

    Environment environment_;
    ProjectPackage package_;
    Project project_;
    InputLog log_;
    double playhead_ = 0;
    std::optional<Selection> selection_;
    bool stageFocus_ = false;
    std::optional<TimeRange> rangeSelection_;
    QSet<QUuid> storySelection_;
    std::optional<PauseProposal> pauseProposal_;
    std::int64_t pauseProposalToken_ = 0;
    std::int64_t pauseSearchToken_ = 0;
    bool hasAssistantProposal_ = false;
    std::optional<QString> busy_;
    double progress_ = 0;
    std::optional<QString> message_;
    std::optional<QString> loadError_;
    std::optional<QString> saveError_;
    bool isDirty_ = false;
    bool externalConflict_ = false;
    bool packageGone_ = false;
    std::int64_t revision_ = 0;
    bool cropEditing_ = false;
    std::optional<QString> mediaError_;
    bool isPlaying_ = false;
    double playbackRate_ = 1;
    bool scrubbing_ = false;
    bool scrubSeeking_ = false;
    std::optional<double> scrubTarget_;
    std::int64_t scrubGeneration_ = 0;

    std::vector<UndoEntry> undoStack_;
    std::vector<Project> redoStack_;
    QString lastUndoName_;
    double lastUndoTime_ = -1e300; // the distant past
    std::optional<Project> gestureBase_;
    DerivedCache derivedCache_;

    std::optional<std::pair<std::int64_t, CameraClearance::Result>> clearanceCache_;
    std::optional<std::int64_t> clearanceTaskRevision_;
    std::shared_ptr<std::stop_source> clearanceStop_;

    PendingRebuild rebuild_;
    EditorClock::TaskHandle saveTask_;
    EditorClock::TaskHandle watchCheck_;
    std::optional<QUuid> jobToken_;
    std::shared_ptr<std::stop_source> jobStop_;

    bool logLoaded_ = true;
    bool closed_ = false;
    std::optional<QByteArray> diskData_;
    std::unique_ptr<FolderBookmark> bookmark_;
    FolderWatch* watcher_ = nullptr;
};

template <typename T>
void EditorModel::runJob(const QString& title, std::function<T(const JobControl&)> work,
                         std::function<void(std::optional<T>)> done) {
    if (closed_ || editingBlocked() || busy_) {
        if (busy_) setMessage(waitMessage());
        done(std::nullopt);
        return;
    }
    auto box = std::make_shared<std::optional<T>>();
    startJob(
        title,
        [work = std::move(work), box](const JobControl& control) -> JobCommit {
            T value = work(control);
            return [value = std::move(value), box](EditorModel&) { *box = value; };
        },
        [box, done = std::move(done)] { done(*box); });
}

} // namespace vistrel
