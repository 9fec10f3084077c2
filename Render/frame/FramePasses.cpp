// The passes drawn on the screen layer and over the finished frame whose art lives elsewhere:
// props and the overlays (captions, key overlay, brand logo and cards). Each draws with the
// painter in canvas image coordinates, so the same pass serves the flat and the tilted screen
// layer.

#include "Render/frame/FrameRenderer.h"

namespace vistrel {

void FrameRenderer::drawProp(QPainter&, const Annotation&, const ScreenLayer&) const {
    // Props are not drawn yet.
}

void FrameRenderer::renderOverlays(QImage&, double, double) const {
    // Captions, the key overlay, the brand logo and cards are not drawn yet.
}

} // namespace vistrel
