#pragma once

#include "Vistrel/shoteditor/ShotEditorServices.h"
#include "Vistrel/shoteditor/ShotOutput.h"
#include "Vistrel/shoteditor/ShotTool.h"
#include "Vistrel/support/EditorClock.h"

#include "Render/shotimaging/ShotImaging.h"
#include "Render/shotimaging/ShotLayout.h"
#include "Render/shotimaging/ShotRenderer.h"
#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotPackage.h"
#include "VistrelCore/shottools/ShotNiloPreview.h"
#include "VistrelCore/assistant/NiloPlan.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class FolderBookmark;
class FolderChangeWatch;

// One open shot of one editor window: the document, its captured picture and rendered preview,
// the tool, the selection, the privacy scan, the undo history, the automatic save and the watch
// on the package folder. Main thread only; renders, scans, copies and exports run on worker
// threads on copies and hand their results back here.
//
// The edit protocol follows the Studio's document: every change runs in place on the shot, an
// equal shot records nothing, otherwise the whole shot before it becomes one named undo step
// (merged into the newest step when merging is allowed, the name is the same and it came less
// than mergeWindowSeconds later, or during a continuous edit). A canvas drag keeps the shot in
// beginGesture() and becomes one unnamed step at endGesture(). After a change the preview is
// rendered again and the shot saved autosaveDelaySeconds after the last change.
class ShotEditorModel final : public QObject {
    Q_OBJECT
public:
    enum class Tab { nilo, look, item };
    enum class Merge { never, allowed };

    struct PrivacyFinding {
        QUuid id;
        PIIDetector::Kind kind = PIIDetector::Kind::email;
        QString text;
        QString preview; // masked
        NRect rect;      // over the captured picture
        bool operator==(const PrivacyFinding&) const = default;
    };

    // A plan Nilo made for the shot, run on a copy of `base` (the shot as it was planned on).
    struct NiloProposal {
        NiloPlan plan;
        ShotNiloPreview preview;
        Shot base;
    };

    static constexpr int undoLimit = 200;
    static constexpr double mergeWindowSeconds = 1.0;
    static constexpr double autosaveDelaySeconds = 0.6;
    static constexpr double settleDelaySeconds = 0.3;
    static constexpr double cacheDelaySeconds = 0.25;
    static inline const QString privacyKindsKey = QStringLiteral("shots.privacyKinds");

    // The four mark colours the swatches offer; the first is the colour of new marks.
    static const std::vector<RGBAColor>& swatches();

    ShotEditorModel(const QString& packagePath, ShotEditorServices services, QObject* parent = nullptr);
    ~ShotEditorModel() override;

    // ---- State ------------------------------------------------------------------------------
    const ShotPackage& package() const { return package_; }
    // The brand kits the watermark offers; none without a store.
    const std::shared_ptr<const BrandStore>& brandStore() const { return services_.brands; }
    const Shot& shot() const { return shot_; }
    // The look the shot is drawn with (its own, else its preset's), the default look without one.
    ShotLook shownLook() const;
    // Where the looks of the presets a lookID names are found.
    Shot::LookLookup presetLooks() const;
    // What copies and exports draw the look from: the brand kits and the preset looks.
    ShotOutput::LookSources lookSources() const { return {brandKits_, presetLooks()}; }
    const std::optional<QImage>& original() const { return original_; }
    const std::optional<QString>& loadError() const { return loadError_; }
    const std::optional<QImage>& preview() const { return preview_; }
    const std::optional<ShotLayout>& previewLayout() const { return previewLayout_; }
    const std::optional<QUuid>& selection() const { return selection_; }
    void setSelection(const std::optional<QUuid>& id);
    ShotTool tool() const { return tool_; }
    void setTool(ShotTool tool);
    Tab tab() const { return tab_; }
    void setTab(Tab tab);
    const RGBAColor& color() const { return color_; }
    double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double width);
    bool pixelate() const { return pixelate_; }
    void setPixelate(bool on);
    const std::optional<NRect>& cropDraft() const { return cropDraft_; }
    void setCropDraft(const NRect& draft);
    const std::optional<QUuid>& editingText() const { return editingText_; }
    void setEditingText(const std::optional<QUuid>& id);
    const std::optional<double>& zoom() const { return zoom_; }
    void setZoom(const std::optional<double>& zoom);
    const std::optional<QString>& message() const { return message_; }
    void setMessage(const std::optional<QString>& text);
    bool isDirty() const { return isDirty_; }
    const std::optional<QString>& saveError() const { return saveError_; }
    bool externalConflict() const { return externalConflict_; }
    bool packageGone() const { return packageGone_; }
    bool canUndo() const { return !undoStack_.empty(); }
    bool canRedo() const { return !redoStack_.empty(); }
    int undoCount() const { return int(undoStack_.size()); }
    qint64 revision() const { return revision_; }
    bool isClosed() const { return closed_; }
    int previewMaxPixel() const { return previewMaxPixel_; }
    void setPreviewMaxPixel(int pixels) { previewMaxPixel_ = pixels; }
    bool isRendering() const { return rendering_; }

    bool isReadOnly() const { return readOnlyReason().has_value(); }
    std::optional<QString> readOnlyReason() const;
    // Not while the Look tab shows with the select tool: only then is the preview drawn tilted.
    bool flattensTilt() const { return !(tab_ == Tab::look && tool_ == ShotTool::select); }

    const ShotAnnotation* annotation(const std::optional<QUuid>& id) const;
    // A size in points of the shot in normalised units of its picture.
    QSizeF normalizedSize(QSizeF points) const;
    // "1440 × 900", or "1440 × 900 → 1600 × 1060" when the look changes the canvas.
    QString sizeLabel() const;
    // The finished picture's size in pixels at `outputScale` pixels per point (a plain look
    // adds nothing round the picture).
    QSize canvasSize(double outputScale) const;
    // The style a new numbered step gets: that of the first step, numbers without one.
    ShotAnnotation::StepStyle currentStepStyle() const;
    // The spoken label of a mark: "Text: …", "Step C: Open", or its kind's title.
    QString describe(const ShotAnnotation& mark) const;

    // ---- Loading ----------------------------------------------------------------------------
    // Reads the package again, starting a fresh history, and loads the captured picture.
    void loadShot();
    void renderPreview();

    // ---- The transaction and undo -----------------------------------------------------------
    void edit(const QString& name, Merge merge, const std::function<void(Shot&)>& change);
    // The same on the shot's own look (its effective look, or the default one, made its own).
    void editLook(const QString& name, Merge merge, const std::function<void(ShotLook&)>& change);
    void undo();
    void redo();
    // Slider drags: while on, steps of one name merge however slowly they come.
    void setContinuousEdit(bool on);
    // `moving`: the one mark the gesture changes. Once it changes, previews leave it out and the
    // canvas paints it itself (liveMark()), so it follows the pointer in the same frame and the
    // moves need no new preview.
    void beginGesture(const std::optional<QUuid>& moving = std::nullopt);
    // Changes the shot while a gesture is open; no step, no save.
    void editDuringGesture(const std::function<void(Shot&)>& change);
    void endGesture();
    bool gestureOpen() const { return gestureBase_.has_value(); }
    // The mark the canvas paints over the preview: the one a gesture moves, and after the gesture
    // the one the preview still leaves out until the next preview arrives.
    std::optional<QUuid> liveMark() const { return gestureLifted_ ? gestureMark_ : previewLeavesOut_; }

    // ---- Marks ------------------------------------------------------------------------------
    enum class Select { no, yes };
    void add(ShotAnnotation mark, Select select);
    void deleteSelection();
    void duplicateSelection();
    void cancelCrop();
    void commitCrop();
    void setColor(const RGBAColor& color);
    void setStepStyle(ShotAnnotation::StepStyle style);
    // By `points` of the shot; steps less than a second apart merge.
    void nudgeSelection(QSizeF points);
    enum class Direction { forward, backward };
    void selectNextMark(Direction direction);
    // Changes the mark `id` of `shot`; a text mark's box then fits its text again.
    void updateMark(const QUuid& id, Shot& shot, const std::function<void(ShotAnnotation&)>& change) const;
    void setBackground(const Background& background);
    // Changes `look`'s tilt (a flat one of depth 0.6 when it has none); a tilt that does nothing
    // afterwards is dropped.
    static void editTilt(ShotLook& look, const std::function<void(ShotTilt&)>& change);
    // Gives the shot the look of a project's video, its image background copied into the shot.
    void useLook(const QString& projectFolder, const Project& project);
    // Copies a picture file into the package as "background-XXXXXXXX.<ext>"; its name, or none.
    std::optional<QString> importBackgroundImage(const QString& path) const;
    // The box of a text mark's text in normalised units.
    QSizeF textSize(const ShotAnnotation& mark) const;

    // ---- Recordings -------------------------------------------------------------------------
    struct Recording {
        ProjectPackage package;
        Project project;
    };
    // The user's recordings, the most recently changed first; empty until they are listed, off
    // the main thread, after the model opens (changed() follows).
    const std::vector<Recording>& projects() const { return projects_; }
    void loadProjects();
    // The recording the shot came from when it is listed, else the newest one; none without any.
    const Recording* sourceProject() const;
    // The angle of the recording the shot came from (its whole video's, else its most used zoom
    // angle); none when that recording is not listed or has no angle.
    std::optional<ZoomAngle> videoAngle() const;
    // Tilts the shot as the video it came from is angled, as one undo step; says so when the
    // video has no angle.
    void matchVideoAngle();

    // ---- Titles from the background organiser -----------------------------------------------
    enum class OutsideTitle { smartName, rename };
    // A smart name replaces only a default title ("Shot 2024-05-01 at 10.00.00", with or
    // without a counter); a rename always applies. Either is one undo step; a read-only shot
    // changes nothing and says why.
    void applyOutsideTitle(const QString& title, OutsideTitle kind);
    static bool isDefaultTitle(const QString& title);

    // ---- Saving and outside changes ---------------------------------------------------------
    enum class Force { no, yes };
    // Answers whether the package holds the shot.
    bool save(Force force);
    void checkPackageStillThere();
    void checkForOutsideChanges();
    // Adopts shot.json as one undo step; false (and the conflict kept) when it cannot be read.
    bool reloadFromDisk();
    // The conflict banner's answers.
    void keepMine();
    void loadTheirs();
    // Saves a last time; answers whether that save held (the window asks before closing
    // without it).
    bool close();

    // ---- Privacy ----------------------------------------------------------------------------
    // Nothing while a scan runs.
    const std::optional<std::vector<PrivacyFinding>>& privacy() const { return privacy_; }
    const PIIDetector::Kinds& privacyKinds() const { return privacyKinds_; }
    void setPrivacyKinds(const PIIDetector::Kinds& kinds);
    void scanForPrivateItems();
    std::vector<PrivacyFinding> unblurredFindings() const;
    // Blurs `findings` (the unblurred ones when none) as one undo step.
    void blurAllPrivate(const std::optional<std::vector<PrivacyFinding>>& findings = std::nullopt);
    QString privacySummary(const std::vector<PrivacyFinding>& findings) const;
    static PIIDetector::Kinds defaultPrivacyKinds();

    // ---- Nilo -------------------------------------------------------------------------------
    // A request in plain language: an undo request undoes; otherwise the built-in rules plan it
    // (reading the text and looking for private items first when the plan needs them) and the
    // plan waits as the proposal, or Nilo answers in the reply. A new request replaces one
    // still being planned.
    void askNilo(const QString& request);
    // The proposal as one undo step named after the request.
    void applyNiloProposal();
    // Stops a running request and drops the proposal.
    void cancelNiloProposal();
    void clearNiloApplied();
    const std::optional<NiloProposal>& niloProposal() const { return niloProposal_; }
    const std::optional<QString>& niloBusy() const { return niloBusy_; }
    const std::optional<QString>& niloReply() const { return niloReply_; }
    const std::optional<QString>& niloApplied() const { return niloApplied_; }
    // The undo step's name for a request: "Nilo: " and the request, cut to 40 characters.
    static QString niloStepName(const QString& request);

    // ---- Copy, text and export --------------------------------------------------------------
    void copyShot();
    void copyText(const std::optional<NRect>& region);
    void exportShot(ShotImaging::ExportFormat format, double scale);
    // Sends the shot's numbered steps to the guide of the project in `projectFolder`.
    void addStepsToGuide(const QString& projectFolder, const QString& projectName);

    // "<title>[@Sx].<ext>", the title as ShotStore::fileTitle makes it ("Shot" when nothing is left).
    static QString exportFileName(const QString& title, ShotImaging::ExportFormat format, double scale);
    // The scale an export may use: finite 0.25 to 4, else 2.
    static double safeExportScale(double scale);

signals:
    // Any state above changed.
    void changed();
    // A new preview (and layout) arrived.
    void previewChanged();
    void messageChanged();
    // An export or copy finished (for tests and the window's toasts).
    void outputFinished();
    void privacyChanged();
    // The shot was written to its package (the library lists it as it is now).
    void saved();

private:
    void pushUndo(const Shot& before);
    void didEdit();
    void didRestoreShot();
    void stepWithoutMerging(const QString& name, const std::function<void(Shot&)>& change);
    bool refuse();
    void loadOriginal();
    void startRender();
    void scheduleSave();
    void startWatching();
    void packageDidChange();
    void refreshRenderCache();
    void markGone();
    void toolDidChange(ShotTool old);
    ShotRenderer::Options previewOptions() const;
    void loadBrandKits();
    void planNilo(const QString& request, qint64 generation, int waits);
    void continueNilo(const NiloPlan& plan, ShotNiloContext context, qint64 generation);
    ShotNiloContext niloContext() const;
    void setNiloProposal(std::optional<NiloProposal> proposal);
    PIIDetector::Kinds storedPrivacyKinds() const;

    ShotEditorServices services_;
    ShotOutput::BrandKits brandKits_;
    std::vector<Recording> projects_;
    // Raised by every listing; an older one that ends later is dropped.
    qint64 projectsGeneration_ = 0;
    ShotPackage package_;
    Shot shot_;
    std::optional<QImage> original_;
    std::optional<QString> loadError_;
    std::optional<QImage> preview_;
    std::optional<ShotLayout> previewLayout_;
    std::optional<QUuid> selection_;
    ShotTool tool_ = ShotTool::select;
    Tab tab_ = Tab::nilo;
    RGBAColor color_;
    double strokeWidth_ = 4;
    bool pixelate_ = false;
    std::optional<NRect> cropDraft_;
    std::optional<QUuid> editingText_;
    std::optional<double> zoom_;
    std::optional<std::vector<PrivacyFinding>> privacy_;
    PIIDetector::Kinds privacyKinds_;
    std::optional<QString> message_;
    bool isDirty_ = false;
    std::optional<QString> saveError_;
    bool externalConflict_ = false;
    bool packageGone_ = false;
    qint64 revision_ = 0;
    std::vector<Shot> undoStack_;
    std::vector<Shot> redoStack_;
    QString lastUndoName_;
    double lastUndoTime_ = -1e9;
    bool inContinuousEdit_ = false;
    std::optional<Shot> gestureBase_;
    std::optional<QUuid> gestureMark_;
    bool gestureLifted_ = false;             // the gesture changed gestureMark_: previews leave it out
    std::optional<QUuid> previewLeavesOut_;  // the lifted mark the preview shown was drawn without
    std::optional<QUuid> renderLeavesOut_;   // the same for the render last started
    EditorClock::TaskHandle saveTask_;
    EditorClock::TaskHandle cacheTask_;
    EditorClock::TaskHandle watchCheck_;
    bool rendering_ = false;
    bool renderPending_ = false;
    std::optional<QByteArray> diskData_;
    std::unique_ptr<FolderBookmark> bookmark_;
    std::unique_ptr<FolderChangeWatch> watch_;
    bool closed_ = false;
    std::optional<NiloProposal> niloProposal_;
    std::optional<QString> niloBusy_;
    std::optional<QString> niloReply_;
    std::optional<QString> niloApplied_;
    std::optional<std::vector<ShotTextLine>> niloText_;
    // Raised by every request and cancel; a planning step of an older one stops.
    qint64 niloGeneration_ = 0;
    int previewMaxPixel_ = 2400;
    // Lives as long as the model; background results check it before touching anything.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vistrel
