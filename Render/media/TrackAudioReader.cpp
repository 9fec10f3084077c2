#include "Render/media/TrackAudioReader.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr std::int64_t kSamplesPerTick = AudioDecoder::kSamplesPerTick;

// `count` frames of `source` from the 48 kHz frame index `first`, which need not fall on a tick.
std::vector<float> readFrames(AudioDecoder& source, std::int64_t first, std::int64_t count) {
    const std::int64_t lead = ((first % kSamplesPerTick) + kSamplesPerTick) % kSamplesPerTick;
    std::vector<float> samples =
        source.read(MediaTime::fromTicks((first - lead) / kSamplesPerTick), count + lead);
    samples.erase(samples.begin(), samples.begin() + std::ptrdiff_t(lead * source.channels()));
    return samples;
}

} // namespace

TrackAudioReader::TrackAudioReader(CompositionTrack track, int channels)
    : track_(std::move(track)), channels_(std::max(channels, 1)) {}

AudioDecoder& TrackAudioReader::decoder(const MediaTrackRef& source) {
    auto& slot = decoders_[{source.path, source.streamIndex}];
    if (!slot) slot = std::make_unique<AudioDecoder>(source.path, source.streamIndex, channels_);
    return *slot;
}

std::vector<float> TrackAudioReader::read(MediaTime start, std::int64_t frameCount) {
    frameCount = std::max<std::int64_t>(frameCount, 0);
    std::vector<float> out(std::size_t(frameCount) * std::size_t(channels_), 0.0f);
    const std::int64_t first = start.ticks() * kSamplesPerTick;
    const std::int64_t last = first + frameCount;
    for (const CompositionSegment& segment : track_.segments()) {
        const std::int64_t from = std::max(first, segment.outputRange.start.ticks() * kSamplesPerTick);
        const std::int64_t to = std::min(last, segment.outputRange.end().ticks() * kSamplesPerTick);
        if (to > from && !segment.isEmpty()) readSegment(segment, from, to, first, out);
    }
    return out;
}

void TrackAudioReader::readSegment(const CompositionSegment& segment, std::int64_t from, std::int64_t to,
                                   std::int64_t first, std::vector<float>& out) {
    AudioDecoder& source = decoder(*segment.source);
    const std::int64_t outputLength = segment.outputRange.duration.ticks();
    const std::int64_t sourceLength = segment.sourceRange.duration.ticks();
    float* target = out.data() + (from - first) * channels_;
    const std::int64_t count = to - from;
    // Sample offset into the segment on the output side, and where that falls in the source.
    const std::int64_t outputOffset = from - segment.outputRange.start.ticks() * kSamplesPerTick;
    const MediaTime sourceStart = segment.sourceRange.start;

    if (outputLength == sourceLength) {
        const std::vector<float> samples =
            readFrames(source, sourceStart.ticks() * kSamplesPerTick + outputOffset, count);
        std::copy(samples.begin(), samples.end(), target);
        return;
    }
    // Retimed: read the source stretch and interpolate it to the output's length.
    const double step = double(sourceLength) / double(outputLength);
    const double sourceFirst = double(sourceStart.ticks() * kSamplesPerTick) + double(outputOffset) * step;
    const auto readFrom = std::int64_t(std::floor(sourceFirst));
    const auto readCount = std::int64_t(std::ceil(double(count) * step)) + 2;
    const std::vector<float> samples = readFrames(source, readFrom, readCount);
    const std::int64_t available = readCount;
    for (std::int64_t frame = 0; frame < count; ++frame) {
        const double position = sourceFirst + double(frame) * step - double(readFrom);
        const auto index = std::clamp<std::int64_t>(std::int64_t(position), 0, available - 1);
        const std::int64_t nextIndex = std::min(index + 1, available - 1);
        const auto weight = float(position - double(index));
        for (int channel = 0; channel < channels_; ++channel) {
            const float a = samples[std::size_t(index * channels_ + channel)];
            const float b = samples[std::size_t(nextIndex * channels_ + channel)];
            target[frame * channels_ + channel] = a + (b - a) * weight;
        }
    }
}

} // namespace vistrel
