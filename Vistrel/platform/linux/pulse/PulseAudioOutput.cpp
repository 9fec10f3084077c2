#include "Vistrel/platform/linux/pulse/PulseAudioOutput.h"
#include "VistrelCore/lazy/LibraryCheck.h"

#include <pulse/simple.h>

#include <algorithm>

namespace vistrel {
namespace {

// Small writes keep a stop prompt: a blocked write waits for at most one piece to play.
constexpr std::size_t kPieceFrames = 1024;
constexpr std::uint32_t kTargetBufferMicroseconds = 60'000;

} // namespace

PulseAudioOutput::PulseAudioOutput() = default;

PulseAudioOutput::~PulseAudioOutput() { close(); }

void PulseAudioOutput::close() {
    if (stream_) pa_simple_free(stream_);
    stream_ = nullptr;
}

bool PulseAudioOutput::start(int channels) {
    close();
    if (!libraryProblemsFor(LibraryUse::sound).empty()) return false;
    channels_ = std::clamp(channels, 1, 2);
    pa_sample_spec format{};
    format.format = PA_SAMPLE_FLOAT32LE;
    format.rate = kSampleRate;
    format.channels = std::uint8_t(channels_);
    pa_buffer_attr buffer{};
    buffer.maxlength = std::uint32_t(-1);
    buffer.tlength = std::uint32_t(pa_usec_to_bytes(kTargetBufferMicroseconds, &format));
    buffer.prebuf = std::uint32_t(-1);
    buffer.minreq = std::uint32_t(-1);
    buffer.fragsize = std::uint32_t(-1);
    int error = 0;
    stream_ = pa_simple_new(nullptr, "Vistrel", PA_STREAM_PLAYBACK, nullptr, "Preview", &format, nullptr, &buffer,
                            &error);
    written_ = 0;
    {
        std::lock_guard lock(positionMutex_);
        measuredFrames_ = 0;
        writtenFrames_ = 0;
        measured_ = false;
    }
    running_ = stream_ != nullptr;
    return running_;
}

bool PulseAudioOutput::write(std::span<const float> interleaved) {
    const std::size_t pieceSamples = kPieceFrames * std::size_t(channels_);
    for (std::size_t offset = 0; offset < interleaved.size(); offset += pieceSamples) {
        if (!running_ || !stream_) {
            if (stream_) pa_simple_flush(stream_, nullptr);
            return false;
        }
        const std::size_t count = std::min(pieceSamples, interleaved.size() - offset);
        int error = 0;
        if (pa_simple_write(stream_, interleaved.data() + offset, count * sizeof(float), &error) < 0) {
            running_ = false;
            return false;
        }
        written_ += std::int64_t(count) / channels_;
        const pa_usec_t latency = pa_simple_get_latency(stream_, &error);
        const std::int64_t played =
            std::max<std::int64_t>(0, written_ - std::int64_t(latency * kSampleRate / 1'000'000));
        std::lock_guard lock(positionMutex_);
        measuredFrames_ = played;
        writtenFrames_ = written_;
        measuredAt_ = Clock::now();
        measured_ = true;
    }
    return running_;
}

std::int64_t PulseAudioOutput::playedFrames() const {
    std::lock_guard lock(positionMutex_);
    if (!measured_) return 0;
    const double since = std::chrono::duration<double>(Clock::now() - measuredAt_).count();
    return std::min(writtenFrames_, measuredFrames_ + std::int64_t(since * kSampleRate));
}

void PulseAudioOutput::stop() { running_ = false; }

} // namespace vistrel
