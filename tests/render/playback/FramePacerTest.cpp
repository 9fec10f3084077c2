#include "Render/playback/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vistrel;

namespace {

// A drawing that gives its first frame `startSeconds` after a start and then one frame every
// `drawSeconds`, played at `rate` on a clock that starts with the first picture, as the sound
// waits for it.
// The decoding reads `decodedPerSecond` output seconds of video a wall second, every frame in
// order (0: at once), except that a start at a key frame (every `keyFrameSeconds`, 0: none known)
// decodes from there. From `fasterFrom` (wall seconds) on, frames take `fasterDrawSeconds`.
struct Playback {
    int framesPerSecond = 60;
    double rate = 1;
    double drawSeconds = 0;
    double startSeconds = 0;
    double decodedPerSecond = 0;
    double fasterFrom = 1e9;
    double fasterDrawSeconds = 0;
    double keyFrameSeconds = 0;
};

struct Outcome {
    int shown = 0;
    int restarts = 0;
    double worstLagAfterSettling = -1e9; // output seconds the clock was past a frame as it arrived
    std::int64_t step = 0;
    int keyFrameStarts = 0;
    bool inOrder = true; // every frame later than the one before
};

Outcome play(const Playback& p, double seconds, double settleSeconds) {
    std::vector<double> keyFrames;
    for (double key = p.keyFrameSeconds; p.keyFrameSeconds > 0 && key < 2 * seconds; key += p.keyFrameSeconds)
        keyFrames.push_back(key);
    FramePacer pacer(p.framesPerSecond, p.rate, keyFrames);
    double lastFrame = -1;
    Outcome outcome;
    double start = 0;       // wall time of the current start
    std::int64_t first = 0; // its first frame
    std::int64_t drawn = 0; // frames it gave
    double decodedAt = 0;   // where the decoding stood at the start
    double wall = 0;
    pacer.started(0);
    for (;;) {
        const double frame = double(first + drawn * pacer.step()) / p.framesPerSecond;
        const double decoded = p.decodedPerSecond > 0 ? start + (frame - decodedAt) / p.decodedPerSecond : 0;
        const double drawSeconds = wall >= p.fasterFrom ? p.fasterDrawSeconds : p.drawSeconds;
        const double drawnAt = drawn == 0 ? start + p.startSeconds : wall + drawSeconds;
        wall = std::max({wall, drawnAt, decoded});
        if (wall > seconds) break;
        const double clock = (wall - p.startSeconds) * p.rate;
        ++drawn;
        ++outcome.shown;
        outcome.inOrder = outcome.inOrder && frame > lastFrame;
        lastFrame = frame;
        if (wall > settleSeconds)
            outcome.worstLagAfterSettling = std::max(outcome.worstLagAfterSettling, clock - frame);
        if (const auto restart = pacer.arrived(frame, clock, wall)) {
            const auto ahead = std::int64_t(std::floor(*restart * p.framesPerSecond));
            if (ahead > std::int64_t(std::floor(frame * p.framesPerSecond))) {
                ++outcome.restarts;
                const bool atKeyFrame = std::binary_search(keyFrames.begin(), keyFrames.end(), *restart);
                outcome.keyFrameStarts += atKeyFrame ? 1 : 0;
                decodedAt = atKeyFrame ? *restart : frame;
                start = wall;
                first = ahead;
                drawn = 0;
                pacer.started(wall);
            }
        }
    }
    outcome.step = pacer.step();
    return outcome;
}

} // namespace

TEST(FramePacer, ADrawingThatFallsBehindSkipsAheadUntilThePictureKeepsUpWithTheSound) {
    const struct {
        Playback playback;
        std::int64_t step; // once settled
        int maxRestarts;
    } cases[] = {
        {{60, 1, 1.0 / 120, 0.05}, 1, 0}, // fast enough: every frame, in order
        {{60, 1, 1.0 / 50, 0.05}, 2, 3},  // a little too slow: every second frame
        {{60, 1, 1.0 / 18, 0.2}, 4, 4},   // 4K on a busy machine
        {{30, 2, 1.0 / 40, 0.05}, 2, 3},  // double speed draws every second frame at least
        {{60, 1, 0.4, 0.05}, 24, 6},      // hopeless: a few frames a second, still with the sound
        {{60, 1, 1.0 / 18, 0.2, 0, 4, 1.0 / 90}, 1, 6}, // a busy machine that calms down
    };
    for (const auto& c : cases) {
        const Playback& p = c.playback;
        const Outcome outcome = play(p, 20, 8);
        const double frame = 1.0 / p.framesPerSecond;
        EXPECT_EQ(outcome.step, c.step) << p.drawSeconds;
        EXPECT_LE(outcome.restarts, c.maxRestarts) << p.drawSeconds;
        // After settling no frame arrives more than a frame after its time.
        EXPECT_LE(outcome.worstLagAfterSettling, frame + 1e-9) << p.drawSeconds;
        EXPECT_GT(outcome.shown, 0);
        EXPECT_TRUE(outcome.inOrder);
    }
}

// A decoding slower than the sound cannot be skipped ahead of: every start ahead waits for it to
// read the frames in between. The pacer gives up after two such starts and every decoded frame
// is shown, instead of each start throwing away the last and drawing ever fewer.
TEST(FramePacer, ADecodingSlowerThanTheSoundIsNotSkippedAhead) {
    const Playback p{60, 1, 1.0 / 120, 0.05, 0.7};
    const Outcome outcome = play(p, 20, 8);
    EXPECT_LE(outcome.restarts, 3);
    EXPECT_EQ(outcome.step, 1);
    EXPECT_GT(outcome.shown, 0.8 * 20 * 60 * 0.7);
}

// A decoding slower than the sound starts again at the next key frame ahead of the clock once it
// is further behind than that key frame is ahead: the lag stays within half the key frames'
// spacing and the frames stay in order. Without key frames it reads on in order, ever further
// behind.
TEST(FramePacer, ADecodingSlowerThanTheSoundStartsAgainAtKeyFrames) {
    const struct {
        double decodedPerSecond;
        double keyFrameSeconds;
        double worstLag; // after settling, as frames arrive
    } cases[] = {
        {0.7, 2, 1},      // a loaded machine, key frames every 2 s as recorded
        {0.3, 2, 1},      // hopeless: a few pictures after each key frame
        {0.7, 0.5, 0.25}, // key frames often
        {0.7, 0, 3},      // no key frames known: the lag grows
    };
    for (const auto& c : cases) {
        Playback p{60, 1, 1.0 / 120, 0.05, c.decodedPerSecond};
        p.keyFrameSeconds = c.keyFrameSeconds;
        const Outcome outcome = play(p, 20, 8);
        EXPECT_TRUE(outcome.inOrder) << c.decodedPerSecond << " " << c.keyFrameSeconds;
        if (c.keyFrameSeconds > 0) {
            EXPECT_LE(outcome.worstLagAfterSettling, c.worstLag)
                << c.decodedPerSecond << " " << c.keyFrameSeconds;
            EXPECT_GE(outcome.keyFrameStarts, 3) << c.decodedPerSecond << " " << c.keyFrameSeconds;
        } else {
            EXPECT_GT(outcome.worstLagAfterSettling, c.worstLag);
            EXPECT_EQ(outcome.keyFrameStarts, 0);
        }
    }
}
