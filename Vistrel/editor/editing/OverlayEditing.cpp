#include "Vistrel/editor/editing/OverlayEditing.h"

#include "Vistrel/editor/EditorModel.h"

#include "Vistrel/editor/EditorPreview.h"

#include "Render/frame/RenderScene.h"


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

QSize OverlayEditing::previewCanvas() const {
    const AspectRatio aspect = document().project().look().aspect;
    const double shortSide = aspect == AspectRatio::r9x16 || aspect == AspectRatio::r4x5 ? 540 : 720;
    return RenderScene::canvasSize(document().project(), shortSide);
}

std::optional<OverlayFrame> OverlayEditing::overlayFrame() const {
    const std::shared_ptr<const RenderScene> scene = model().environment().preview->previewScene();
    if (!scene || session().cropEditing() || session().hasAssistantProposal()) return std::nullopt;
    // The live lists, so a frame right after an edit shows it before the preview rebuilds.
    return OverlayFrame::make(document().project().timeline.annotations, document().project().timeline.masks, *scene, playback().playhead(),
                              previewCanvas());
}

QSizeF OverlayEditing::labelSize(const Annotation& annotation) const {
    std::optional<OverlayFrame> frame = overlayFrame();
    const std::shared_ptr<const RenderScene> scene = model().environment().preview->previewScene();
    if (!frame && scene) frame = OverlayFrame::make(std::nullopt, std::nullopt, *scene, playback().playhead(), previewCanvas());
    if (frame) return frame->normalized(annotation);
    const QSizeF canvas = previewCanvas();
    const QSizeF pill = OverlayFrame::pillSize(annotation, canvas, 1.0);
    return {pill.width() / std::max(1.0, canvas.width() * 0.8), pill.height() / std::max(1.0, canvas.height() * 0.8)};
}

NRect OverlayEditing::freeRect(const OverlayPlacement::Item& item, double from, double to) const {
    const NRect crop = document().project().look().crop;
    const double cropWidth = std::max(crop.width, smallestCropSide);
    const double cropHeight = std::max(crop.height, smallestCropSide);
    const auto inCrop = [&](const NRect& r, double width, double height) {
        return NRect{(r.x - crop.x) / cropWidth, (r.y - crop.y) / cropHeight, width, height};
    };
    std::vector<NRect> occupied;
    for (const Annotation& annotation : document().project().timeline.annotations) {
        if (!overlaps(annotation.range, from, to)) continue;
        if (annotation.kind == Annotation::Kind::text) {
            const QSizeF label = labelSize(annotation);
            occupied.push_back(inCrop(annotation.rect, label.width(), label.height()));
        } else {
            occupied.push_back(inCrop(annotation.rect, annotation.rect.width / cropWidth, annotation.rect.height / cropHeight));
        }
    }
    for (const PrivacyMask& mask : document().project().timeline.masks) {
        if (!overlaps(mask.range, from, to)) continue;
        const NRect r = mask.rectAt(std::max(mask.range.start, from));
        occupied.push_back(inCrop(r, r.width / cropWidth, r.height / cropHeight));
    }
    const NRect spot = OverlayPlacement::place(item, occupied);
    return {spot.x * crop.width + crop.x, spot.y * crop.height + crop.y, spot.width * crop.width,
            spot.height * crop.height};
}

std::optional<OverlayEditing::OverlaySnapshot> OverlayEditing::overlaySnapshot(const std::optional<Selection>& selection) const {
    if (!selection) return std::nullopt;
    const Timeline& timeline = document().project().timeline;
    if (selection->kind == Selection::Kind::mask) {
        for (const PrivacyMask& mask : timeline.masks)
            if (mask.id == selection->id) return OverlaySnapshot{mask};
    } else if (selection->kind == Selection::Kind::annotation) {
        for (const Annotation& annotation : timeline.annotations)
            if (annotation.id == selection->id) return OverlaySnapshot{annotation};
    }
    return std::nullopt;
}

void OverlayEditing::updateAnnotation(Project& project, const QUuid& id, const std::function<void(Annotation&)>& change) {
    for (Annotation& annotation : project.timeline.annotations) {
        if (annotation.id == id) {
            change(annotation);
            return;
        }
    }
}

void OverlayEditing::updateMask(Project& project, const QUuid& id, const std::function<void(PrivacyMask&)>& change) {
    for (PrivacyMask& mask : project.timeline.masks) {
        if (mask.id == id) {
            change(mask);
            return;
        }
    }
}

void OverlayEditing::moveMask(Project& project, const PrivacyMask& original, const NRect& rect) {
    const double movedX = rect.x - original.rect.x;
    const double movedY = rect.y - original.rect.y;
    updateMask(project, original.id, [&](PrivacyMask& target) {
        target.rect = rect;
        if (!original.track) return;
        std::vector<MaskKeyframe> track = *original.track;
        for (MaskKeyframe& keyframe : track)
            keyframe.rect = moved(keyframe.rect, OverlayPlacement::Shape::area, movedX, movedY);
        target.track = std::move(track);
    });
}

bool OverlayEditing::nudgeOverlay(int dx, int dy) {
    if (!session().stageFocus() || !session().selection()) return false;
    const std::optional<OverlaySnapshot> snapshot = overlaySnapshot(session().selection());
    if (!snapshot) return false;
    const std::optional<OverlayFrame> frame = overlayFrame();
    if (!frame) return false;
    const Selection selected = *session().selection();
    const bool visible = std::any_of(frame->targets.begin(), frame->targets.end(), [&selected](const auto& target) {
        return Selection::annotation(target.id) == selected || Selection::mask(target.id) == selected;
    });
    if (!visible) return false;

    const NRect crop = document().project().look().crop;
    const double deltaX = dx * nudgeStep * crop.width;
    const double deltaY = dy * nudgeStep * crop.height;
    const QString name = tr("Nudge overlay");
    if (const auto* mask = std::get_if<PrivacyMask>(&snapshot->overlay)) {
        const NRect rect = moved(mask->rect, OverlayPlacement::Shape::area, deltaX, deltaY);
        const PrivacyMask original = *mask;
        document().edit(name, EditorDocument::coalescing,
                        [&](Project& project) { moveMask(project, original, rect); });
    } else {
        const Annotation& annotation = std::get<Annotation>(snapshot->overlay);
        const NRect rect = moved(annotation.rect, shapeOf(annotation), deltaX, deltaY);
        const QUuid id = annotation.id;
        document().edit(name, EditorDocument::coalescing, [&](Project& project) {
            updateAnnotation(project, id, [&rect](Annotation& target) { target.rect = rect; });
        });
    }
    return true;
}

} // namespace vistrel
