#include "Render/media/AudioDecoder.h"

#include "render/support/MediaFixtures.h"

#include <gtest/gtest.h>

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
