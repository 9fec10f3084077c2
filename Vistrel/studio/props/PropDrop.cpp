#include "Vistrel/studio/props/PropDrop.h"

#include "Vistrel/studio/props/PropGallery.h"

#include "VistrelCore/look/props/PropLibrary.h"

#include <algorithm>
#include <cmath>

namespace vistrel::PropDrop {

std::optional<QString> kind(const QString& payload) {
    const QLatin1String prefix(PropGallery::dragPrefix);
    if (!payload.startsWith(prefix)) return std::nullopt;
    const QString id = payload.mid(prefix.size());
    if (!PropLibrary::kind(id)) return std::nullopt;
    return id;
}

namespace {

// The frame of `aspect` fitted into `area`, centred; none for an empty area or no aspect.
std::optional<QRectF> fittedFrame(const QRectF& area, double aspect) {
    if (area.isEmpty() || !std::isfinite(aspect) || aspect <= 0) return std::nullopt;
    QSizeF frame(area.width(), area.width() / aspect);
    if (frame.height() > area.height()) frame = QSizeF(area.height() * aspect, area.height());
    return QRectF(area.center().x() - frame.width() / 2, area.center().y() - frame.height() / 2, frame.width(),
                  frame.height());
}

} // namespace

NPoint framePoint(const QPointF& at, const QRectF& area, double aspect) {
    const std::optional<QRectF> frame = fittedFrame(area, aspect);
    if (!frame) return NPoint::center;
    const QRectF& fitted = *frame;
    return NPoint{std::clamp((at.x() - fitted.left()) / fitted.width(), 0.0, 1.0),
                  std::clamp((at.y() - fitted.top()) / fitted.height(), 0.0, 1.0)};
}

QRectF areaRect(const NRect& rect, const QRectF& area, double aspect) {
    const QRectF fitted = fittedFrame(area, aspect).value_or(area);
    return QRectF(fitted.left() + rect.x * fitted.width(), fitted.top() + rect.y * fitted.height(),
                  rect.width * fitted.width(), rect.height * fitted.height())
        .normalized();
}

} // namespace vistrel::PropDrop
