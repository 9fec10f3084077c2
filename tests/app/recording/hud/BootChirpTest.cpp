// The console's start-up chirp: its shape (silent at both ends, never louder than 0.12), that it
// plays only when switched on, and one at a time.

#include "Vistrel/recording/hud/BootChirp.h"

#include "Render/platform/AudioOutput.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include "tests/app/recording/panel/PanelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>

namespace vistrel {
namespace {

// Holds the chirp's write until the test lets it go, so a second play finds it playing.
class HeldOutput : public AudioOutput {
public:
    std::atomic<int> starts = 0;
    std::atomic<std::int64_t> written = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;

    bool start(int) override {
        ++starts;
        return true;
    }
    bool write(std::span<const float> samples) override {
        std::unique_lock lock(mutex);
        released.wait(lock, [this] { return open; });
        written += std::int64_t(samples.size());
        return true;
    }
    std::int64_t playedFrames() const override { return written; }
    void stop() override {
        const std::lock_guard lock(mutex);
        open = true;
        released.notify_all();
    }
    void release() { stop(); }
};

TEST(BootChirpTest, TheChirpRisesFromSilenceAndFadesBackWithinItsLevel) {
    const std::vector<float> chirp = BootChirp::samples(44'100);
    ASSERT_EQ(chirp.size(), 18'522u);
    EXPECT_EQ(chirp.front(), 0.0f);
    const float loudest = *std::max_element(chirp.begin(), chirp.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
    EXPECT_LE(std::abs(loudest), 0.12f);
    EXPECT_GT(std::abs(loudest), 0.05f);
    EXPECT_LT(std::abs(chirp.back()), 1e-4f);
}

TEST(BootChirpTest, ItPlaysOnlyWhenSwitchedOnAndOneAtATime) {
    auto settings = std::make_shared<InMemorySettingsSuite>();
    auto output = std::make_shared<HeldOutput>();
    {
        BootChirp chirp(settings, [output] { return output; });
        chirp.play();
        EXPECT_FALSE(chirp.isPlaying()) << "off unless switched on";
        chirp.setEnabled(true);
        EXPECT_TRUE(settings->flag(BootChirp::enabledKey));
        chirp.play();
        ASSERT_TRUE(paneltest::waitUntil([&] { return output->starts == 1; }));
        chirp.play();
        EXPECT_EQ(output->starts, 1) << "a second chirp waits for none";
        output->release();
        ASSERT_TRUE(paneltest::waitUntil([&] { return !chirp.isPlaying(); }));
        EXPECT_EQ(output->written, std::int64_t(BootChirp::samples(AudioOutput::kSampleRate).size()));
        chirp.play();
        EXPECT_TRUE(paneltest::waitUntil([&] { return output->starts == 2; }));
    }
    // Gone while a chirp plays: the destructor ends it.
}

} // namespace
} // namespace vistrel
