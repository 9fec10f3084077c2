#include "Vistrel/studio/stage/OverlayHandle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel {

Selection OverlayHandle::selectionOf(const OverlayFrame::Target& target) {
    return target.kind == OverlayFrame::Kind::blur ? Selection::mask(target.id) : Selection::annotation(target.id);
}

QPointF OverlayHandle::cornerPoint(OverlayPlacement::Corner corner, const OverlayFrame::Target& target) {
    using Corner = OverlayPlacement::Corner;
    if (target.corners) {
        // The drawn quadrilateral runs top left, top right, bottom right, bottom left.
        const auto& c = *target.corners;
        switch (corner) {
        case Corner::topLeft: return c[0];
        case Corner::topRight: return c[1];
        case Corner::bottomRight: return c[2];
        case Corner::bottomLeft: return c[3];
        }
    }
    const QRectF& f = target.frame;
    switch (corner) {
    case Corner::topLeft: return f.topLeft();
    case Corner::topRight: return f.topRight();
    case Corner::bottomLeft: return f.bottomLeft();
    case Corner::bottomRight: return f.bottomRight();
    }
    return f.topLeft();
}

std::optional<QPointF> OverlayHandle::point(const OverlayFrame::Target& target, double scale) const {
    switch (part) {
    case Part::body: return target.frame.center();
    case Part::tail: return target.tail;
    case Part::head: return target.head;
    case Part::corner: return cornerPoint(corner, target);
    case Part::rotate: {
        const double turn = target.rotation * std::numbers::pi / 180;
        const double reach = turnReach / std::max(0.01, scale) + target.frame.height() / 2;
        const QPointF c = target.frame.center();
        return QPointF(c.x() + std::sin(turn) * reach, c.y() - std::cos(turn) * reach);
    }
    }
    return std::nullopt;
}

} // namespace vistrel
