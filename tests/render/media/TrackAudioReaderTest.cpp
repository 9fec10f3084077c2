#include "Render/media/TrackAudioReader.h"
#include "Render/media/MediaInfo.h"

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

TEST(TrackAudioReader, EmptyTimeIsSilentAndRetimedMediaKeepsItsLevel) {
    SKIP_WITHOUT_FFMPEG();
    const MediaTrackRef source{tone("reader-tone.mov", 4), 0};
    CompositionTrack track(3, MediaKind::audio);
    track.insertEmptyTimeRange({at(0), at(1)});
    track.insertTimeRange({at(0), at(2)}, source, at(1));
    track.insertTimeRange({at(2), at(2)}, source, at(3));
    track.scaleTimeRange({at(3), at(2)}, at(1)); // the last two seconds at double speed

    TrackAudioReader reader(track, 1);
    const double level = 0.125 / std::sqrt(2.0);
    EXPECT_EQ(rms(reader.read(at(0), kRate - 8)), 0.0);
    EXPECT_NEAR(rms(reader.read(at(1.1), kRate / 2)), level, 0.005);
    // Straddling the retimed seam: sound on both sides, no gap.
    const std::vector<float> seam = reader.read(at(2.9), kRate / 5);
    EXPECT_NEAR(rms({seam.begin(), seam.begin() + kRate / 10}), level, 0.01);
    EXPECT_NEAR(rms({seam.begin() + kRate / 10, seam.end()}), level, 0.01);
    EXPECT_EQ(rms(reader.read(at(4), kRate)), 0.0);
}
