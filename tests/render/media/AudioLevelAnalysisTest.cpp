#include "Render/media/AudioLevelAnalysis.h"

#include "render/support/MediaFixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

// A 440 Hz tone whose samples peak at `amplitude` of full scale, as 16-bit PCM.
QString scaledTone(const QString& name, double seconds, double amplitude) {
    const QString path = QDir(fixtureFolder()).filePath(name);
    // The sine source peaks at 1/8 of full scale.
    runFfmpeg({"-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), "-af",
               QStringLiteral("volume=%1").arg(amplitude * 8), "-c:a", "pcm_s16le", path});
    return path;
}

float loudest(const std::vector<float>& values) { return *std::max_element(values.begin(), values.end()); }

} // namespace

TEST(AudioLevelAnalysis, WaveformLengthFollowsTheDurationWithinItsBounds) {
    struct Case {
        double seconds;
        std::size_t length;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    for (const Case& c : {Case{10, 2000}, Case{7200, 180000}, Case{10800, 200000}, Case{1e300, 200000},
                          Case{infinity, 200000}, Case{-5, 2000}})
        EXPECT_EQ(AudioLevelAnalysis::waveformLength(c.seconds, 2000), c.length) << c.seconds;
}

TEST(AudioLevelAnalysis, AToneFillsEverySliceAndItsLoudestBecomesOne) {
    SKIP_WITHOUT_FFMPEG();
    const std::optional<AudioLevelAnalysis> levels = AudioLevelAnalysis::analyze(tone("levels-tone.mov", 10), 2000);
    ASSERT_TRUE(levels);
    EXPECT_NEAR(levels->duration, 10, 0.05);
    ASSERT_EQ(levels->peaks.size(), 2000u);
    ASSERT_EQ(levels->waveform.size(), 2000u);
    EXPECT_FLOAT_EQ(loudest(levels->peaks), 1.0f);
    // A steady tone: every slice away from the ends is about as loud as the loudest.
    for (std::size_t i = 10; i < 1990; ++i) ASSERT_GT(levels->peaks[i], 0.9f) << i;
    for (std::size_t i = 10; i < 1990; ++i) ASSERT_GT(levels->waveform[i], 0.9f) << i;
}

TEST(AudioLevelAnalysis, QuietAudioIsNotBlownUpToFullScale) {
    SKIP_WITHOUT_FFMPEG();
    struct Case {
        const char* name;
        double amplitude;
        float expectedLoudest;
    };
    for (const Case& c : {Case{"levels-silent.wav", 0, 0.0f}, Case{"levels-quiet.wav", 0.02, 0.4f}}) {
        const std::optional<AudioLevelAnalysis> levels = AudioLevelAnalysis::analyze(scaledTone(c.name, 3, c.amplitude), 2000);
        ASSERT_TRUE(levels) << c.name;
        EXPECT_NEAR(loudest(levels->peaks), c.expectedLoudest, 0.02) << c.name;
        EXPECT_NEAR(loudest(levels->waveform), c.expectedLoudest, 0.02) << c.name;
    }
}

TEST(AudioLevelAnalysis, GivesNothingForFilesWithoutUsableAudio) {
    SKIP_WITHOUT_FFMPEG();
    const QString damaged = QDir(fixtureFolder()).filePath("levels-damaged.wav");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF\x10\x00\x00\x00WAVEjunkjunkjunkjunk", 24);
    file.close();
    for (const QString& path : {countingVideo("levels-silent-video.mp4", 1), damaged,
                                QDir(fixtureFolder()).filePath("levels-missing.wav")})
        EXPECT_FALSE(AudioLevelAnalysis::analyze(path, 2000)) << path.toStdString();
}

TEST(AudioLevelAnalysis, AStoppedAnalysisGivesNothing) {
    SKIP_WITHOUT_FFMPEG();
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(AudioLevelAnalysis::analyze(tone("levels-tone.mov", 10), 2000, stop.get_token()));
}
