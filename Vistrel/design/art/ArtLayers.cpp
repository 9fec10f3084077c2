#include "Vistrel/design/art/ArtLayers.h"

#include <QPainter>

namespace vistrel {

QImage paintedLayer(QSize size, qreal pixelRatio, const std::function<void(QPainter&)>& paint) {
    QImage image((QSizeF(size) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    return image;
}

bool layerFits(const QImage& layer, QSize size, qreal pixelRatio) {
    return !layer.isNull() && layer.devicePixelRatio() == pixelRatio && layer.size() == (QSizeF(size) * pixelRatio).toSize();
}

void IdleRingLayers::paint(QPainter& painter, QSize size, qreal pixelRatio, const QRectF& square, double t, bool hover,
                           const ResolvedTheme& theme) {
    using Part = ReactorArt::IdleRingPart;
    if (!layerFits(still_.front(), size, pixelRatio))
        for (const Part part : {Part::halo, Part::outline, Part::ticks})
            still_[std::size_t(part)] = paintedLayer(size, pixelRatio, [&](QPainter& layer) {
                ReactorArt::paintIdleRingsStill(layer, square, part, theme);
            });
    const ReactorArt::IdleRingStrengths strengths = ReactorArt::idleRingStrengths(t, hover, theme);
    const double opacity = painter.opacity();
    const auto lay = [&](Part part, double strength) {
        painter.setOpacity(opacity * strength);
        painter.drawImage(QPointF(0, 0), still_[std::size_t(part)]);
    };
    lay(Part::halo, strengths.halo);
    lay(Part::outline, 1);
    lay(Part::ticks, strengths.ticks);
    painter.setOpacity(opacity);
    ReactorArt::paintIdleRingsMoving(painter, square, t, hover, theme);
}

} // namespace vistrel
