#pragma once

#include "Render/platform/AudioOutput.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace vistrel {

// An output without a device: the monotonic clock plays the samples at 48 kHz. It stands in
// when no sound server answers, and in tests, where `tap` receives every sample written.
class PacedAudioOutput final : public AudioOutput {
public:
    using Tap = std::function<void(std::span<const float> interleaved, int channels)>;
    // How far ahead of the clock a writer may run, as a device buffer would let it.
    static constexpr double kBufferSeconds = 0.1;

    explicit PacedAudioOutput(Tap tap = {});

    bool start(int channels) override;
    bool write(std::span<const float> interleaved) override;
    std::int64_t playedFrames() const override;
    void stop() override;

private:
    using Clock = std::chrono::steady_clock;
    std::int64_t elapsedFramesLocked() const;

    Tap tap_;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    Clock::time_point started_;
    std::int64_t written_ = 0;
    int channels_ = 2;
    bool running_ = false;
};

} // namespace vistrel
