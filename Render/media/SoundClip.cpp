#include "Render/media/SoundClip.h"

#include "Render/media/AudioDecoder.h"
#include "Render/media/MediaError.h"
#include "Render/media/MediaInfo.h"

#include <algorithm>
#include <cmath>

namespace vistrel::SoundClip {

std::vector<float> readStart(const QString& path, double longestSeconds, int channels) {
    try {
        const std::vector<MediaInfo::Track> tracks = MediaInfo::probe(path).tracksOf(MediaKind::audio);
        if (tracks.empty()) return {};
        const double seconds = std::min(longestSeconds, tracks.front().timeRange.duration.seconds());
        if (!std::isfinite(seconds) || seconds <= 0) return {};
        AudioDecoder decoder(path, tracks.front().streamIndex, channels);
        return decoder.read(tracks.front().timeRange.start,
                            static_cast<std::int64_t>(seconds * AudioDecoder::kSampleRate));
    } catch (const MediaError&) {
        return {};
    }
}

} // namespace vistrel::SoundClip
