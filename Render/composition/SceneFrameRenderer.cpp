#include "Render/composition/SceneFrameRenderer.h"

#include "Render/frame/FrameLikeness.h"

namespace vistrel {

SceneFrameRenderer::SceneFrameRenderer(const RenderSceneInputs& scene, QSize canvas)
    : renderer_(RenderScene::make(scene.project, scene.packageDir, scene.log, {.hasCamera = scene.hasCamera}),
                canvas) {}

QImage SceneFrameRenderer::render(const QImage& screen, const CameraPicture* camera, double outputSeconds) const {
    return renderer_.renderFrame(screen, camera ? std::optional<CameraPicture>(*camera) : std::nullopt, outputSeconds);
}

bool SceneFrameRenderer::renderPlanar(const PlanarSource& screen, double outputSeconds, const PlanarPicture& out) const {
    return renderer_.renderPlanar(screen, outputSeconds, out);
}

bool SceneFrameRenderer::needsPersonMasks() const {
    // Look segments change the background, padding, device frame and camera shape only, so the
    // project's own look says whether any frame has a background effect.
    const RenderScene& scene = renderer_.scene();
    const CameraStyle& camera = scene.project().look().camera;
    return scene.hasCamera() && camera.visible && camera.backgroundEffect != CameraStyle::BackgroundEffect::none;
}

int SceneFrameRenderer::screenReduction(QSize screen, double outputSeconds) const {
    return renderer_.screenReduction(screen, outputSeconds);
}

bool SceneFrameRenderer::drawsAlike(double outputSeconds, double otherOutputSeconds) const {
    const auto description = renderer_.description(outputSeconds);
    const auto other = renderer_.description(otherOutputSeconds);
    return description && other && drawsAlikeToTheEye(*description, *other, renderer_.canvas());
}

std::shared_ptr<const OutputFrameRenderer> makeSceneFrameRenderer(const RenderSceneInputs& scene, QSize canvas) {
    return std::make_shared<SceneFrameRenderer>(scene, canvas);
}

} // namespace vistrel
