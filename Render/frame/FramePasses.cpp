// The props pass: each prop annotation composited onto the screen layer with the painter in
// canvas image coordinates, so the same pass serves the flat and the tilted screen layer.

#include "Render/frame/FrameRenderer.h"
#include "Render/props/PropRenderer.h"

namespace vistrel {

void FrameRenderer::drawProp(QPainter& painter, const Annotation& annotation, const ScreenLayer& layer) const {
    const QPointF corner = canvasPoint({annotation.rect.x, annotation.rect.y}, layer.zoomedScreen);
    const QPointF opposite = canvasPoint(
        {annotation.rect.x + annotation.rect.width, annotation.rect.y + annotation.rect.height}, layer.zoomedScreen);
    const PropRenderer::Placement placement{layer.seconds, QRectF(corner, opposite).normalized(), layer.clip, layer.zoom,
                                            canvas_};
    PropRenderer::composite(painter, annotation, placement);
}

} // namespace vistrel
