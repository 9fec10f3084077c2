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

TEST(MeasuredEstimate, SpansCoverAShortEditWholeAndSampleEveryPartOfALongOne) {
    const struct {
        std::int64_t frames;
        int fps;
        std::vector<ExportSpan> spans;
    } cases[] = {
        {0, 30, {}},
        {100, 0, {}},
        {1, 30, {{0, 1}}},
        {450, 30, {{0, 450}}}, // 15 s: the whole edit
        {720, 60, {{0, 720}}}, // the 12 s sample at 60 fps
        {451, 30, {{0, 60}, {95, 60}, {225, 60}, {355, 60}}},
        // A 57 s take: the start and the middles of six parts of the rest.
        {1710, 30, {{0, 60}, {167, 60}, {442, 60}, {717, 60}, {992, 60}, {1267, 60}, {1542, 60}}},
    };
    for (const auto& c : cases) {
        const std::vector<ExportSpan> spans = Exporter::estimateSpans(c.frames, c.fps);
        EXPECT_EQ(spans, c.spans) << c.frames << " frames at " << c.fps;
    }
    // A long edit: at most ten spans of a movie after the start, thirty short ones of a GIF, in
    // order, apart and inside the edit.
    const struct {
        std::int64_t frames;
        int fps;
        Exporter::SpanKind kind;
        std::size_t count;
        std::int64_t length;
    } longEdits[] = {{18000, 30, Exporter::SpanKind::movie, 11, 60},
                     {855, 15, Exporter::SpanKind::gif, 22, 8},
                     {9000, 15, Exporter::SpanKind::gif, 31, 8}};
    for (const auto& c : longEdits) {
        const std::vector<ExportSpan> spans = Exporter::estimateSpans(c.frames, c.fps, c.kind);
        ASSERT_EQ(spans.size(), c.count) << c.frames;
        for (std::size_t i = 1; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].frameCount, c.length);
            EXPECT_GE(spans[i].firstFrame, spans[i - 1].firstFrame + spans[i - 1].frameCount);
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
        // The other spans' own start-up is left out where their frames' pace is known.
        {"the pace under way",
         {{60, 200'000, 1.0}, {60, 6'000, 0.9, 0.005}, {60, 6'000, 0.9, 0.005}},
         1710,
         100'000'000,
         {365'000, 1.0 + 1650 * 0.005}},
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
        ASSERT_TRUE(fixture.add(countingVideo("screen-24s.mov", 24), "screen.mov"));
        ASSERT_TRUE(fixture.add(tone("mic-24s.mov", 24), "mic.mov"));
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
        {"a whole short movie", 12, ExportSettings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 144, 30), 0.01},
        {"a whole short GIF", 12, gif, 0.01},
        {"a sampled movie", 24, ExportSettings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 144, 30), 0.5},
        {"a sampled HEVC movie", 24, ExportSettings(ExportSettings::Format::mov, ExportSettings::Codec::hevc, 144, 30), 0.5},
        {"a sampled GIF", 24, gif, 0.5},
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
