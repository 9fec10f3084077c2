#include "Render/frame/FrameLikeness.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

// A 1920 x 1080 canvas: a normalised unit spans 1920 pixels at scale 1.
constexpr double kPixel = 1.0 / 1920;

FrameDescription zoomedPointer() {
    FrameDescription frame;
    frame.camera = {2, {0.4, 0.5}};
    frame.cameraBefore = frame.camera;
    frame.cursor.opacity = 1;
    frame.cursor.position = NPoint{0.41, 0.52};
    frame.cursor.before = frame.cursor.position;
    return frame;
}

} // namespace

// The camera's and the pointer's creep within a fraction of a pixel of the canvas draws alike;
// a move that shows, or any other change, does not.
TEST(FrameLikeness, OnlyTheCreepOfTheCameraAndThePointerWithinAFractionOfAPixelDrawsAlike) {
    const FrameDescription base = zoomedPointer();
    struct Case {
        const char* name;
        void (*change)(FrameDescription&);
        bool alike;
    };
    const Case cases[] = {
        {"nothing", [](FrameDescription&) {}, true},
        {"the camera creeps a hundredth of a pixel", [](FrameDescription& f) { f.camera.center.x += 0.005 * kPixel; }, true},
        {"the camera moves a tenth of a pixel", [](FrameDescription& f) { f.camera.center.x += 0.05 * kPixel; }, false},
        {"the zoom creeps", [](FrameDescription& f) { f.camera.scale += 1e-6; }, true},
        {"the zoom moves", [](FrameDescription& f) { f.camera.scale += 1e-3; }, false},
        {"the blur looks back to another camera", [](FrameDescription& f) { f.cameraBefore.center.y += 0.05 * kPixel; }, false},
        {"the pointer creeps a tenth of a pixel", [](FrameDescription& f) { f.cursor.position->y += 0.05 * kPixel; }, true},
        {"the pointer moves a pixel", [](FrameDescription& f) { f.cursor.position->y += 0.5 * kPixel; }, false},
        {"the smear looks back a pixel", [](FrameDescription& f) { f.cursor.before->x += 0.5 * kPixel; }, false},
        {"the pointer hides", [](FrameDescription& f) { f.cursor.position.reset(); }, false},
        {"the pointer presses", [](FrameDescription& f) { f.cursor.press = 0.9; }, false},
        {"a caption shows", [](FrameDescription& f) { f.caption = CaptionArtwork::Request{}; }, false},
        {"the logo fades", [](FrameDescription& f) { f.logoAlpha = 0.5; }, false},
    };
    for (const Case& c : cases) {
        FrameDescription changed = base;
        c.change(changed);
        EXPECT_EQ(drawsAlikeToTheEye(base, changed, {1920, 1080}), c.alike) << c.name;
        EXPECT_EQ(drawsAlikeToTheEye(changed, base, {1920, 1080}), c.alike) << c.name << ", the other way";
    }
}
