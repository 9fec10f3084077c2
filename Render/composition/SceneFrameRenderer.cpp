#include "Render/composition/SceneFrameRenderer.h"

#include "Render/frame/FrameLikeness.h"

namespace vistrel {

SceneFrameRenderer::SceneFrameRenderer(const RenderSceneInputs& scene, QSize canvas)
    : renderer_(RenderScene::make(scene.project, scene.packageDir, scene.log, {.hasCamera = scene.hasCamera}),
                canvas) {}

QImage SceneFrameRenderer::render(const QImage& screen, const QImage* camera, double outputSeconds) const {
    return renderer_.renderFrame(screen, camera ? std::optional<QImage>(*camera) : std::nullopt, outputSeconds);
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
