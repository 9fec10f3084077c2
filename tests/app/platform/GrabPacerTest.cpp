#include "Vistrel/platform/linux/GrabPacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

struct Handed {
    qint64 picture; // the picture's cache key
    double host;
    bool held;
};

// A grab loop at 100 frames a second on a made-up clock: each entry is how long the grab of the
// tick due takes, and whether it gives a picture.
struct Grab {
    FrameClock::duration takes;
    bool picture = true;
};

std::vector<Handed> run(const std::vector<Grab>& grabs, bool holds = true) {
    std::vector<Handed> handed;
    const auto note = [&](bool held) {
        return [&handed, held](const QImage& image, SampleTime time) {
            handed.push_back({image.cacheKey(), time.seconds(), held});
        };
    };
    const FrameClock::time_point start{};
    GrabPacer pacer(10ms, start, note(false), holds ? GrabPacer::HandOn(note(true)) : GrabPacer::HandOn());
    for (const Grab& grab : grabs) {
        const FrameClock::time_point begun = pacer.due();
        const QImage picture = grab.picture ? QImage(2, 2, QImage::Format_RGB32) : QImage();
        pacer.serve(picture, std::chrono::duration<double>(begun - start).count(), begun + grab.takes);
    }
    return handed;
}

TEST(GrabPacerTest, EveryTickOfTheTakeHoldsAFrameHoweverLateTheGrabs) {
    // One grab runs three and a half ticks long, one exactly two: the ticks they run over are
    // missed, and the picture before each stands for them.
    const std::vector<Grab> grabs = {{2ms}, {2ms}, {35ms}, {3ms}, {20ms}, {1ms}, {1ms}};
    const std::vector<Handed> handed = run(grabs);
    // The ticks of 0 to 90 ms.
    ASSERT_EQ(handed.size(), 10u);
    for (std::size_t i = 1; i < handed.size(); ++i)
        EXPECT_LT(handed[i - 1].host, handed[i].host) << "stamps go forward, frame " << i;
    for (const std::size_t held : {3, 4, 7}) {
        EXPECT_TRUE(handed[held].held) << held;
        EXPECT_EQ(handed[held].picture, handed[held - 1].picture) << held;
    }
    EXPECT_EQ(handed[4].picture, handed[2].picture);
    EXPECT_FALSE(handed[5].held);
    EXPECT_NE(handed[5].picture, handed[2].picture);
    EXPECT_NEAR(handed[3].host, 0.02 + (0.05 - 0.02) / 3, 1e-9);
    // Without anyone to hold pictures, missed ticks are left out.
    EXPECT_EQ(run(grabs, false).size(), grabs.size());
}

TEST(GrabPacerTest, TicksBeforeTheFirstPictureAndEmptyTicksHandNothingOn) {
    // Nothing for the first two ticks (the grab waits for our windows to go), one of them late,
    // then pictures; an empty tick once pictures came is only that tick.
    const std::vector<Handed> handed = run({{1ms, false}, {25ms, false}, {1ms}, {1ms, false}, {1ms}});
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_FALSE(handed[0].held);
    EXPECT_FALSE(handed[1].held);
    EXPECT_NE(handed[0].picture, handed[1].picture);
}

} // namespace
} // namespace vistrel
