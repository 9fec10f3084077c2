#pragma once

#include "Render/composition/OutputFrameRenderer.h"

namespace vistrel {

// The plainest output frame: the screen frame fitted into the canvas (aspect kept, centred on
// black) with the camera frame, when there is one, in the lower right quarter.
class ScaledScreenRenderer : public OutputFrameRenderer {
public:
    explicit ScaledScreenRenderer(QSize canvas) : canvas_(canvas) {}
    QImage render(const QImage& screen, const QImage* camera, double outputSeconds) const override;

private:
    QSize canvas_;
};

} // namespace vistrel
