#pragma once

#include "Render/platform/AudioOutput.h"

#include <atomic>
#include <chrono>
#include <mutex>

struct pa_simple;

namespace vistrel {

// The player's sound on the PulseAudio server, as one playback stream per start(). The played
// position is what was written less the server's reported latency, measured after every write
// and carried forward on the monotonic clock in between.
class PulseAudioOutput final : public AudioOutput {
public:
    PulseAudioOutput();
    ~PulseAudioOutput() override;

    bool start(int channels) override;
    bool write(std::span<const float> interleaved) override;
    std::int64_t playedFrames() const override;
    void stop() override;

private:
    using Clock = std::chrono::steady_clock;
    void close();

    pa_simple* stream_ = nullptr; // used by the feeding thread only
    int channels_ = 2;
    std::int64_t written_ = 0;
    std::atomic<bool> running_{false};

    mutable std::mutex positionMutex_;
    std::int64_t measuredFrames_ = 0; // the played position at `measuredAt_`
    std::int64_t writtenFrames_ = 0;
    Clock::time_point measuredAt_;
    bool measured_ = false;
};

} // namespace vistrel
