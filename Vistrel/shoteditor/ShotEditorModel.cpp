#include "Vistrel/shoteditor/ShotEditorModel.h"

#include "Vistrel/editor/sync/FolderBookmark.h"
#include "Vistrel/platform/FolderChangeWatch.h"
#include "Vistrel/support/BackgroundTask.h"

#include "Render/shotimaging/ShotRenderer.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotFileError.h"
#include "VistrelCore/shots/ShotPresetLooks.h"
#include "VistrelCore/support/OutsideText.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/shots/StepNumbering.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace vistrel {

namespace {

// A capture's numbers as the model computes with them: outside input may hold anything.
double safeScale(double scale) { return std::isfinite(scale) ? std::clamp(scale, ShotLayout::kMinCaptureScale, 16.0) : 1.0; }
double safePixels(int pixels) { return std::clamp(double(pixels), 1.0, double(ShotImaging::kMaxImageSide)); }
long roundHalfAway(double value) { return std::isfinite(value) ? std::lround(value) : 0; }

} // namespace

const std::vector<RGBAColor>& ShotEditorModel::swatches() {
    static const std::vector<RGBAColor> colors{RGBAColor::coral(), RGBAColor::parse(QStringLiteral("#FFC24B")),
                                               RGBAColor::parse(QStringLiteral("#8B66FF")), RGBAColor::white};
    return colors;
}

ShotEditorModel::ShotEditorModel(const QString& packagePath, ShotEditorServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)), package_(packagePath), color_(swatches().front()) {
    shot_.title = QFileInfo(packagePath).completeBaseName();
    shot_.created = QDateTime::currentDateTime();
    shot_.capture.mode = ShotCaptureMode::area;
    shot_.capture.scale = 2;
    privacyKinds_ = storedPrivacyKinds();
    loadBrandKits();
    bookmark_ = std::make_unique<FolderBookmark>(packagePath);
    if (!bookmark_->isValid()) bookmark_.reset();
    loadShot();
    startWatching();
    loadProjects();
}

bool ShotEditorModel::isDefaultTitle(const QString& title) {
    static const QRegularExpression pattern(QStringLiteral(R"(^Shot \d{4}-\d{2}-\d{2} at \d{2}\.\d{2}\.\d{2}( \d+)?$)"));
    return pattern.match(title).hasMatch();
}

void ShotEditorModel::applyOutsideTitle(const QString& title, OutsideTitle kind) {
    if (kind == OutsideTitle::smartName && !isDefaultTitle(shot_.title)) return;
    const QString name = kind == OutsideTitle::smartName ? tr("Smart name") : tr("Rename");
    const QString clean = OutsideText::clean(title);
    if (clean.isEmpty()) return;
    stepWithoutMerging(name, [&clean](Shot& shot) { shot.title = clean; });
}

void ShotEditorModel::loadBrandKits() {
    if (!services_.brands) return;
    brandKits_ = {services_.brands->brands(), services_.brands->defaultBrandID()};
}

void ShotEditorModel::loadProjects() {
    const QString folder = services_.projectsFolder.isEmpty() ? ProjectStore::projectsRoot() : services_.projectsFolder;
    const qint64 generation = ++projectsGeneration_;
    const std::weak_ptr<bool> alive = alive_;
    runInBackground<std::vector<Recording>>(
        this,
        [folder] {
            std::vector<Recording> listed;
            for (ProjectStore::DatedProject& dated : ProjectStore::projectsByDate(folder))
                listed.push_back({std::move(dated.package), std::move(dated.project)});
            return listed;
        },
        [this, alive, generation](std::vector<Recording> listed) {
            if (alive.expired() || generation != projectsGeneration_) return;
            projects_ = std::move(listed);
            emit changed();
        });
}

const ShotEditorModel::Recording* ShotEditorModel::sourceProject() const {
    if (shot_.source)
        for (const Recording& recording : projects_)
            if (recording.project.id == shot_.source->projectID) return &recording;
    return projects_.empty() ? nullptr : &projects_.front();
}

std::optional<ZoomAngle> ShotEditorModel::videoAngle() const {
    if (!shot_.source) return std::nullopt;
    for (const Recording& recording : projects_)
        if (recording.project.id == shot_.source->projectID) return recording.project.representativeAngle();
    return std::nullopt;
}

ShotEditorModel::~ShotEditorModel() {
    *alive_ = false;
    for (const EditorClock::TaskHandle& task : {saveTask_, cacheTask_, watchCheck_})
        if (task) task->cancel();
}

// ---- State ------------------------------------------------------------------------------------

void ShotEditorModel::setSelection(const std::optional<QUuid>& id) {
    if (selection_ == id) return;
    selection_ = id;
    emit changed();
}

void ShotEditorModel::setTool(ShotTool tool) {
    if (tool_ == tool) return;
    const ShotTool old = tool_;
    tool_ = tool;
    toolDidChange(old);
}

void ShotEditorModel::toolDidChange(ShotTool old) {
    if (old == ShotTool::crop) cropDraft_.reset();
    if (tool_ == ShotTool::crop) cropDraft_ = shot_.crop ? shot_.crop->rect : NRect::unit;
    editingText_.reset();
    emit changed();
    renderPreview();
}

void ShotEditorModel::setTab(Tab tab) {
    if (tab_ == tab) return;
    tab_ = tab;
    emit changed();
    if (shownLook().tilt) renderPreview();
}

void ShotEditorModel::setStrokeWidth(double width) {
    const double safe = std::isfinite(width) ? std::clamp(std::round(width), 1.0, 16.0) : 4.0;
    if (safe == strokeWidth_) return;
    strokeWidth_ = safe;
    emit changed();
}

void ShotEditorModel::setPixelate(bool on) {
    if (pixelate_ == on) return;
    pixelate_ = on;
    emit changed();
}

void ShotEditorModel::setCropDraft(const NRect& draft) {
    if (tool_ != ShotTool::crop || cropDraft_ == draft) return;
    cropDraft_ = draft;
    emit changed();
}

void ShotEditorModel::setEditingText(const std::optional<QUuid>& id) {
    if (editingText_ == id) return;
    editingText_ = id;
    emit changed();
    renderPreview();
}

void ShotEditorModel::setZoom(const std::optional<double>& zoom) {
    if (zoom_ == zoom) return;
    zoom_ = zoom && std::isfinite(*zoom) ? std::optional(std::clamp(*zoom, 0.05, 8.0)) : std::nullopt;
    emit changed();
}

void ShotEditorModel::setMessage(const std::optional<QString>& text) {
    message_ = text;
    emit messageChanged();
}

std::optional<QString> ShotEditorModel::readOnlyReason() const {
    if (loadError_) return tr("This shot couldn't be opened, so it can't be edited.");
    if (shot_.formatVersion > Shot::kCurrentFormatVersion)
        return tr("This shot was made by a newer version of Vistrel. You can look at it here, but update Vistrel to "
                  "edit it.");
    if (packageGone_) return tr("This shot was moved to the Trash or deleted, so changes can't be saved.");
    return std::nullopt;
}

ShotLook ShotEditorModel::shownLook() const { return shot_.effectiveLook(presetLooks()).value_or(ShotLook()); }

Shot::LookLookup ShotEditorModel::presetLooks() const {
    return services_.presetLooks ? services_.presetLooks : ShotPresetLooks::installed();
}

const ShotAnnotation* ShotEditorModel::annotation(const std::optional<QUuid>& id) const {
    if (!id) return nullptr;
    for (const ShotAnnotation& mark : shot_.annotations)
        if (mark.id == *id) return &mark;
    return nullptr;
}

QSizeF ShotEditorModel::normalizedSize(QSizeF points) const {
    const double s = safeScale(shot_.capture.scale);
    return {points.width() * s / safePixels(shot_.capture.pixelWidth), points.height() * s / safePixels(shot_.capture.pixelHeight)};
}

QSize ShotEditorModel::canvasSize(double outputScale) const {
    const double s = safeScale(shot_.capture.scale);
    const NRect crop = shot_.crop ? shot_.crop->rect.clampedCrop() : NRect::unit;
    const double pw = std::clamp(double(shot_.capture.pixelWidth), 0.0, double(ShotImaging::kMaxImageSide));
    const double ph = std::clamp(double(shot_.capture.pixelHeight), 0.0, double(ShotImaging::kMaxImageSide));
    std::optional<ShotLook> look = shownLook();
    if (look->isPlain()) look.reset();
    return ShotLayout::make(QSize(int(pw), int(ph)), s, shot_.crop ? std::optional(crop) : std::nullopt, look,
                            outputScale)
        .canvasSize;
}

QString ShotEditorModel::sizeLabel() const {
    const double s = safeScale(shot_.capture.scale);
    const NRect crop = shot_.crop ? shot_.crop->rect.clampedCrop() : NRect::unit;
    const double pw = std::clamp(double(shot_.capture.pixelWidth), 0.0, double(ShotImaging::kMaxImageSide));
    const double ph = std::clamp(double(shot_.capture.pixelHeight), 0.0, double(ShotImaging::kMaxImageSide));
    const long w = roundHalfAway(crop.width * pw / s), h = roundHalfAway(crop.height * ph / s);
    const QSize canvas = canvasSize(1);
    const QString shown = QStringLiteral("%1 × %2").arg(w).arg(h);
    if (canvas.width() == w && canvas.height() == h) return shown;
    return shown + QStringLiteral(" → %1 × %2").arg(canvas.width()).arg(canvas.height());
}

ShotAnnotation::StepStyle ShotEditorModel::currentStepStyle() const {
    for (const ShotAnnotation& mark : shot_.annotations)
        if (mark.kind == ShotAnnotation::Kind::Known::step) return mark.stepStyle;
    return ShotAnnotation::StepStyle::numbers;
}

QString ShotEditorModel::describe(const ShotAnnotation& mark) const {
    if (mark.kind == ShotAnnotation::Kind::Known::text) return tr("Text: %1").arg(mark.text);
    if (mark.kind == ShotAnnotation::Kind::Known::step) {
        const QString label = StepNumbering::numbers(shot_.annotations).value(mark.id);
        return mark.text.isEmpty() ? tr("Step %1").arg(label) : tr("Step %1: %2").arg(label, mark.text);
    }
    return mark.kind.title();
}

// ---- Loading ----------------------------------------------------------------------------------

void ShotEditorModel::loadShot() {
    try {
        QByteArray bytes = FileOperations::readFile(package_.shotJSONURL());
        Shot read = ShotStore::read(package_);
        shot_ = std::move(read);
        diskData_ = std::move(bytes);
        loadError_.reset();
    } catch (const std::exception& error) {
        // A damaged shot.json stays as it is: the model turns read-only and never saves over it.
        loadError_ = vistrel::describe(error);
    }
    undoStack_.clear();
    redoStack_.clear();
    isDirty_ = false;
    ++revision_;
    emit changed();
    loadOriginal();
}

void ShotEditorModel::loadOriginal() {
    const QString path = package_.originalURL();
    const std::weak_ptr<bool> alive = alive_;
    runInBackground<std::optional<QImage>>(
        this, [path] { return ShotImaging::loadImage(path); },
        [this, alive](std::optional<QImage> image) {
            if (alive.expired() || closed_) return;
            if (image) {
                original_ = std::move(image);
                emit changed();
                renderPreview();
                scanForPrivateItems();
            } else {
                if (!loadError_) loadError_ = ShotFileError::missingFile(ShotPackage::originalFileName).description();
                scanForPrivateItems(); // ends at once with nothing found, so nothing waits on it
                emit changed();
            }
        });
}

ShotRenderer::Options ShotEditorModel::previewOptions() const {
    ShotRenderer::Options options;
    options.maxPixel = previewMaxPixel_;
    options.ignoresCrop = tool_ == ShotTool::crop;
    if (editingText_) options.hidden.insert(*editingText_);
    if (gestureLifted_) options.hidden.insert(*gestureMark_);
    options.directory = package_.url;
    options.flattensTilt = flattensTilt();
    options.brandKits = brandKits_.kits;
    options.defaultBrandID = brandKits_.defaultID;
    options.presetLook = presetLooks();
    return options;
}

void ShotEditorModel::renderPreview() {
    if (!original_ || closed_) return;
    if (rendering_) {
        renderPending_ = true;
        return;
    }
    startRender();
}

void ShotEditorModel::startRender() {
    rendering_ = true;
    // A pending Nilo plan shows as it would leave the shot.
    const Shot shot = niloProposal_ ? niloProposal_->preview.shot : shot_;
    const QImage original = *original_;
    const ShotRenderer::Options options = previewOptions();
    const std::optional<QUuid> leftOut = gestureLifted_ ? gestureMark_ : std::nullopt;
    renderLeavesOut_ = leftOut;
    runInBackground<std::optional<ShotRenderer::Result>>(
        this, [shot, original, options] { return ShotRenderer::draw(shot, original, options); },
        [this, leftOut](std::optional<ShotRenderer::Result> result) {
            rendering_ = false;
            if (result) {
                preview_ = std::move(result->image);
                previewLayout_ = result->layout;
                previewLeavesOut_ = leftOut;
                emit previewChanged();
            }
            if (renderPending_) {
                renderPending_ = false;
                renderPreview();
            }
        });
}

// ---- The transaction and undo -----------------------------------------------------------------

bool ShotEditorModel::refuse() {
    if (closed_) return true;
    if (const std::optional<QString> reason = readOnlyReason()) {
        setMessage(reason);
        return true;
    }
    return false;
}

void ShotEditorModel::edit(const QString& name, Merge merge, const std::function<void(Shot&)>& change) {
    if (refuse()) return;
    const Shot before = shot_;
    change(shot_);
    if (shot_ == before) return;
    const double now = services_.clock->now();
    const bool merges = merge == Merge::allowed && name == lastUndoName_ &&
                        (inContinuousEdit_ || now - lastUndoTime_ < mergeWindowSeconds);
    if (!merges) pushUndo(before);
    lastUndoName_ = name;
    lastUndoTime_ = now;
    redoStack_.clear();
    didEdit();
}

void ShotEditorModel::editLook(const QString& name, Merge merge, const std::function<void(ShotLook&)>& change) {
    // The first edit of a shot that follows a preset makes the whole preset's look its own.
    const Shot::LookLookup presets = presetLooks();
    edit(name, merge, [&change, &presets](Shot& shot) {
        ShotLook look = shot.effectiveLook(presets).value_or(ShotLook());
        change(look);
        shot.look = look;
    });
}

void ShotEditorModel::stepWithoutMerging(const QString& name, const std::function<void(Shot&)>& change) {
    if (refuse()) return;
    const Shot before = shot_;
    change(shot_);
    if (shot_ == before) return;
    pushUndo(before);
    lastUndoName_ = name;
    lastUndoTime_ = services_.clock->now();
    redoStack_.clear();
    didEdit();
}

void ShotEditorModel::pushUndo(const Shot& before) {
    undoStack_.push_back(before);
    if (undoStack_.size() > std::size_t(undoLimit)) undoStack_.erase(undoStack_.begin());
}

void ShotEditorModel::didEdit() {
    ++revision_;
    emit changed();
    renderPreview();
    scheduleSave();
}

void ShotEditorModel::undo() {
    if (closed_ || isReadOnly() || undoStack_.empty()) return;
    redoStack_.push_back(shot_);
    shot_ = std::move(undoStack_.back());
    undoStack_.pop_back();
    lastUndoName_.clear();
    didRestoreShot();
}

void ShotEditorModel::redo() {
    if (closed_ || isReadOnly() || redoStack_.empty()) return;
    pushUndo(shot_);
    shot_ = std::move(redoStack_.back());
    redoStack_.pop_back();
    lastUndoName_.clear();
    didRestoreShot();
}

void ShotEditorModel::didRestoreShot() {
    if (selection_ && !annotation(selection_)) selection_.reset();
    if (tool_ == ShotTool::crop) cropDraft_ = shot_.crop ? shot_.crop->rect : NRect::unit;
    didEdit();
}

void ShotEditorModel::setContinuousEdit(bool on) {
    inContinuousEdit_ = on;
    lastUndoName_.clear();
}

void ShotEditorModel::beginGesture(const std::optional<QUuid>& moving) {
    if (closed_ || isReadOnly() || gestureBase_) return;
    gestureBase_ = shot_;
    gestureMark_ = moving;
    gestureLifted_ = false;
}

void ShotEditorModel::editDuringGesture(const std::function<void(Shot&)>& change) {
    if (closed_ || isReadOnly() || !gestureBase_) return;
    const Shot before = shot_;
    change(shot_);
    if (shot_ == before) return;
    emit changed();
    // The moving mark is drawn by the canvas: the preview needs drawing again only to leave it out.
    if (gestureMark_) {
        gestureLifted_ = true;
        if (renderLeavesOut_ == gestureMark_) return;
    }
    renderPreview();
}

void ShotEditorModel::endGesture() {
    if (!gestureBase_) return;
    Shot base = std::move(*gestureBase_);
    gestureBase_.reset();
    const bool lifted = std::exchange(gestureLifted_, false);
    gestureMark_.reset();
    if (base == shot_) {
        if (lifted) renderPreview(); // the mark back in the preview
        return;
    }
    pushUndo(base);
    lastUndoName_.clear();
    redoStack_.clear();
    didEdit();
}

} // namespace vistrel
