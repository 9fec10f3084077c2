#include "Vistrel/recording/overlays/AreaSelection.h"

#include <cmath>

namespace vistrel::AreaSelection {

QRectF spanned(const QPointF& start, const QPointF& current) {
    return QRectF(QPointF(std::min(start.x(), current.x()), std::min(start.y(), current.y())),
                  QPointF(std::max(start.x(), current.x()), std::max(start.y(), current.y())));
}

std::optional<QRectF> accepted(const QRectF& selection, const QSizeF& layerSize) {
    const QRectF clipped = selection.intersected(QRectF(QPointF(0, 0), layerSize));
    if (!(clipped.width() > kMinimumSide && clipped.height() > kMinimumSide)) return std::nullopt;
    return clipped;
}

QRectF toDesktop(const QRectF& rect, const QRect& screenGeometry) {
    return rect.translated(screenGeometry.topLeft());
}

QString sizeText(const QRectF& selection) {
    return QStringLiteral("%1 × %2")
        .arg(static_cast<long long>(std::trunc(selection.width())))
        .arg(static_cast<long long>(std::trunc(selection.height())));
}

QPointF labelOrigin(const QRectF& selection) {
    return {selection.left(), std::max(0.0, selection.top() - kLabelRise)};
}

} // namespace vistrel::AreaSelection
