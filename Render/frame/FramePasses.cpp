// The passes drawn on the screen layer and over the finished frame whose art lives elsewhere:
// props and the overlays (captions, key overlay, brand logo and cards). Each draws with the
// painter in canvas image coordinates, so the same pass serves the flat and the tilted screen
// layer.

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

void FrameRenderer::renderOverlays(QImage&, double, double) const {
    // Captions, the key overlay, the brand logo and cards are not drawn yet.
}

} // namespace vistrel
