#include "Render/frame/FrameRenderer.h"
#include "Render/sample/SampleFrame.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/recording/SampleProject.h"
#include "VistrelCore/recording/SampleRecording.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vistrel;

namespace {

bool sameBytes(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(a.width()) * 4) != 0)
            return false;
    return true;
}

} // namespace

// Wherever two neighbouring frames of the sample take describe alike, they are drawn alike from
// the same screen picture, and the still stretches of the take do describe alike. The take
// moves the pointer, clicks, types, zooms and speaks; the second look adds the motion blurs,
// the spark and typed-out captions, the third hides the pointer.
TEST(FrameDescription, FramesThatDescribeAlikeAreDrawnAlike) {
    const SampleProject::Contents take = SampleProject::build(RecordingPreset());
    Project blurred = take.project;
    blurred.updateLook([](Look& look) {
        look.motionBlur = true;
        look.cursor.clickEffect = CursorStyle::ClickEffect::spark;
    });
    blurred.captions.style = CaptionSettings::Style::typewriter;
    Project pointerless = take.project;
    pointerless.updateLook([](Look& look) { look.cursor.visible = false; });
    constexpr int kFps = SampleRecording::kFrameRate;
    QImage screen(SampleRecording::kPixelWidth, SampleRecording::kPixelHeight,
                  QImage::Format_ARGB32_Premultiplied);
    // Each look with the least number of neighbours that must describe alike: the pointer rests
    // only a few frames in the take, its smoothed track moving on long after the recorded one.
    const struct {
        const Project* project;
        int alike;
    } looks[] = {{&take.project, 1}, {&blurred, 1}, {&pointerless, 3 * kFps}};
    for (const auto& [project, leastAlike] : looks) {
        // Half the take's size keeps the test quick; the description does not depend on it.
        const FrameRenderer renderer(RenderScene::make(*project, QString(), take.log),
                                     RenderScene::canvasSize(*project, SampleRecording::kPixelHeight / 2));
        int alike = 0;
        int different = 0;
        std::optional<FrameDescription> previous = renderer.description(0);
        for (int frame = 1; frame < SampleRecording::kFrameCount; ++frame) {
            const double before = double(frame - 1) / kFps;
            const double now = double(frame) / kFps;
            const std::optional<FrameDescription> description = renderer.description(now);
            if (previous && description == previous) {
                ++alike;
                drawSampleFrame(before, screen);
                const QImage picture = screen.convertToFormat(QImage::Format_RGB32);
                EXPECT_TRUE(sameBytes(renderer.renderFrame(picture, std::nullopt, before),
                                      renderer.renderFrame(picture, std::nullopt, now)))
                    << "frames " << frame - 1 << " and " << frame;
            } else {
                ++different;
            }
            previous = description;
        }
        EXPECT_GE(alike, leastAlike) << "the held pointer and the still stretches";
        EXPECT_GT(different, kFps) << "the moving pointer, the clicks and the zooms";
    }
}
