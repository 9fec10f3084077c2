#pragma once

#include "Render/composition/OutputFrameRenderer.h"
#include "Render/frame/FrameRenderer.h"

namespace vistrel {

// Output frames drawn with the project's full look: the compositor's frames go through the
// frame renderer of the project's render scene.
class SceneFrameRenderer : public OutputFrameRenderer {
public:
    SceneFrameRenderer(const RenderSceneInputs& scene, QSize canvas);
    QImage render(const QImage& screen, const CameraPicture* camera, double outputSeconds) const override;
    bool renderPlanar(const PlanarSource& screen, double outputSeconds, const PlanarPicture& out) const override;
    bool needsPersonMasks() const override;
    int screenReduction(QSize screen, double outputSeconds) const override;
    bool drawsAlike(double outputSeconds, double otherOutputSeconds) const override;

private:
    FrameRenderer renderer_;
};

// The factory of SceneFrameRenderer: the renderer of every composition whose builder is given
// no other factory.
std::shared_ptr<const OutputFrameRenderer> makeSceneFrameRenderer(const RenderSceneInputs& scene, QSize canvas);

} // namespace vistrel
