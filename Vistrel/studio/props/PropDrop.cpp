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

NPoint framePoint(const QPointF& at, const QRectF& area, double aspect) {
    if (area.isEmpty() || !std::isfinite(aspect) || aspect <= 0) return NPoint::center;
    QSizeF frame(area.width(), area.width() / aspect);
    if (frame.height() > area.height()) frame = QSizeF(area.height() * aspect, area.height());
    const QRectF fitted(area.center().x() - frame.width() / 2, area.center().y() - frame.height() / 2, frame.width(),
                        frame.height());
    return NPoint{std::clamp((at.x() - fitted.left()) / fitted.width(), 0.0, 1.0),
                  std::clamp((at.y() - fitted.top()) / fitted.height(), 0.0, 1.0)};
}

} // namespace vistrel::PropDrop
