#include "Render/frame/ArtShadow.h"

#include "Render/frame/ArtBitmap.h"
#include "Render/imageops/DropShadow.h"

#include <array>

namespace vistrel {

void paintWithShadow(QImage& target, const QTransform& transform, const ArtShadow& shadow,
                     const std::function<void(QPainter&)>& draw) {
    QImage layer = ArtBitmap::make(target.size());
    if (layer.isNull()) return;
    // Text on the layer must have the target's resolution to have the same size.
    layer.setDotsPerMeterX(target.dotsPerMeterX());
    layer.setDotsPerMeterY(target.dotsPerMeterY());
    {
        QPainter painter(&layer);
        ArtBitmap::prepare(painter);
        painter.setTransform(transform);
        draw(painter);
    }
    const std::array layers = {imageops::ShadowLayer{
        RGBAColor{shadow.color.redF(), shadow.color.greenF(), shadow.color.blueF(), shadow.color.alphaF()}, 1,
        shadow.blur / 2, shadow.offset}};
    const QImage cast = imageops::dropShadow(layer, layers);
    QPainter painter(&target);
    if (!cast.isNull()) painter.drawImage(0, 0, cast);
    painter.drawImage(0, 0, layer);
}

} // namespace vistrel
