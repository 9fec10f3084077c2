#pragma once

#include "Render/media/MediaTime.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

namespace media_detail {
class AudioStreamReader;
}

// The sound of one audio stream, decoded and resampled to 48 kHz interleaved 32-bit float.
// Reads that move forward are decoded sequentially; the decoder seeks only to go back or to
// jump far ahead. Not thread-safe: one owner drives it.
class AudioDecoder {
public:
    static constexpr int kSampleRate = 48'000;
    static constexpr std::int64_t kSamplesPerTick = kSampleRate / MediaTime::kTicksPerSecond;

    // `streamIndex` -1 takes the first audio stream; `channels` is the channel count of the
    // samples read (the stream's own layout is mixed to it). Throws MediaError.
    explicit AudioDecoder(const QString& path, int streamIndex = -1, int channels = 2);
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    int channels() const { return channels_; }

    // `frameCount` frames (one sample per channel each) from `start` on the file's own time
    // line, interleaved; silence where the stream has no sound (before its first sample, after
    // its last, in gaps). Throws MediaError.
    std::vector<float> read(MediaTime start, std::int64_t frameCount);
    // Where the stream's sound ended (48 kHz frame index) once a read ran past it; none before.
    std::optional<std::int64_t> soundEnd() const;

private:
    bool decodeMore();
    void restartAt(std::int64_t sample);

    std::unique_ptr<media_detail::AudioStreamReader> reader_;
    int channels_;
    std::vector<float> buffered_;    // interleaved frames from bufferedStart_ on
    std::int64_t bufferedStart_ = 0; // 48 kHz frame index of buffered_'s first frame
    bool positioned_ = false;        // bufferedStart_ is known
    bool drained_ = false;
};

} // namespace vistrel
