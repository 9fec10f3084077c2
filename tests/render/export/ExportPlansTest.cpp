#include "Render/export/GIFPlan.h"
#include "Render/export/VideoPlan.h"

#include "tests/render/export/ExportPlanTestSupport.h"

#include <gtest/gtest.h>

using namespace vistrel;
using exporttesting::projectWithAspect;

namespace {

using C = ExportSettings::Codec;
using F = ExportSettings::Format;

const QString kTimes = QStringLiteral("\u00D7");

ExportSettings videoSettings(int height, C codec) {
    return {F::mp4, codec, height, 60};
}

ExportSettings gifSettings(int height, int gifWidth, int gifFrameRate) {
    return {F::gif, C::h264, height, 30, gifWidth, gifFrameRate};
}

} // namespace

TEST(VideoPlan, SizesCodecsAndNotes) {
    const QString h264Note = " is larger than H.264 allows, so HEVC is used.";
    const struct {
        const char* what;
        AspectRatio aspect;
        std::int64_t pixelWidth, pixelHeight;
        ExportSettings settings;
        Exporter::VideoPlan expected;
    } cases[] = {
        {"4K within H.264",
         AspectRatio::r16x9,
         3840,
         2160,
         videoSettings(2160, C::h264),
         {{3840, 2160}, C::h264, {}, false}},
        {"too small a height",
         AspectRatio::r16x9,
         1920,
         1080,
         videoSettings(100, C::h264),
         {{256, 144}, C::h264, {}, false}},
        {"too large a height",
         AspectRatio::r16x9,
         3840,
         2160,
         videoSettings(4320, C::h264),
         {{3840, 2160}, C::h264, {}, false}},
        {"2:1 needs HEVC",
         AspectRatio::source,
         4320,
         2160,
         videoSettings(2160, C::h264),
         {{4320, 2160}, C::hevc, {"4320" + kTimes + "2160" + h264Note}, false}},
        {"2:1 in HEVC",
         AspectRatio::source,
         4320,
         2160,
         videoSettings(2160, C::hevc),
         {{4320, 2160}, C::hevc, {}, false}},
        {"5:1 past both limits",
         AspectRatio::source,
         10800,
         2160,
         videoSettings(2160, C::h264),
         {{8190, 1636},
          C::hevc,
          {"10800" + kTimes + "2160" + h264Note,
           "10800" + kTimes + "2160" + " is larger than the encoder allows, so the video is 8190" + kTimes +
               "1636."},
          false}},
    };
    for (const auto& c : cases) {
        const Project project = projectWithAspect(c.aspect, c.pixelWidth, c.pixelHeight);
        EXPECT_EQ(Exporter::planVideo(project, c.settings), c.expected) << c.what;
    }
}

TEST(VideoPlan, ReducedSizesStayWithinTheEncoderLimits) {
    for (std::int64_t width = 1000; width <= 20000; width += 700) {
        const Project project = projectWithAspect(AspectRatio::source, width, 1000);
        const QSizeF size = Exporter::planVideo(project, videoSettings(2160, C::hevc)).size;
        EXPECT_LE(std::max(size.width(), size.height()), 8192) << width;
        EXPECT_LE(size.width() * size.height(), 8192.0 * 4320) << width;
    }
}

TEST(VideoPlan, UpscaledWhenLargerThanTheCropBothWays) {
    const struct {
        std::int64_t pixelWidth, pixelHeight;
        bool upscaled;
    } cases[] = {{1800, 1000, true}, {1920, 1080, false}, {1800, 1080, false}, {0, 0, false}};
    for (const auto& c : cases) {
        const Project project = projectWithAspect(AspectRatio::r16x9, c.pixelWidth, c.pixelHeight);
        EXPECT_EQ(Exporter::planVideo(project, videoSettings(1080, C::h264)).upscaled, c.upscaled)
            << c.pixelWidth << "x" << c.pixelHeight;
    }
}

TEST(VideoPlan, FrameRateWithinOneAndOneHundredTwenty) {
    const struct {
        int requested, expected;
    } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {2, 2}, {60, 60}, {120, 120}, {240, 120}};
    for (const auto& c : cases)
        EXPECT_EQ(Exporter::videoFrameRate({F::mp4, C::h264, 1080, c.requested}), c.expected) << c.requested;
}

TEST(GIFPlan, SizesFrameRatesAndNotes) {
    const QString lowered = "The GIF frame rate was lowered to 37 fps to stay under 1500 frames.";
    const QString reduced = "The GIF was reduced to 688 px wide to keep its memory use in check.";
    const struct {
        const char* what;
        AspectRatio aspect;
        ExportSettings settings;
        double duration;
        QSizeF size;
        int frameRate;
        std::vector<QString> notes;
    } cases[] = {
        {"as asked", AspectRatio::r16x9, gifSettings(1080, 640, 15), 12, {640, 360}, 15, {}},
        {"over the frame budget",
         AspectRatio::r16x9,
         gifSettings(1080, 640, 50),
         40,
         {640, 360},
         37,
         {lowered}},
        {"at the frame budget, over the memory budget",
         AspectRatio::r16x9,
         gifSettings(1080, 1920, 50),
         30,
         {688, 386},
         50,
         {reduced}},
        {"too narrow a request", AspectRatio::r16x9, gifSettings(1080, 20, 15), 5, {64, 36}, 15, {}},
        {"wider than the frame", AspectRatio::r16x9, gifSettings(720, 4000, 15), 5, {1280, 720}, 15, {}},
        {"portrait", AspectRatio::r9x16, gifSettings(1080, 640, 15), 5, {640, 1138}, 15, {}},
        {"frame rate 0", AspectRatio::r16x9, gifSettings(1080, 640, 0), 5, {640, 360}, 1, {}},
        {"frame rate 240", AspectRatio::r16x9, gifSettings(1080, 640, 240), 5, {640, 360}, 50, {}},
        {"empty edit", AspectRatio::r16x9, gifSettings(1080, 640, 15), 0, {640, 360}, 15, {}},
    };
    for (const auto& c : cases) {
        const Exporter::GIFPlan plan = Exporter::planGIF(projectWithAspect(c.aspect), c.settings, c.duration);
        EXPECT_EQ(plan.size, c.size) << c.what;
        EXPECT_EQ(plan.frameRate, c.frameRate) << c.what;
        EXPECT_EQ(plan.notes, c.notes) << c.what;
        EXPECT_FALSE(plan.error) << c.what;
    }
}

TEST(GIFPlan, TooLongOnlyPastHalfASecondOverTheLimit) {
    const Project project = projectWithAspect(AspectRatio::r16x9);
    for (const double seconds : {60.4, 60.5})
        EXPECT_FALSE(Exporter::planGIF(project, gifSettings(720, 640, 15), seconds).error) << seconds;

    const Exporter::GIFPlan tooLong = Exporter::planGIF(project, gifSettings(720, 640, 15), 61);
    EXPECT_EQ(tooLong.error, ExportError::gifTooLong(61, 60));
    EXPECT_EQ(tooLong.size, QSizeF(640, 360)); // the plan is complete all the same
    EXPECT_EQ(tooLong.frameRate, 15);
}

TEST(GIFPlan, DefaultsToTheEditsLength) {
    const Project project = projectWithAspect(AspectRatio::r16x9, 1920, 1080, 40);
    EXPECT_EQ(Exporter::planGIF(project, gifSettings(1080, 640, 50)).frameRate, 37);
}
