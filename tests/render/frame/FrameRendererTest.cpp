#include "FrameTestSupport.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace testing;

TEST(FrameRenderer, Smoke) {
    Project project = fixtureProject();
    project.media.camera = QStringLiteral("camera.mov");
    project.timeline.zooms.push_back(ZoomSegment({2, 6}, 2, ZoomSegment::Focus::fixed({0.3, 0.3}), ZoomSegment::Source::manual));
    project.timeline.masks.push_back(PrivacyMask({0, 10}, {0.6, 0.6, 0.2, 0.2}, PrivacyMask::Style::solid));
    const auto scene = sceneOf(project);
    const FrameRenderer renderer(scene, {1920, 1080});
    const QImage screen = gridRecording();
    const QImage camera = splitCameraPicture();
    renderer.renderFrame(screen, camera, 0.5).save(renderedFramesDir() + "/smoke-flat.png");
    renderer.renderFrame(screen, camera, 4).save(renderedFramesDir() + "/smoke-zoom.png");
    project.updateLook([](Look& look) {
        look.angles.angle = ZoomAngle(AnglePosition::right, 1);
        look.angles.scope = AngleScope::wholeVideo;
    });
    FrameRenderer(sceneOf(project), {1920, 1080}).renderFrame(screen, camera, 0.5).save(renderedFramesDir() + "/smoke-tilt.png");
    FrameRenderer(sceneOf(project), {1920, 1080}).renderFrame(screen, camera, 4).save(renderedFramesDir() + "/smoke-tilt-zoom.png");
}

} // namespace
} // namespace vistrel
