#pragma once

#include "Render/media/MediaWriter.h"
#include "Render/media/detail/FFmpeg.h"

#include <QString>

#include <cstdint>
#include <span>

namespace vistrel::media_detail {

// The audio stream of a MediaWriter: AAC at 48 kHz from interleaved float samples. The encoder
// takes fixed blocks of samples (1,024 for AAC), so samples are gathered into a block until it is
// full; a short last block is sent as it is at the end.
//
// Sync: every block carries the time of its first sample counted from 0. The encoder's priming
// samples (its initial padding) make its first packets start before 0; the muxer keeps those
// times and writes an edit list that skips the priming, so the first sample written plays at 0,
// level with the first video frame.
class AudioEncoder {
public:
    AudioEncoder(AVFormatContext* file, const MediaWriter::AudioSettings& settings, const QString& path);

    void write(std::span<const float> interleavedSamples);
    void finish();

private:
    void sendBlock();

    AVFormatContext* file_;
    QString path_;
    AVStream* stream_ = nullptr;
    CodecContextPtr encoder_;
    FramePtr block_;
    PacketPtr packet_;
    int channels_ = 0;
    int blockSize_ = 0;
    int filled_ = 0;               // sample frames in the current block
    std::int64_t samplesSent_ = 0; // sample frames handed to the encoder so far
};

} // namespace vistrel::media_detail
