#include "Render/audio/VoiceEnhancer.h"

#include "Render/media/AudioDecoder.h"
#include "Render/media/MediaError.h"
#include "Render/media/MediaInfo.h"
#include "VistrelCore/support/CancellationError.h"

#include "render/support/MediaFixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

// A quiet voice-like tone over a loud 30 Hz rumble.
QString rumblingTone() {
    const QString path = QDir(fixtureFolder()).filePath(QStringLiteral("rumbling-tone.wav"));
    if (QFile::exists(path)) return path;
    return runFfmpeg({"-f", "lavfi", "-i", "aevalsrc=0.05*sin(2*PI*440*t)+0.3*sin(2*PI*30*t):s=48000:d=3", path})
               ? path
               : QString();
}

double bandLevel(const std::vector<float>& mono, double hz) {
    // The strength of one frequency (a single bin of the Fourier sum).
    double re = 0, im = 0;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const double phase = 2 * M_PI * hz * double(i) / AudioDecoder::kSampleRate;
        re += mono[i] * std::cos(phase);
        im += mono[i] * std::sin(phase);
    }
    return std::hypot(re, im) / double(mono.size());
}

} // namespace

TEST(VoiceEnhancerTest, FiltersTheRumbleAndLevelsTheVoice) {
    SKIP_WITHOUT_FFMPEG();
    const QString input = rumblingTone();
    ASSERT_FALSE(input.isEmpty());
    QTemporaryDir folder;
    const QString output = QDir(folder.path()).filePath(QStringLiteral("mic-enhanced.m4a"));
    double last = 0;
    VoiceEnhancer::enhance(input, output, [&](double fraction) {
        EXPECT_GE(fraction, last);
        last = fraction;
    });
    EXPECT_EQ(last, 1);
    const std::vector<MediaInfo::Track> tracks = MediaInfo::probe(output).tracksOf(MediaKind::audio);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_NEAR(tracks[0].timeRange.duration.seconds(), 3, 0.1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"mic-enhanced.m4a"});

    AudioDecoder before(input, -1, 1);
    AudioDecoder after(output, -1, 1);
    const MediaTime from = *MediaTime::fromSeconds(1);
    const std::vector<float> original = before.read(from, 48000);
    const std::vector<float> enhanced = after.read(from, 48000);
    // The rumble falls against the voice by more than the high-pass filter's 14 dB; the voice
    // comes up to speaking loudness.
    const double rumbleBefore = bandLevel(original, 30) / bandLevel(original, 440);
    const double rumbleAfter = bandLevel(enhanced, 30) / bandLevel(enhanced, 440);
    EXPECT_LT(rumbleAfter, rumbleBefore / 5);
    EXPECT_GT(bandLevel(enhanced, 440), 2 * bandLevel(original, 440));
}

TEST(VoiceEnhancerTest, AFailedOrStoppedRunLeavesTheEarlierFile) {
    SKIP_WITHOUT_FFMPEG();
    QTemporaryDir folder;
    const QString output = QDir(folder.path()).filePath(QStringLiteral("mic-enhanced.m4a"));
    QFile earlier(output);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();

    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(VoiceEnhancer::enhance(rumblingTone(), output, {}, stop.get_token()), CancellationError);
    EXPECT_THROW(VoiceEnhancer::enhance(countingVideo("screen-4s.mov", 4), output, {}), MediaError);
    QFile kept(output);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "earlier");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}
