#include "Render/join/SegmentAudio.h"

#include <algorithm>

namespace vistrel::MediaJoiner::detail {

SegmentAudio::SegmentAudio(const std::vector<SegmentSource>& sources, int channels)
    : sources_(sources), channels_(channels) {}

bool SegmentAudio::anySound(const std::vector<SegmentSource>& sources) {
    return std::any_of(sources.begin(), sources.end(), [](const SegmentSource& s) { return s.audio.has_value(); });
}

int SegmentAudio::channelsFor(const std::vector<SegmentSource>& sources) {
    for (const SegmentSource& source : sources)
        if (source.audio && source.audio->channels > 1) return 2;
    return 1;
}

std::vector<float> SegmentAudio::readUntil(MediaTime end) {
    std::vector<float> samples;
    while (position_ < end) {
        while (segmentIndex_ < sources_.size() && sources_[segmentIndex_].outputEnd() <= position_) {
            ++segmentIndex_;
            decoder_.reset();
            decoderOpened_ = false;
        }
        const MediaTime stretchEnd =
            segmentIndex_ < sources_.size() ? std::min(end, sources_[segmentIndex_].outputEnd()) : end;
        const std::int64_t frames = (stretchEnd - position_).ticks() * AudioDecoder::kSamplesPerTick;
        if (segmentIndex_ < sources_.size() && sources_[segmentIndex_].audio) {
            const SegmentSource& source = sources_[segmentIndex_];
            if (!decoderOpened_) {
                decoder_ = std::make_unique<AudioDecoder>(*source.segment.url, source.audio->streamIndex, channels_);
                decoderOpened_ = true;
            }
            const std::vector<float> read = decoder_->read(source.sourceTime(position_), frames);
            samples.insert(samples.end(), read.begin(), read.end());
        } else {
            samples.resize(samples.size() + size_t(frames * channels_), 0.0f);
        }
        position_ = stretchEnd;
    }
    return samples;
}

} // namespace vistrel::MediaJoiner::detail
