#include "Render/playback/Player.h"

#include "Render/composition/CompositionBuilder.h"
#include "Render/composition/Compositor.h"
#include "Render/playback/PacedAudioOutput.h"

#include "render/frame/FrameTestSupport.h"
#include "render/support/MediaFixtures.h"
#include "render/support/PackageFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
#include <thread>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

using Clock = std::chrono::steady_clock;

// A styled four-second project: the counting recording on the default look, zoomed in for a
// second, with a 440 Hz tone as its narration.
struct PlayerFixture {
    PlayerFixture() {
        if (!fixture.add(countingVideo("screen-4s.mov", 4), "screen.mov")) return;
        if (!fixture.add(tone("mic-4s.mov", 4), "mic.mov")) return;
        fixture.project.sourceDuration = 4;
        fixture.project.media.microphone = QStringLiteral("mic.mov");
        fixture.project.timeline.zooms = {ZoomSegment({1, 2.5}, 1.8, ZoomSegment::Focus::fixed({0.3, 0.3}),
                                                      ZoomSegment::Source::manual)};
        built = CompositionBuilder::build(fixture.project, fixture.package, InputLog::empty, 640, 360, 30);
        item = PlayerItem::make(built, fixture.project);
    }

    PackageFixture fixture;
    BuiltComposition built;
    std::shared_ptr<const PlayerItem> item;
};

// The sound device of a machine that stalled: its played position jumps ahead by whatever
// `stall` is given, as if the pictures had been held up that long.
class StallingAudioOutput final : public AudioOutput {
public:
    bool start(int channels) override { return paced_.start(channels); }
    bool write(std::span<const float> interleaved) override { return paced_.write(interleaved); }
    std::int64_t playedFrames() const override {
        const std::int64_t played = paced_.playedFrames();
        return played > 0 ? played + stalled_.load() : 0;
    }
    void stop() override { paced_.stop(); }
    void stall(double seconds) { stalled_ += std::int64_t(seconds * kSampleRate); }

private:
    PacedAudioOutput paced_;
    std::atomic<std::int64_t> stalled_ = 0;
};

// Seeks and waits for the frame to be shown.
bool seekAndWait(Player& player, double seconds) {
    auto done = std::make_shared<std::promise<bool>>();
    std::future<bool> shown = done->get_future();
    player.seek(seconds, 0, [done](bool finished) { done->set_value(finished); });
    return shown.wait_for(std::chrono::seconds(20)) == std::future_status::ready && shown.get();
}

// Waits until the player's clock passed `seconds`: the sound started after the first picture.
// The player's time and how much sound the output has played, read together.
struct SoundClockReading {
    double mediaSeconds = 0;
    std::int64_t playedFrames = 0;
    double soundSeconds() const { return double(playedFrames) / AudioOutput::kSampleRate; }
};

SoundClockReading readSoundClock(Player& player, const AudioOutput& output) {
    return {player.currentTime(), output.playedFrames()};
}

double mediaPerSoundSecond(const SoundClockReading& first, const SoundClockReading& last) {
    const double sound = last.soundSeconds() - first.soundSeconds();
    return sound > 0 ? (last.mediaSeconds - first.mediaSeconds) / sound : 0;
}

bool waitForClock(Player& player, double seconds) {
    const auto started = Clock::now();
    while (player.currentTime() <= seconds) {
        if (Clock::now() - started > std::chrono::seconds(20)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The main frequency of the left channel of interleaved stereo, from its rising zero crossings
// between the first and the last.
double frequency(const std::vector<float>& stereo) {
    std::vector<std::size_t> crossings;
    for (std::size_t i = 2; i + 1 < stereo.size(); i += 2)
        if (stereo[i - 2] < 0 && stereo[i] >= 0) crossings.push_back(i / 2);
    if (crossings.size() < 2) return 0;
    return double(crossings.size() - 1) / (double(crossings.back() - crossings.front()) / AudioOutput::kSampleRate);
}

} // namespace

TEST(PlayerTest, FrameIndexIsTheFrameCoveringTheTime) {
    VideoComposition video;
    video.framesPerSecond = 30;
    const MediaTime duration = MediaTime::fromTicks(6000); // one second, 30 frames
    const struct {
        double seconds;
        std::int64_t index;
    } cases[] = {{-1, 0}, {0, 0}, {1.0 / 30, 1}, {0.033, 0}, {0.5, 15}, {0.999, 29}, {5, 29}, {NAN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(video.frameIndex(duration, c.seconds), c.index) << c.seconds;
}

TEST(PlayerTest, SeekingShowsTheFrameTheExporterDraws) {
    SKIP_WITHOUT_FFMPEG();
    PlayerFixture f;
    ASSERT_TRUE(f.item);
    Player player(std::make_shared<PacedAudioOutput>());
    player.setItem(f.item);
    Compositor exporter(f.built.composition, f.built.videoComposition);
    for (const double seconds : {0.0, 1.51, 2.0, 3.99}) {
        ASSERT_TRUE(seekAndWait(player, seconds)) << seconds;
        const Player::Frame frame = player.currentFrame();
        const std::int64_t index = f.item->video.frameIndex(f.item->duration, seconds);
        const ComposedFrame expected = exporter.renderFrame(f.item->video.frameTime(index));
        EXPECT_EQ(frame.image, expected.image) << seconds;
        EXPECT_DOUBLE_EQ(player.currentTime(), seconds);
        frame.image.save(renderedFramesDir() + QStringLiteral("/player-seek-%1.png").arg(seconds));
    }
    // A seek replaced by a newer one before its frame was drawn reports it was not shown, and
    // the newer one wins.
    std::atomic<int> finished = 0;
    std::atomic<int> replaced = 0;
    for (int i = 0; i < 20; ++i)
        player.seek(i * 0.1, 0.15, [&](bool shown) { ++(shown ? finished : replaced); });
    ASSERT_TRUE(seekAndWait(player, 3.0));
    EXPECT_EQ(finished + replaced, 20);
    EXPECT_GT(replaced, 0);
    EXPECT_EQ(player.currentFrame().seconds, f.item->video.frameTime(90).seconds());
}

TEST(PlayerTest, PlaysOnTheSoundClockAndPausesAtTheEnd) {
    SKIP_WITHOUT_FFMPEG();
    PlayerFixture f;
    ASSERT_TRUE(f.item);
    std::mutex heardMutex;
    std::vector<float> heard;
    auto output = std::make_shared<PacedAudioOutput>([&](std::span<const float> samples, int) {
        std::lock_guard lock(heardMutex);
        heard.insert(heard.end(), samples.begin(), samples.end());
    });
    Player player(output);
    player.setItem(f.item);
    ASSERT_TRUE(seekAndWait(player, 2.5));
    player.play();
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(waitForClock(player, 2.5 + 1e-6));
    const auto started = Clock::now();
    const SoundClockReading first = readSoundClock(player, *output);
    SoundClockReading last = first;
    double lastShown = -1;
    int ahead = 0;
    while (player.isPlaying() && Clock::now() - started < std::chrono::seconds(20)) {
        // The frame first: a clock read before it may already be passed by the frame shown next.
        const Player::Frame frame = player.currentFrame();
        const double clock = player.currentTime();
        if (frame.seconds > clock + 1e-9 && player.isPlaying()) ++ahead;
        EXPECT_GE(frame.seconds + 1e-9, lastShown);
        lastShown = frame.seconds;
        if (const SoundClockReading reading = readSoundClock(player, *output); reading.playedFrames > 0) last = reading;
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_DOUBLE_EQ(player.currentTime(), 4.0);
    EXPECT_EQ(ahead, 0);
    // Never faster than the sound can play the rest of the 1.5 s of media, and the media time
    // follows the sound played (a loaded machine may play it late, so the wall clock is no measure).
    EXPECT_GE(elapsed, 1.3);
    EXPECT_GT(last.soundSeconds() - first.soundSeconds(), 1.0);
    EXPECT_NEAR(mediaPerSoundSecond(first, last), 1.0, 0.05);
    // How many frames come on time depends on the machine's load: the benchmark measures it.
    const Player::Stats stats = player.stats();
    EXPECT_GT(stats.shown, 0);
    RecordProperty("shown", int(stats.shown));
    RecordProperty("late", int(stats.late));
    std::lock_guard lock(heardMutex);
    EXPECT_NEAR(frequency(heard), 440, 10);
}

TEST(PlayerTest, DoubleSpeedKeepsThePitch) {
    SKIP_WITHOUT_FFMPEG();
    PlayerFixture f;
    ASSERT_TRUE(f.item);
    std::mutex heardMutex;
    std::vector<float> heard;
    auto output = std::make_shared<PacedAudioOutput>([&](std::span<const float> samples, int) {
        std::lock_guard lock(heardMutex);
        heard.insert(heard.end(), samples.begin(), samples.end());
    });
    Player player(output);
    player.setItem(f.item);
    player.setRate(2);
    ASSERT_TRUE(seekAndWait(player, 0.5));
    player.play();
    // Once the sound flows (after the first picture), media time runs at twice the sound played.
    ASSERT_TRUE(waitForClock(player, 0.55));
    const SoundClockReading first = readSoundClock(player, *output);
    SoundClockReading last = first;
    const auto started = Clock::now();
    while (last.soundSeconds() - first.soundSeconds() < 0.5 && Clock::now() - started < std::chrono::seconds(20)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        last = readSoundClock(player, *output);
    }
    player.pause();
    EXPECT_NEAR(mediaPerSoundSecond(first, last), 2.0, 0.1);
    std::lock_guard lock(heardMutex);
    ASSERT_GT(heard.size(), 2u * 4800);
    // Skip the stretcher's start.
    const std::vector<float> steady(heard.begin() + 2 * 4800, heard.end());
    EXPECT_NEAR(frequency(steady), 440, 15);
}

TEST(PlayerTest, AStyleChangeRedrawsThePausedFrame) {
    SKIP_WITHOUT_FFMPEG();
    PlayerFixture f;
    ASSERT_TRUE(f.item);
    Player player(std::make_shared<PacedAudioOutput>());
    player.setItem(f.item);
    ASSERT_TRUE(seekAndWait(player, 1.0));
    const QImage before = player.currentFrame().image;
    Project restyled = f.fixture.project;
    restyled.updateLook([](Look& look) { look.padding = 0; });
    const auto [video, scene] = CompositionBuilder::buildPreview(f.built, restyled, f.fixture.package,
                                                                 InputLog::empty, 640, 360, 30);
    const std::int64_t serial = player.currentFrame().serial;
    player.setVideoComposition(video);
    const auto started = Clock::now();
    while (player.currentFrame().serial == serial && Clock::now() - started < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const Player::Frame after = player.currentFrame();
    EXPECT_NE(after.image, before);
    EXPECT_EQ(after.seconds, 1.0);
    after.image.save(renderedFramesDir() + QStringLiteral("/player-restyled.png"));
}

// Pictures that fell a second behind the sound catch up with it, and every frame shown on the
// way is a whole picture of its own time or earlier, never one out of order.
TEST(PlayerTest, APictureFarBehindTheSoundCatchesUpInOrder) {
    SKIP_WITHOUT_FFMPEG();
    PackageFixture fixture;
    // Key frames every half second, so starting again at one is cheap.
    ASSERT_TRUE(fixture.add(countingVideo("screen-keys-6s.mov", 6, 30, {}, {"-g", "15"}), "screen.mov"));
    fixture.project.sourceDuration = 6;
    const BuiltComposition built =
        CompositionBuilder::build(fixture.project, fixture.package, InputLog::empty, 320, 180, 30);
    auto output = std::make_shared<StallingAudioOutput>();
    Player player(output);
    player.setItem(PlayerItem::make(built, fixture.project));
    ASSERT_TRUE(seekAndWait(player, 0.5));
    player.play();
    ASSERT_TRUE(waitForClock(player, 0.6));
    output->stall(1.0);
    const auto started = Clock::now();
    double lastShown = 0;
    bool caughtUp = false;
    while (player.isPlaying() && !caughtUp && Clock::now() - started < std::chrono::seconds(20)) {
        const Player::Frame frame = player.currentFrame();
        const double clock = player.currentTime();
        EXPECT_GE(frame.seconds, lastShown);
        lastShown = frame.seconds;
        const std::optional<FrameMark> mark = frameMark(frame.image);
        ASSERT_TRUE(mark) << frame.seconds;
        EXPECT_LE(mark->second + mark->frame / 30.0, frame.seconds + 1e-6);
        caughtUp = frame.seconds > 1.6 && clock - frame.seconds <= 1.0 / 30 + 1e-6;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(caughtUp) << "shown " << lastShown << " at " << player.currentTime();
    player.pause();
    EXPECT_GT(player.stats().late, 0); // the stall made frames late
}
