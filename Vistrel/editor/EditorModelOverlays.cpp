// Overlay geometry for the stage and the arrow keys: the frame at the playhead, label sizes, a
// free place for a new overlay, drag snapshots and nudging; and the camera-clearance cache.

#include "Vistrel/editor/EditorModel.h"

#include "Vistrel/editor/EditorPreview.h"

#include "Render/frame/RenderScene.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace vistrel {
namespace {

constexpr double nudgeStep = 0.002; // of the cropped width or height
constexpr double smallestCropSide = 0.0001;

OverlayPlacement::Shape shapeOf(const Annotation& annotation) {
    switch (annotation.kind) {
    case Annotation::Kind::text: return OverlayPlacement::Shape::anchor;
    case Annotation::Kind::arrow: return OverlayPlacement::Shape::line;
    default: return OverlayPlacement::Shape::area;
    }
}

NRect moved(const NRect& rect, OverlayPlacement::Shape shape, double dx, double dy) {
    const NPoint origin = OverlayPlacement::move(rect, shape, dx, dy);
    return {origin.x, origin.y, rect.width, rect.height};
}

bool overlaps(const TimeRange& range, double from, double to) { return range.start < to && range.end > from; }

} // namespace

QSize EditorModel::previewCanvas() const {
    const AspectRatio aspect = project_.look().aspect;
    const double shortSide = aspect == AspectRatio::r9x16 || aspect == AspectRatio::r4x5 ? 540 : 720;
    return RenderScene::canvasSize(project_, shortSide);
}

std::optional<OverlayFrame> EditorModel::overlayFrame() const {
    const std::shared_ptr<const RenderScene> scene = environment_.preview->previewScene();
    if (!scene || cropEditing_ || hasAssistantProposal_) return std::nullopt;
    // The live lists, so a frame right after an edit shows it before the preview rebuilds.
    return OverlayFrame::make(project_.timeline.annotations, project_.timeline.masks, *scene, playhead_,
                              previewCanvas());
}

QSizeF EditorModel::labelSize(const Annotation& annotation) const {
    std::optional<OverlayFrame> frame = overlayFrame();
    const std::shared_ptr<const RenderScene> scene = environment_.preview->previewScene();
    if (!frame && scene) frame = OverlayFrame::make(std::nullopt, std::nullopt, *scene, playhead_, previewCanvas());
    if (frame) return frame->normalized(annotation);
    const QSizeF canvas = previewCanvas();
    const QSizeF pill = OverlayFrame::pillSize(annotation, canvas, 1.0);
    return {pill.width() / std::max(1.0, canvas.width() * 0.8), pill.height() / std::max(1.0, canvas.height() * 0.8)};
}

NRect EditorModel::freeRect(const OverlayPlacement::Item& item, double from, double to) const {
    const NRect crop = project_.look().crop;
    const double cropWidth = std::max(crop.width, smallestCropSide);
    const double cropHeight = std::max(crop.height, smallestCropSide);
    const auto inCrop = [&](const NRect& r, double width, double height) {
        return NRect{(r.x - crop.x) / cropWidth, (r.y - crop.y) / cropHeight, width, height};
    };
    std::vector<NRect> occupied;
    for (const Annotation& annotation : project_.timeline.annotations) {
        if (!overlaps(annotation.range, from, to)) continue;
        if (annotation.kind == Annotation::Kind::text) {
            const QSizeF label = labelSize(annotation);
            occupied.push_back(inCrop(annotation.rect, label.width(), label.height()));
        } else {
            occupied.push_back(inCrop(annotation.rect, annotation.rect.width / cropWidth, annotation.rect.height / cropHeight));
        }
    }
    for (const PrivacyMask& mask : project_.timeline.masks) {
        if (!overlaps(mask.range, from, to)) continue;
        const NRect r = mask.rectAt(std::max(mask.range.start, from));
        occupied.push_back(inCrop(r, r.width / cropWidth, r.height / cropHeight));
    }
    const NRect spot = OverlayPlacement::place(item, occupied);
    return {spot.x * crop.width + crop.x, spot.y * crop.height + crop.y, spot.width * crop.width,
            spot.height * crop.height};
}

std::optional<EditorModel::OverlaySnapshot> EditorModel::overlaySnapshot(const std::optional<Selection>& selection) const {
    if (!selection) return std::nullopt;
    const Timeline& timeline = project_.timeline;
    if (selection->kind == Selection::Kind::mask) {
        for (const PrivacyMask& mask : timeline.masks)
            if (mask.id == selection->id) return OverlaySnapshot{mask};
    } else if (selection->kind == Selection::Kind::annotation) {
        for (const Annotation& annotation : timeline.annotations)
            if (annotation.id == selection->id) return OverlaySnapshot{annotation};
    }
    return std::nullopt;
}

void EditorModel::updateAnnotation(Project& project, const QUuid& id, const std::function<void(Annotation&)>& change) {
    for (Annotation& annotation : project.timeline.annotations) {
        if (annotation.id == id) {
            change(annotation);
            return;
        }
    }
}

void EditorModel::updateMask(Project& project, const QUuid& id, const std::function<void(PrivacyMask&)>& change) {
    for (PrivacyMask& mask : project.timeline.masks) {
        if (mask.id == id) {
            change(mask);
            return;
        }
    }
}

bool EditorModel::nudgeOverlay(int dx, int dy) {
    if (!stageFocus_ || !selection_) return false;
    const std::optional<OverlaySnapshot> snapshot = overlaySnapshot(selection_);
    if (!snapshot) return false;
    const std::optional<OverlayFrame> frame = overlayFrame();
    if (!frame) return false;
    const Selection selected = *selection_;
    const bool visible = std::any_of(frame->targets.begin(), frame->targets.end(), [&selected](const auto& target) {
        return Selection::annotation(target.id) == selected || Selection::mask(target.id) == selected;
    });
    if (!visible) return false;

    const NRect crop = project_.look().crop;
    const double deltaX = dx * nudgeStep * crop.width;
    const double deltaY = dy * nudgeStep * crop.height;
    const QString name = tr("Nudge overlay");
    if (const auto* mask = std::get_if<PrivacyMask>(&snapshot->overlay)) {
        const NRect rect = moved(mask->rect, OverlayPlacement::Shape::area, deltaX, deltaY);
        const double effectiveX = rect.x - mask->rect.x;
        const double effectiveY = rect.y - mask->rect.y;
        const PrivacyMask original = *mask;
        edit(name, coalescing, [&](Project& project) {
            updateMask(project, original.id, [&](PrivacyMask& target) {
                target.rect = rect;
                if (!original.track) return;
                std::vector<MaskKeyframe> track = *original.track;
                for (MaskKeyframe& keyframe : track)
                    keyframe.rect = moved(keyframe.rect, OverlayPlacement::Shape::area, effectiveX, effectiveY);
                target.track = std::move(track);
            });
        });
    } else {
        const Annotation& annotation = std::get<Annotation>(snapshot->overlay);
        const NRect rect = moved(annotation.rect, shapeOf(annotation), deltaX, deltaY);
        const QUuid id = annotation.id;
        edit(name, coalescing, [&](Project& project) {
            updateAnnotation(project, id, [&rect](Annotation& target) { target.rect = rect; });
        });
    }
    return true;
}

CameraClearance::Result EditorModel::cameraClearance() {
    if (clearanceCache_ && clearanceCache_->first == revision_) return clearanceCache_->second;
    if (!project_.media.camera || !project_.look().camera.visible || log_.clicks.empty()) {
        clearanceCache_ = std::make_pair(revision_, CameraClearance::Result{});
        return {};
    }
    if (clearanceTaskRevision_ == revision_) return {}; // on its way
    if (clearanceStop_) clearanceStop_->request_stop();
    auto stop = std::make_shared<std::stop_source>();
    clearanceStop_ = stop;
    clearanceTaskRevision_ = revision_;

    const QPointer<EditorModel> model(this);
    const std::int64_t revision = revision_;
    QThreadPool* pool = environment_.pool ? environment_.pool : QThreadPool::globalInstance();
    pool->start([model, stop, revision, project = project_, log = log_, canvas = previewCanvas()] {
        CameraClearance::Result result = CameraClearance::check(project, log, canvas);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [model, stop, revision, result = std::move(result)] {
                if (!model || stop->stop_requested() || model->closed_ || model->revision_ != revision) return;
                model->clearanceCache_ = std::make_pair(revision, result);
                model->markChanged();
            },
            Qt::QueuedConnection);
    });
    return {};
}

} // namespace vistrel
