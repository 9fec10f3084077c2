#include "Vistrel/studio/stage/StageToolTarget.h"

#include "Vistrel/design/theme/ThemePainting.h"

#include <algorithm>

namespace vistrel::StageToolTarget {

StudioTool tool(PreviewTargets::Hit hit) {
    switch (hit) {
    case PreviewTargets::Hit::card:
    case PreviewTargets::Hit::logo: return StudioTool::brand;
    case PreviewTargets::Hit::captions: return StudioTool::captions;
    case PreviewTargets::Hit::camera: return StudioTool::camera;
    case PreviewTargets::Hit::cursor: return StudioTool::cursor;
    case PreviewTargets::Hit::screen:
    case PreviewTargets::Hit::background: return StudioTool::frame;
    }
    return StudioTool::frame;
}

QPainterPath outline(StudioTool tool, const PreviewTargets& targets, double scale) {
    const auto scaled = [scale](const QRectF& r) {
        return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
    };
    switch (tool) {
    case StudioTool::cursor:
        if (!targets.cursor) break;
        {
            const double side = std::max(22.0, targets.cursorSize * scale * 1.3);
            const QPointF tip = *targets.cursor * scale;
            return ThemePainting::rounded(QRectF(tip.x() - 0.2 * side, tip.y() - 0.2 * side, side, side), 6);
        }
    case StudioTool::captions:
        if (!targets.captions) break;
        return ThemePainting::rounded(scaled(*targets.captions).adjusted(-3, -3, 3, 3), 9);
    case StudioTool::camera:
        if (!targets.camera) break;
        {
            const QRectF grown = scaled(*targets.camera).adjusted(-4, -4, 4, 4);
            return ThemePainting::rounded(grown, std::min(grown.width(), grown.height()) * targets.cameraRadius);
        }
    default: break;
    }
    return {};
}

} // namespace vistrel::StageToolTarget
