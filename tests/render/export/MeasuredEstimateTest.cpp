// Estimates measured from a few encoded spans of the project's frames: which spans, how their
// weight scales to the whole edit, and how close that comes to the export itself.

#include "Render/export/MeasuredEstimate.h"

#include "Render/export/Exporter.h"
#include "Render/export/ExportError.h"
#include "VistrelCore/support/CancellationError.h"

#include "render/support/MediaFixtures.h"
#include "render/support/PackageFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

using Exporter::ExportSpan;
using Exporter::SpanSample;

TEST(MeasuredEstimate, SpansCoverAShortEditWholeAndSampleALongOneAtItsStartAndThirds) {
    const struct {
        std::int64_t frames;
        int fps;
        std::vector<ExportSpan> spans;
    } cases[] = {
        {0, 30, {}},
        {100, 0, {}},
        {1, 30, {{0, 1}}},
        {240, 30, {{0, 240}}},                               // four spans long: the whole edit
        {241, 30, {{0, 60}, {60, 60}, {130, 60}}},           // the first third's span starts after the first
        {1710, 30, {{0, 60}, {540, 60}, {1110, 60}}},        // a 57 s take
        {3420, 60, {{0, 120}, {1080, 120}, {2220, 120}}},
        {121, 15, {{0, 30}, {30, 30}, {65, 30}}},
    };
    for (const auto& c : cases) {
        const std::vector<ExportSpan> spans = Exporter::estimateSpans(c.frames, c.fps);
        EXPECT_EQ(spans.size(), c.spans.size()) << c.frames << " frames at " << c.fps;
        for (std::size_t i = 0; i < std::min(spans.size(), c.spans.size()); ++i) {
            EXPECT_EQ(spans[i].firstFrame, c.spans[i].firstFrame) << c.frames << " frames, span " << i;
            EXPECT_EQ(spans[i].frameCount, c.spans[i].frameCount) << c.frames << " frames, span " << i;
            EXPECT_LE(spans[i].firstFrame + spans[i].frameCount, c.frames);
        }
    }
}

TEST(MeasuredEstimate, TheFirstSampleCountsAsItselfAndTheOthersGiveTheRateOfTheRest) {
    const struct {
        const char* name;
        std::vector<SpanSample> samples;
        std::int64_t frames;
        std::int64_t upperBound;
        ExportEstimate expected;
    } cases[] = {
        {"one sample of the whole edit is the answer", {{90, 123'456, 2.5}}, 90, 1'000'000, {123'456, 2.5}},
        // A still screen: the start's full picture once, then the small changes of the rest.
        {"start, then the rest's rate",
         {{60, 200'000, 1.0}, {60, 6'000, 0.5}, {60, 6'000, 0.5}},
         1710,
         100'000'000,
         {200'000 + 1650 * 100, 1.0 + 1650 * (1.0 / 120)}},
        {"held to the table", {{60, 200'000, 1.0}, {60, 60'000, 0.5}}, 6000, 1'000'000, {1'000'000, 1.0 + 5940 / 120.0}},
        {"one short sample stands for a longer edit", {{10, 1000, 1.0}}, 30, 1'000'000, {3000, 3.0}},
        {"no samples", {}, 100, 1000, {}},
        {"no frames", {{10, 1000, 1.0}}, 0, 1000, {}},
    };
    for (const auto& c : cases) {
        const ExportEstimate estimate = Exporter::scaleSamples(c.samples, c.frames, c.upperBound);
        EXPECT_EQ(estimate.bytes, c.expected.bytes) << c.name;
        EXPECT_NEAR(estimate.seconds, c.expected.seconds, 1e-9) << c.name;
    }
}

class MeasuredExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_FFMPEG();
        ASSERT_TRUE(fixture.add(countingVideo("screen-12s.mov", 12), "screen.mov"));
        ASSERT_TRUE(fixture.add(tone("mic-12s.mov", 12), "mic.mov"));
        fixture.project.media.microphone = QStringLiteral("mic.mov");
        fixture.project.capture.frameRate = 30;
    }

    std::int64_t exported(const ExportSettings& settings) {
        const QString path = QDir(output.path()).filePath(QStringLiteral("whole.") + fileExtension(settings.format));
        ExportProgress progress;
        Exporter::exportProject(fixture.project, fixture.package, settings, path, progress);
        return QFileInfo(path).size();
    }

    PackageFixture fixture;
    QTemporaryDir output;
};

TEST_F(MeasuredExportTest, AShortEditIsMeasuredWholeAndALongOneComesClose) {
    ExportSettings gif(ExportSettings::Format::gif, ExportSettings::Codec::h264, 144, 30);
    gif.gifWidth = 160;
    gif.gifFrameRate = 10;
    const struct {
        const char* name;
        double seconds;
        ExportSettings settings;
        double tolerance; // of the measured size over the exported one
    } cases[] = {
        {"a whole short movie", 4, ExportSettings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 144, 30), 0.01},
        {"a whole short GIF", 4, gif, 0.01},
        {"a sampled movie", 12, ExportSettings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 144, 30), 0.5},
        {"a sampled HEVC movie", 12, ExportSettings(ExportSettings::Format::mov, ExportSettings::Codec::hevc, 144, 30), 0.5},
        {"a sampled GIF", 12, gif, 0.5},
    };
    for (const auto& c : cases) {
        fixture.project.sourceDuration = c.seconds;
        const ExportEstimate measured = Exporter::measureEstimate(fixture.project, fixture.package, c.settings);
        const double bytes = double(exported(c.settings));
        ASSERT_GT(bytes, 0) << c.name;
        EXPECT_GT(measured.bytes, bytes / (1 + c.tolerance)) << c.name;
        EXPECT_LT(measured.bytes, bytes * (1 + c.tolerance)) << c.name;
        EXPECT_GT(measured.seconds, 0) << c.name;
    }
}

TEST_F(MeasuredExportTest, NothingToMeasureAndAStopEndTheMeasurement) {
    const ExportSettings settings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 144, 30);
    fixture.project.sourceDuration = 0;
    EXPECT_THROW(Exporter::measureEstimate(fixture.project, fixture.package, settings), ExportError);
    fixture.project.sourceDuration = 12;
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(Exporter::measureEstimate(fixture.project, fixture.package, settings, stop.get_token()),
                 CancellationError);
}

} // namespace
