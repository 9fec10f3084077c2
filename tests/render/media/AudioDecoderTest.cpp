#include "Render/media/AudioDecoder.h"

#include "render/support/MediaFixtures.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

MediaTime at(double s) {
    return *MediaTime::fromSeconds(s);
}
constexpr std::int64_t kRate = AudioDecoder::kSampleRate;

} // namespace

TEST(AudioDecoder, ResamplesTo48kHzAndIsSilentOutsideTheTrack) {
    SKIP_WITHOUT_FFMPEG();
    // A 4 s tone placed at 3 s of its file, recorded at 44.1 kHz mono.
    AudioDecoder decoder(tone("tone-late.mov", 4, 3), -1, 2);
    EXPECT_EQ(decoder.channels(), 2);
    const std::vector<float> before = decoder.read(at(0), 3 * kRate - 480);
    EXPECT_EQ(before.size(), std::size_t(3 * kRate - 480) * 2);
    EXPECT_EQ(rms(before), 0.0);
    const std::vector<float> inside = decoder.read(at(4), kRate);
    // lavfi's sine has amplitude 1/8: RMS 0.125 / sqrt(2).
    EXPECT_NEAR(rms(inside), 0.125 / std::sqrt(2.0), 0.005);
    // Both channels carry the mono source.
    EXPECT_FLOAT_EQ(inside[1000], inside[1001]);
    EXPECT_EQ(rms(decoder.read(at(7.1), kRate)), 0.0);
}

TEST(AudioDecoder, SequentialReadsJoinUpAndGoingBackReadsTheSameSamples) {
    SKIP_WITHOUT_FFMPEG();
    const QString path = tone("tone-2s.mov", 2);
    AudioDecoder whole(path, -1, 1);
    const std::vector<float> once = whole.read(at(0.5), kRate / 2);

    AudioDecoder pieces(path, -1, 1);
    std::vector<float> joined;
    for (int chunk = 0; chunk < 6; ++chunk) {
        // Chunks of 4000 frames: 500 ticks each, from 0.5 s on.
        const std::vector<float> part = pieces.read(at(0.5 + chunk / 12.0), 4000);
        joined.insert(joined.end(), part.begin(), part.end());
    }
    ASSERT_EQ(joined.size(), once.size());
    for (std::size_t i = 0; i < once.size(); i += 97)
        ASSERT_FLOAT_EQ(joined[i], once[i]) << i;

    const std::vector<float> again = pieces.read(at(0.5), kRate / 2);
    for (std::size_t i = 0; i < once.size(); i += 97)
        ASSERT_NEAR(again[i], once[i], 0.01) << i;
}

TEST(AudioDecoder, AACStartsWithItsFirstRealSample) {
    SKIP_WITHOUT_FFMPEG();
    // The encoder's priming samples lie before the track's start: read from the start, a tone
    // sounds at once, so a looped file joins up without a gap.
    const struct {
        const char* name;
        int rate;
    } cases[] = {{"tone-48k.m4a", 48'000}, {"tone-44k.m4a", 44'100}, {"tone-32k.mp4", 32'000}};
    for (const auto& c : cases) {
        const QString path = QDir(fixtureFolder()).filePath(QLatin1String(c.name));
        ASSERT_TRUE(QFileInfo::exists(path) ||
                    runFfmpeg({"-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:duration=2:sample_rate=%1").arg(c.rate),
                               "-c:a", "aac", "-b:a", "128k", path}))
            << c.name;
        AudioDecoder decoder(path, -1, 1);
        const std::vector<float> start = decoder.read(at(0), kRate / 10);
        const auto firstSound = std::find_if(start.begin(), start.end(), [](float s) { return std::abs(s) > 0.01f; });
        EXPECT_LT(firstSound - start.begin(), 12) << c.name;
        EXPECT_NEAR(rms(decoder.read(at(1), kRate / 2)), 0.125 / std::sqrt(2.0), 0.01) << c.name;
    }
}
