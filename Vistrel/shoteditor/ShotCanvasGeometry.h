#pragma once

#include "Render/shotimaging/ShotLayout.h"
#include "VistrelCore/shots/Shot.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>

namespace vistrel {

// Where a shot's marks are on the canvas's overlay: overlay points have their origin at the
// shown picture's top-left corner, and every pointer tolerance is in them, so it keeps its
// size on screen at any zoom. `k` is overlay points per unit of the layout's canvas.
class ShotCanvasGeometry {
public:
    enum class Handle { topLeft, top, topRight, right, bottomRight, bottom, bottomLeft, left };
    static constexpr std::array kHandles = {Handle::topLeft,     Handle::top,    Handle::topRight,   Handle::right,
                                            Handle::bottomRight, Handle::bottom, Handle::bottomLeft, Handle::left};
    static constexpr double handleReach = 7;
    static constexpr double arrowEndReach = 8;
    static constexpr double areaSlack = 3;
    static constexpr double clickTravel = 4;

    // The fitted scale of content `cw` × `ch` points in a viewport, with room kept for the bars.
    static double fitScale(QSizeF viewport, QSizeF content);

    ShotCanvasGeometry(const ShotLayout& layout, double k) : layout_(layout), k_(k) {}

    double k() const { return k_; }
    const ShotLayout& layout() const { return layout_; }
    QPointF overlayPoint(NPoint image) const { return layout_.canvasPoint(image) * k_; }
    NPoint imagePoint(QPointF overlay) const { return layout_.imagePoint(overlay / k_); }
    QRectF overlayRect(const NRect& image) const;
    NRect imageRect(const QRectF& overlay) const;
    // Whether an overlay point lies on the shown picture, where marks are drawn (not on the
    // backdrop or the frame around it).
    bool onPicture(QPointF overlay) const { return layout_.content.contains(overlay / k_); }
    // The drawn width of a mark's line in overlay points.
    double lineWidth(const ShotAnnotation& mark) const;

    // A step's badge, an arrow's span, or any other mark's rectangle, in overlay points; steps are
    // numbered among the steps of `shot`.
    QRectF frame(const ShotAnnotation& mark, const Shot& shot) const;
    // The top-most mark of `shot` under `point`; marks of unknown kinds are never hit.
    const ShotAnnotation* hitTest(QPointF point, const Shot& shot) const;
    static QPointF anchor(Handle handle, const QRectF& rect);
    static std::optional<Handle> handle(QPointF point, const QRectF& rect);

private:
    QRectF stepBadge(const ShotAnnotation& mark, const Shot& shot) const;
    bool hits(const ShotAnnotation& mark, QPointF point, const Shot& shot) const;

    ShotLayout layout_;
    double k_ = 1;
};

} // namespace vistrel
