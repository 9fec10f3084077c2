#include "Vistrel/studio/stage/OverlayDrag.h"

#include "Vistrel/editor/EditorModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel {
namespace {

constexpr double smallestCropSide = 0.0001;
constexpr double angleStep = 15;
constexpr double uprightWithin = 4;

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

QPointF cropOrigin(const NRect& crop) { return {crop.x, crop.y}; }
QSizeF cropSize(const NRect& crop) {
    return {std::max(crop.width, smallestCropSide), std::max(crop.height, smallestCropSide)};
}

NPoint corner(const NRect& r, OverlayPlacement::Corner corner) {
    using Corner = OverlayPlacement::Corner;
    switch (corner) {
    case Corner::topLeft: return {r.x, r.y};
    case Corner::topRight: return {r.maxX(), r.y};
    case Corner::bottomLeft: return {r.x, r.maxY()};
    case Corner::bottomRight: return {r.maxX(), r.maxY()};
    }
    return {r.x, r.y};
}

NRect shifted(const NRect& rect, OverlayPlacement::Shape shape, double dx, double dy) {
    const NPoint origin = OverlayPlacement::move(rect, shape, dx, dy);
    return {origin.x, origin.y, rect.width, rect.height};
}

bool turned(const Annotation& annotation) {
    return annotation.kind == Annotation::Kind::prop && annotation.prop &&
           !(annotation.prop->rotation == 0); // not a number counts as turned
}

} // namespace

QString OverlayDrag::detachedNotice() { return tr("Detached from the click. It now stays where you put it."); }

std::optional<OverlayDrag> OverlayDrag::press(EditorModel& model, const Selection& selection,
                                              const OverlayFrame& frame, OverlayHandle handle, double scale) {
    std::optional<OverlayEditing::OverlaySnapshot> base = model.overlays().overlaySnapshot(selection);
    if (!base) return std::nullopt;
    EditorSession& session = model.session();
    if (session.selection() != selection || !session.stageFocus()) {
        session.setSelection(selection);
        session.setStageFocus(true);
    }
    std::optional<QPointF> anchor;
    const auto target = std::find_if(frame.targets.begin(), frame.targets.end(), [&](const auto& t) {
        return OverlayHandle::selectionOf(t) == selection;
    });
    if (target != frame.targets.end()) anchor = handle.point(*target, scale);
    return OverlayDrag(model, selection, handle, std::move(*base), frame, anchor.value_or(frame.region.center()),
                       scale);
}

OverlayDrag::OverlayDrag(EditorModel& model, Selection selection, OverlayHandle handle,
                         OverlayEditing::OverlaySnapshot base, OverlayFrame frame, QPointF anchor, double scale)
    : model_(&model), selection_(selection), handle_(handle), base_(std::move(base)), frame_(std::move(frame)),
      anchor_(anchor), scale_(std::max(scale, 0.01)) {}

void OverlayDrag::move(QPointF translation, Keys keys) {
    if (model_->document().editingBlocked()) return; // selected, but it stays where it is
    if (!moving_) {
        if (std::hypot(translation.x(), translation.y()) < moveThreshold) return;
        moving_ = true;
        model_->document().beginGesture();
    }
    apply(translation, keys);
}

bool OverlayDrag::end() {
    if (!moving_) return false;
    moving_ = false;
    // Inside the gesture, so one undo brings back both the place and the click.
    const bool detached = detachFromClick();
    model_->document().endGesture();
    guides_ = {};
    return detached;
}

void OverlayDrag::apply(QPointF translation, Keys keys) {
    const QPointF canvasDelta = translation / scale_;
    const QPointF delta = frame_.normalizedDelta(canvasDelta, anchor_, false);
    threshold_ = keys.snapping ? QPointF(snapDistance / std::max(1.0, frame_.content.width() * scale_),
                                         snapDistance / std::max(1.0, frame_.content.height() * scale_))
                               : QPointF(0, 0);
    guides_ = {};
    switch (handle_.part) {
    case OverlayHandle::Part::corner: return resize(translation, delta);
    case OverlayHandle::Part::body: return moveBody(delta);
    case OverlayHandle::Part::tail:
    case OverlayHandle::Part::head: return moveArrowEnd(delta);
    case OverlayHandle::Part::rotate: return turn(canvasDelta, keys);
    }
}

void OverlayDrag::change(const QString& name, const std::function<void(Project&)>& edit) {
    model_->document().edit(name, edit);
}

void OverlayDrag::resize(QPointF translation, QPointF delta) {
    const QString name = tr("Resize overlay");
    const QUuid id = selection_.id;
    if (const auto* annotation = std::get_if<Annotation>(&base_.overlay)) {
        const NRect area = OverlayPlacement::standardized(annotation->rect);
        NRect rect;
        if (turned(*annotation)) {
            // A turned prop is resized along its own axes, without snapping.
            const double turn = -annotation->prop->rotation * std::numbers::pi / 180;
            const double cs = std::cos(turn);
            const double sn = std::sin(turn);
            const QPointF own((cs * translation.x() - sn * translation.y()) / scale_,
                              (sn * translation.x() + cs * translation.y()) / scale_);
            const QPointF d = frame_.normalizedDelta(own, anchor_, false);
            rect = OverlayPlacement::resize(area, handle_.corner, d.x(), d.y(), smallestSize);
        } else {
            const NPoint from = corner(area, handle_.corner);
            const NPoint to = snapPoint({from.x + delta.x(), from.y + delta.y()});
            rect = OverlayPlacement::resize(area, handle_.corner, to.x - from.x, to.y - from.y, smallestSize);
        }
        change(name, [&](Project& project) {
            OverlayEditing::updateAnnotation(project, id, [&rect](Annotation& a) { a.rect = rect; });
        });
        return;
    }
    const auto& mask = std::get<PrivacyMask>(base_.overlay);
    const NRect area = OverlayPlacement::standardized(mask.rect);
    const NPoint from = corner(area, handle_.corner);
    const NPoint to = snapPoint({from.x + delta.x(), from.y + delta.y()});
    const NRect rect = OverlayPlacement::resize(area, handle_.corner, to.x - from.x, to.y - from.y, smallestSize);
    // A resized blur stops following the content and stays where it was put.
    change(name, [&](Project& project) {
        OverlayEditing::updateMask(project, id, [&rect](PrivacyMask& m) {
            m.rect = rect;
            m.track.reset();
        });
    });
}

void OverlayDrag::moveBody(QPointF delta) {
    const QString name = tr("Move overlay");
    const QUuid id = selection_.id;
    if (const auto* annotation = std::get_if<Annotation>(&base_.overlay)) {
        if (selection_.kind != Selection::Kind::annotation) return;
        NPoint origin{annotation->rect.x, annotation->rect.y};
        QSizeF size;
        if (annotation->kind == Annotation::Kind::text) {
            // A label's size follows from its text, as drawn.
            const QSizeF label = frame_.normalized(*annotation);
            size = {label.width() * frame_.crop.width, label.height() * frame_.crop.height};
        } else {
            const NRect area = OverlayPlacement::standardized(annotation->rect);
            origin = {area.x, area.y};
            size = {area.width, area.height};
        }
        const QPointF snap = snapRect({origin.x + delta.x(), origin.y + delta.y()}, size);
        const QPointF total = delta + snap;
        const NRect rect =
            shifted(annotation->rect, OverlayPlacement::shape(annotation->kind), total.x(), total.y());
        change(name, [&](Project& project) {
            OverlayEditing::updateAnnotation(project, id, [&rect](Annotation& a) { a.rect = rect; });
        });
        return;
    }
    if (selection_.kind != Selection::Kind::mask) return;
    const auto& mask = std::get<PrivacyMask>(base_.overlay);
    const QPointF snap = snapRect({mask.rect.x + delta.x(), mask.rect.y + delta.y()},
                                  QSizeF(mask.rect.width, mask.rect.height));
    const QPointF total = delta + snap;
    const NRect rect = shifted(mask.rect, OverlayPlacement::Shape::area, total.x(), total.y());
    const PrivacyMask original = mask;
    change(name, [&](Project& project) { OverlayEditing::moveMask(project, original, rect); });
}

void OverlayDrag::moveArrowEnd(QPointF delta) {
    const auto* annotation = std::get_if<Annotation>(&base_.overlay);
    if (!annotation) return;
    const NRect& r = annotation->rect;
    const bool tail = handle_.part == OverlayHandle::Part::tail;
    const NPoint from = tail ? NPoint{r.x, r.y} : NPoint{r.x + r.width, r.y + r.height};
    const NPoint to = snapPoint({from.x + delta.x(), from.y + delta.y()});
    const NRect rect = OverlayPlacement::moveArrowEnd(
        tail ? OverlayPlacement::ArrowEnd::tail : OverlayPlacement::ArrowEnd::head, r, to);
    const QUuid id = selection_.id;
    change(tr("Move arrow"), [&](Project& project) {
        OverlayEditing::updateAnnotation(project, id, [&rect](Annotation& a) { a.rect = rect; });
    });
}

void OverlayDrag::turn(QPointF canvasDelta, Keys keys) {
    const auto* annotation = std::get_if<Annotation>(&base_.overlay);
    if (!annotation) return;
    const NRect area = OverlayPlacement::standardized(annotation->rect);
    const QPointF centre = frame_.viewPoint({area.x + area.width / 2, area.y + area.height / 2});
    const QPointF pointer = anchor_ + canvasDelta;
    // 0 straight above the centre, growing clockwise.
    double angle = degrees(std::atan2(pointer.x() - centre.x(), centre.y() - pointer.y()));
    if (keys.angleSteps)
        angle = std::round(angle / angleStep) * angleStep;
    else if (std::abs(angle) < uprightWithin)
        angle = 0;
    const double rotation = PropStyle::normalizedRotation(angle);
    const QUuid id = selection_.id;
    change(tr("Turn prop"), [&](Project& project) {
        OverlayEditing::updateAnnotation(project, id, [rotation](Annotation& a) {
            if (a.prop) a.prop->rotation = rotation;
        });
    });
}

bool OverlayDrag::detachFromClick() {
    if (handle_.part != OverlayHandle::Part::body) return false;
    const auto* base = std::get_if<Annotation>(&base_.overlay);
    if (!base || !base->prop || !base->prop->click) return false;
    const std::optional<OverlayEditing::OverlaySnapshot> now = model_->overlays().overlaySnapshot(selection_);
    const auto* current = now ? std::get_if<Annotation>(&now->overlay) : nullptr;
    if (!current) return false;
    const QSizeF crop = cropSize(frame_.crop);
    const auto place = [&](const Annotation& a) {
        const NRect area = OverlayPlacement::standardized(a.rect);
        return QPointF((area.x - frame_.crop.x) / crop.width(), (area.y - frame_.crop.y) / crop.height());
    };
    const QPointF moved = place(*current) - place(*base);
    if (std::hypot(moved.x(), moved.y()) <= detachDistance) return false;
    const QUuid id = selection_.id;
    change(tr("Move overlay"), [&id](Project& project) {
        OverlayEditing::updateAnnotation(project, id, [](Annotation& a) {
            if (a.prop) a.prop->click.reset();
        });
    });
    return true;
}

NPoint OverlayDrag::snapPoint(NPoint point) {
    const QPointF origin = cropOrigin(frame_.crop);
    const QSizeF size = cropSize(frame_.crop);
    const NPoint inCrop{(point.x - origin.x()) / size.width(), (point.y - origin.y()) / size.height()};
    const auto snapped = OverlayPlacement::snap(inCrop, threshold_.x(), threshold_.y());
    guides_.x = snapped.guidesX;
    guides_.y = snapped.guidesY;
    return {origin.x() + snapped.value.x * size.width(), origin.y() + snapped.value.y * size.height()};
}

QPointF OverlayDrag::snapRect(NPoint origin, QSizeF size) {
    const QPointF from = cropOrigin(frame_.crop);
    const QSizeF crop = cropSize(frame_.crop);
    const NRect inCrop{(origin.x - from.x()) / crop.width(), (origin.y - from.y()) / crop.height(),
                       size.width() / crop.width(), size.height() / crop.height()};
    const auto snapped = OverlayPlacement::snap(inCrop, threshold_.x(), threshold_.y());
    guides_.x = snapped.guidesX;
    guides_.y = snapped.guidesY;
    return {(snapped.value.x - inCrop.x) * crop.width(), (snapped.value.y - inCrop.y) * crop.height()};
}

} // namespace vistrel
