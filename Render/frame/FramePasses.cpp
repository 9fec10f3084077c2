// The passes drawn on the screen layer whose art lives elsewhere: the device frame, annotations
// and props, click effects and the cursor. Each draws with the painter in canvas image
// coordinates, so the same pass serves the flat and the tilted screen layer.

#include "Render/frame/FrameRenderer.h"

namespace vistrel {

void FrameRenderer::drawDeviceFrame(QPainter&, const LookFrame&) const {
    // The laptop and browser frames are not drawn yet; the screen keeps its place inside them.
}

void FrameRenderer::drawAnnotations(QPainter&, const ScreenLayer&) const {
    // Annotations and props are not drawn yet.
}

void FrameRenderer::drawClickEffects(QPainter&, const ScreenLayer&) const {
    // Click effects are not drawn yet.
}

void FrameRenderer::drawCursor(QPainter&, const ScreenLayer&) const {
    // The cursor is not drawn yet.
}

} // namespace vistrel
