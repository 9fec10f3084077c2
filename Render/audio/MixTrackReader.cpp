#include "Render/audio/MixTrackReader.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr std::int64_t kFramesPerTick = AudioDecoder::kSamplesPerTick;
// Source sound fed to a stretcher at a time.
constexpr std::int64_t kFeedTicks = 512;
// A forward jump longer than this restarts a stretch instead of running through the gap.
constexpr std::int64_t kLongestSkip = AudioDecoder::kSampleRate;

std::int64_t frameOf(MediaTime time) { return time.ticks() * kFramesPerTick; }

} // namespace

MixTrackReader::MixTrackReader(CompositionTrack track, int channels)
    : track_(std::move(track)), channels_(std::max(channels, 1)) {}

MixTrackReader::~MixTrackReader() = default;
MixTrackReader::MixTrackReader(MixTrackReader&&) noexcept = default;

AudioDecoder& MixTrackReader::decoder(const MediaTrackRef& source) {
    auto& slot = decoders_[{source.path, source.streamIndex}];
    if (!slot) slot = std::make_unique<AudioDecoder>(source.path, source.streamIndex, channels_);
    return *slot;
}

std::vector<float> MixTrackReader::read(std::int64_t first, std::int64_t frameCount) {
    frameCount = std::max<std::int64_t>(frameCount, 0);
    std::vector<float> out(std::size_t(frameCount) * std::size_t(channels_), 0.0f);
    const std::int64_t last = first + frameCount;
    const auto& segments = track_.segments();
    for (std::size_t index = 0; index < segments.size(); ++index) {
        const CompositionSegment& segment = segments[index];
        const std::int64_t from = std::max(first, frameOf(segment.outputRange.start));
        const std::int64_t to = std::min(last, frameOf(segment.outputRange.end()));
        if (to <= from || segment.isEmpty()) continue;
        float* target = out.data() + (from - first) * channels_;
        if (segment.sourceRange.duration == segment.outputRange.duration)
            readPlain(segment, from, to - from, target);
        else
            readStretched(index, from, to - from, target);
    }
    return out;
}

void MixTrackReader::readPlain(const CompositionSegment& segment, std::int64_t from, std::int64_t count,
                               float* target) {
    const std::int64_t sourceFirst = frameOf(segment.sourceRange.start) + from - frameOf(segment.outputRange.start);
    // The decoder starts reads on whole ticks.
    const std::int64_t lead = ((sourceFirst % kFramesPerTick) + kFramesPerTick) % kFramesPerTick;
    const std::vector<float> samples = decoder(*segment.source)
                                           .read(MediaTime::fromTicks((sourceFirst - lead) / kFramesPerTick),
                                                 count + lead);
    std::copy(samples.begin() + std::ptrdiff_t(lead * channels_), samples.end(), target);
}

void MixTrackReader::restartStretch(std::size_t index, std::int64_t offset) {
    const CompositionSegment& segment = track_.segments()[index];
    const double tempo =
        double(segment.sourceRange.duration.ticks()) / double(segment.outputRange.duration.ticks());
    Stretch stretch;
    stretch.segment = index;
    stretch.stretcher = std::make_unique<TempoStretcher>(tempo, channels_);
    stretch.bufferedStart = offset;
    stretch.nextSourceTick =
        segment.sourceRange.start.ticks() + std::int64_t(std::floor(double(offset) / kFramesPerTick * tempo));
    stretch_ = std::move(stretch);
}

void MixTrackReader::readStretched(std::size_t index, std::int64_t from, std::int64_t count, float* target) {
    const CompositionSegment& segment = track_.segments()[index];
    const std::int64_t offset = from - frameOf(segment.outputRange.start);
    const auto bufferedFrames = [&] { return std::int64_t(stretch_->buffered.size()) / channels_; };
    if (!stretch_ || stretch_->segment != index || offset < stretch_->bufferedStart ||
        offset > stretch_->bufferedStart + bufferedFrames() + kLongestSkip)
        restartStretch(index, offset);

    Stretch& stretch = *stretch_;
    const std::int64_t sourceEnd = segment.sourceRange.end().ticks();
    AudioDecoder& source = decoder(*segment.source);
    while (stretch.bufferedStart + bufferedFrames() < offset + count && !stretch.finished) {
        const std::int64_t ticks = std::min(kFeedTicks, sourceEnd - stretch.nextSourceTick);
        if (ticks <= 0) {
            stretch.stretcher->finish();
            stretch.finished = true;
        } else {
            const std::vector<float> samples =
                source.read(MediaTime::fromTicks(stretch.nextSourceTick), ticks * kFramesPerTick);
            stretch.stretcher->push(samples);
            stretch.nextSourceTick += ticks;
        }
        stretch.stretcher->pull(stretch.buffered);
    }

    // Frames before this read are not needed again; what the stretch gives short is silence.
    const std::int64_t skip = std::min(offset - stretch.bufferedStart, bufferedFrames());
    stretch.buffered.erase(stretch.buffered.begin(), stretch.buffered.begin() + std::ptrdiff_t(skip * channels_));
    stretch.bufferedStart += skip;
    if (stretch.bufferedStart != offset) return;
    const std::int64_t available = std::min(count, bufferedFrames());
    std::copy_n(stretch.buffered.begin(), available * channels_, target);
}

} // namespace vistrel
