#include "Render/export/FrameImages.h"
#include "Render/media/MediaError.h"

#include "render/support/MediaFixtures.h"
#include "render/support/PackageFixture.h"

#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

class FrameImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_FFMPEG();
        ASSERT_TRUE(fixture.add(countingVideo("screen-10s.mov", 10), "screen.mov"));
        fixture.project.timeline.cuts = {Cut({2, 4}, Cut::Reason::manual)}; // 8 s of output
    }
    PackageFixture fixture;
};

} // namespace

TEST_F(FrameImagesTest, TheEditedFrameAtATimeAndHeight) {
    const struct {
        double output;
        int height;
        AspectRatio aspect;
        QSize size;
        FrameMark mark;
    } cases[] = {
        {2.5, 180, AspectRatio::r16x9, {320, 180}, expectedMark(4.5)},
        {1.0, 360, AspectRatio::r16x9, {640, 360}, expectedMark(1.0)},
        {100, 180, AspectRatio::r16x9, {320, 180}, expectedMark(9.95)}, // 0.05 s before the end
        {-3, 180, AspectRatio::r16x9, {320, 180}, expectedMark(0)},
        {1.0, 180, AspectRatio::r1x1, {180, 180}, expectedMark(1.0)},
    };
    for (const auto& c : cases) {
        fixture.project.updateLook([&](Look& look) { look.aspect = c.aspect; });
        const QImage image = Exporter::frameImage(fixture.project, fixture.package, c.height, c.output);
        EXPECT_EQ(image.size(), c.size) << c.output;
        EXPECT_EQ(frameMark(image), c.mark) << c.output;
    }
}

TEST_F(FrameImagesTest, TheFrameIsTheOneTheExportShowsAtThatTime) {
    // At double speed each 30 fps output frame skips a source frame, so a time between two output
    // frames names a source frame the export never shows; the grid frame covering it is drawn.
    fixture.project.timeline.cuts = {};
    fixture.project.timeline.speeds = {SpeedRange({0, 10}, 2)};
    const struct {
        double output;
        double gridSource; // source seconds of the output frame covering `output`
    } cases[] = {{1.02, 2.0}, {0.05, 2.0 / 30}, {1.0, 2.0}, {4.99, 2 * 4.9 + 2.0 / 30}};
    for (const auto& c : cases)
        EXPECT_EQ(frameMark(Exporter::frameImage(fixture.project, fixture.package, 180, c.output)),
                  expectedMark(c.gridSource))
            << c.output;
}

TEST_F(FrameImagesTest, FramesAreDrawnWithTheLook) {
    // Nothing names a renderer: the frame still has the look's padding on its backdrop around the
    // screen, as the exported movie has.
    fixture.project.updateLook([](Look& look) { look.background = Background::solid(RGBAColor{1, 0, 1, 1}); });
    const QImage image = Exporter::frameImage(fixture.project, fixture.package, 360, 1.0);
    ASSERT_EQ(image.size(), QSize(640, 360));
    const QColor corner = image.pixelColor(3, 3);
    EXPECT_GT(corner.red(), 240);
    EXPECT_LT(corner.green(), 15);
    EXPECT_GT(corner.blue(), 240);
    EXPECT_EQ(frameMark(image), expectedMark(1.0));
}

TEST_F(FrameImagesTest, AnEditShorterThanTheEndMarginGivesItsFirstFrame) {
    fixture.project.timeline.cuts = {Cut({0.02, 10}, Cut::Reason::manual)};
    EXPECT_EQ(frameMark(Exporter::frameImage(fixture.project, fixture.package, 180, 1)), expectedMark(0));
}

TEST_F(FrameImagesTest, RawSourceFramesIgnoreTheEditAndFitASquare) {
    const struct {
        double source;
        double maxSide;
        QSize size;
        FrameMark mark;
    } cases[] = {
        {3.5, 0, {320, 180}, expectedMark(3.5)}, // inside the cut: the recording is unedited
        {-1, 0, {320, 180}, expectedMark(0)},
        {50, -1, {320, 180}, expectedMark(9.95)},
        {1.0, 100, {100, 56}, expectedMark(1.0)},
        {1.0, 1000, {320, 180}, expectedMark(1.0)}, // never scaled up
    };
    for (const auto& c : cases) {
        const QImage image =
            Exporter::sourceFrameImage(fixture.package, fixture.project, c.source, c.maxSide);
        EXPECT_EQ(image.size(), c.size) << c.source << " in " << c.maxSide;
        if (c.size.width() >= 320) {
            EXPECT_EQ(frameMark(image), c.mark) << c.source;
        }
    }
    fixture.project.media.screen = QStringLiteral("absent.mov");
    EXPECT_THROW(Exporter::sourceFrameImage(fixture.package, fixture.project, 1, 0), MediaError);
}
