#include "Render/playback/PacedAudioOutput.h"

#include <algorithm>

namespace vistrel {

PacedAudioOutput::PacedAudioOutput(Tap tap) : tap_(std::move(tap)) {}

bool PacedAudioOutput::start(int channels) {
    std::lock_guard lock(mutex_);
    written_ = 0;
    channels_ = std::clamp(channels, 1, 2);
    running_ = true;
    return true;
}

bool PacedAudioOutput::write(std::span<const float> interleaved) {
    std::unique_lock lock(mutex_);
    if (!running_) return false;
    const int channels = channels_;
    // Like a device, the clock starts with the first sound.
    if (written_ == 0) started_ = Clock::now();
    written_ += std::int64_t(interleaved.size()) / channels;
    const auto due = started_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                    double(written_) / kSampleRate - kBufferSeconds));
    stopped_.wait_until(lock, due, [this] { return !running_; });
    const bool running = running_;
    lock.unlock();
    if (running && tap_) tap_(interleaved, channels);
    return running;
}

std::int64_t PacedAudioOutput::elapsedFramesLocked() const {
    const double seconds = std::chrono::duration<double>(Clock::now() - started_).count();
    return std::min(written_, std::int64_t(seconds * kSampleRate));
}

std::int64_t PacedAudioOutput::playedFrames() const {
    std::lock_guard lock(mutex_);
    return running_ && written_ > 0 ? elapsedFramesLocked() : 0;
}

void PacedAudioOutput::stop() {
    {
        std::lock_guard lock(mutex_);
        running_ = false;
    }
    stopped_.notify_all();
}

} // namespace vistrel
