#include "Vistrel/shots/ShotSelectionModel.h"

#include <QLineF>

#include <algorithm>
#include <cstdlib>

namespace vistrel {
namespace {

// The rectangle two pixels span, both inside it.
QRect spanned(QPoint a, QPoint b) {
    const QPoint topLeft(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    return QRect(topLeft, QSize(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())));
}

// `rect` moved (never resized) so that it lies inside `bounds` as far as it fits.
QRect keptInside(QRect rect, const QRect& bounds) {
    if (rect.right() > bounds.right()) rect.moveRight(bounds.right());
    if (rect.bottom() > bounds.bottom()) rect.moveBottom(bounds.bottom());
    if (rect.left() < bounds.left()) rect.moveLeft(bounds.left());
    if (rect.top() < bounds.top()) rect.moveTop(bounds.top());
    return rect;
}

} // namespace

ShotSelectionModel::ShotSelectionModel(std::vector<Display> displays, std::vector<ShotGrabber::DisplayImage> frozen,
                                       Snapping snapping)
    : displays_(std::move(displays)), frozen_(std::move(frozen)), snapping_(std::move(snapping)) {}

std::optional<std::uint32_t> ShotSelectionModel::display(QPoint point) const {
    for (const Display& display : displays_)
        if (display.bounds.contains(point)) return display.id;
    return std::nullopt;
}

std::optional<ShotSelectionModel::Corner> ShotSelectionModel::corner(QPointF point, const QRect& rect) {
    const double left = rect.x(), top = rect.y(), right = rect.x() + rect.width(), bottom = rect.y() + rect.height();
    const std::pair<Corner, QPointF> corners[] = {{Corner::topLeft, {left, top}},
                                                  {Corner::topRight, {right, top}},
                                                  {Corner::bottomLeft, {left, bottom}},
                                                  {Corner::bottomRight, {right, bottom}}};
    for (const auto& [corner, at] : corners)
        if (QLineF(point, at).length() <= kHandleReach) return corner;
    return std::nullopt;
}

std::optional<QRect> ShotSelectionModel::boundsOf(std::uint32_t displayID) const {
    for (const Display& display : displays_)
        if (display.id == displayID) return display.bounds;
    return std::nullopt;
}

QRect ShotSelectionModel::clamped(QRect rect) const {
    if (!selectionDisplay_) return rect;
    if (const std::optional<QRect> bounds = boundsOf(*selectionDisplay_)) return rect.intersected(*bounds);
    return rect;
}

void ShotSelectionModel::changed() {
    if (onChanged) onChanged();
}

void ShotSelectionModel::setLoupeImages(std::vector<ShotGrabber::DisplayImage> images) {
    loupeImages_ = std::move(images);
    changed();
}

void ShotSelectionModel::hover(QPoint point) {
    if (finished_) return;
    pointer_ = point;
    snapStale_ = true;
    changed();
}

void ShotSelectionModel::refreshSnap() {
    if (finished_ || !snapStale_) return;
    snapStale_ = false;
    std::optional<Snap> snap;
    if (!selection_ && !grip_ && pointer_ && snapping_)
        if (const std::optional<std::uint32_t> id = display(*pointer_)) snap = snapping_(*pointer_, *boundsOf(*id));
    if (snap == snap_) return;
    snap_ = std::move(snap);
    changed();
}

void ShotSelectionModel::press(QPoint point) {
    if (finished_) return;
    pointer_ = point;
    pressedAt_ = point;
    moved_ = false;
    grip_ = Grip::span;
    if (selection_) {
        pressedSelection_ = *selection_;
        if (const std::optional<Corner> handle = corner(point, *selection_)) {
            static constexpr Grip kGrips[] = {Grip::topLeft, Grip::topRight, Grip::bottomLeft, Grip::bottomRight};
            grip_ = kGrips[int(*handle)];
        } else if (selection_->contains(point)) {
            grip_ = Grip::move;
        }
    }
    changed();
}

void ShotSelectionModel::drag(QPoint point) {
    if (finished_ || !grip_) return;
    pointer_ = point;
    if (!moved_ && (point - pressedAt_).manhattanLength() < kDragDistance) return;
    moved_ = true;
    const QRect before = pressedSelection_;
    switch (*grip_) {
    case Grip::span:
        selectionDisplay_ = display(pressedAt_);
        selection_ = clamped(spanned(pressedAt_, point));
        break;
    case Grip::move:
        if (const std::optional<QRect> bounds = boundsOf(selectionDisplay_.value_or(0)))
            selection_ = keptInside(before.translated(point - pressedAt_), *bounds);
        else
            selection_ = before.translated(point - pressedAt_);
        break;
    case Grip::topLeft:
        selection_ = clamped(spanned(point, {before.x() + before.width(), before.y() + before.height()}));
        break;
    case Grip::topRight:
        selection_ = clamped(spanned(point, {before.x(), before.y() + before.height()}));
        break;
    case Grip::bottomLeft:
        selection_ = clamped(spanned(point, {before.x() + before.width(), before.y()}));
        break;
    case Grip::bottomRight:
        selection_ = clamped(spanned(point, before.topLeft()));
        break;
    }
    changed();
}

void ShotSelectionModel::release(QPoint point) {
    if (finished_ || !grip_) return;
    drag(point);
    const Grip grip = *grip_;
    grip_.reset();
    snapStale_ = true;
    if (moved_) {
        if (selection_ && selection_->isEmpty()) selection_.reset();
        changed();
        return;
    }
    if (grip != Grip::span) return changed();
    // A click: outside a rectangle it starts again; without one it takes the highlight.
    if (selection_) {
        selection_.reset();
        changed();
        return;
    }
    refreshSnap();
    if (snap_) confirm(snap_->frame);
}

void ShotSelectionModel::doubleClick(QPoint point) {
    if (selection_ && selection_->contains(point)) confirm(*selection_);
}

bool ShotSelectionModel::key(Key key, Step step, Nudge nudge) {
    if (finished_) return false;
    const int by = step == Step::ten ? 10 : 1;
    QPoint delta;
    switch (key) {
    case Key::cancel:
        finish(std::nullopt);
        return true;
    case Key::confirm:
        refreshSnap();
        if (selection_) confirm(*selection_);
        else if (snap_) confirm(snap_->frame);
        return true;
    case Key::left: delta = {-by, 0}; break;
    case Key::right: delta = {by, 0}; break;
    case Key::up: delta = {0, -by}; break;
    case Key::down: delta = {0, by}; break;
    }
    if (!selection_ || grip_) return true;
    const std::optional<QRect> bounds = boundsOf(selectionDisplay_.value_or(0));
    QRect next = *selection_;
    if (nudge == Nudge::move) {
        next.translate(delta);
        if (bounds) next = keptInside(next, *bounds);
    } else {
        next.setWidth(std::max(1, next.width() + delta.x()));
        next.setHeight(std::max(1, next.height() + delta.y()));
        if (bounds) next = next.intersected(*bounds);
    }
    if (next.isEmpty() || next == *selection_) return true;
    selection_ = next;
    changed();
    return true;
}

void ShotSelectionModel::confirm(const QRect& rect) {
    std::optional<std::uint32_t> id = selection_ ? selectionDisplay_ : std::nullopt;
    if (!id) id = display(rect.center());
    if (!id) return;
    const QRect inside = rect.intersected(*boundsOf(*id));
    if (inside.isEmpty()) return;
    finish(Choice{*id, inside});
}

void ShotSelectionModel::finish(std::optional<Choice> choice) {
    if (finished_) return;
    finished_ = true;
    grip_.reset();
    if (onFinished) onFinished(choice);
}

std::optional<ShotSelectionModel::Loupe> ShotSelectionModel::loupe() const {
    if (!pointer_) return std::nullopt;
    const std::vector<ShotGrabber::DisplayImage>& pictures = frozen_.empty() ? loupeImages_ : frozen_;
    const ShotGrabber::DisplayImage* under = nullptr;
    for (const ShotGrabber::DisplayImage& picture : pictures)
        if (picture.bounds.contains(*pointer_) && !picture.image.isNull()) under = &picture;
    if (!under) return std::nullopt;
    Loupe loupe;
    loupe.point = *pointer_;
    loupe.pixels = QImage(kLoupeCells, kLoupeCells, QImage::Format_ARGB32);
    loupe.pixels.fill(Qt::transparent);
    const int half = kLoupeCells / 2;
    for (const ShotGrabber::DisplayImage& picture : pictures) {
        if (picture.image.isNull()) continue;
        for (int y = 0; y < kLoupeCells; ++y)
            for (int x = 0; x < kLoupeCells; ++x) {
                const QPoint at = *pointer_ + QPoint(x - half, y - half);
                if (!picture.bounds.contains(at)) continue;
                const QPoint local = at - picture.bounds.topLeft();
                if (!picture.image.rect().contains(local)) continue;
                loupe.pixels.setPixel(x, y, picture.image.pixel(local) | 0xFF000000u);
            }
    }
    const QPoint local = *pointer_ - under->bounds.topLeft();
    loupe.colour = under->image.rect().contains(local) ? QColor(under->image.pixel(local)) : QColor();
    loupe.colour.setAlpha(255);
    return loupe;
}

} // namespace vistrel
