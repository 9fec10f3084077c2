#pragma once

#include <cstdint>
#include <span>

namespace vistrel {

// Where the player's sound goes: one stream at a time of 48 kHz interleaved float samples. How
// much of the stream has been heard is the player's clock, so a backend answers it from the
// device's own position.
//
// Threads: start() and write() are called by one feeding thread; playedFrames() and stop() may
// be called from any thread while it writes.
class AudioOutput {
public:
    static constexpr int kSampleRate = 48'000;

    virtual ~AudioOutput() = default;

    // Begins a new stream of `channels` channels (1 or 2), dropping what the previous one held;
    // the played count starts again at 0. Answers false when the device cannot be opened.
    virtual bool start(int channels) = 0;
    // Queues samples for the device; blocks while its buffer is full, which paces the caller.
    // Answers false once the stream was stopped.
    virtual bool write(std::span<const float> interleaved) = 0;
    // The sample frames of the current stream heard so far.
    virtual std::int64_t playedFrames() const = 0;
    // Ends the stream at once, dropping what is queued; a write blocked in it returns false.
    virtual void stop() = 0;
};

} // namespace vistrel
