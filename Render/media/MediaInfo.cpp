#include "Render/media/MediaInfo.h"

#include "Render/media/detail/FFmpeg.h"
#include "Render/media/detail/InputFile.h"
#include "Render/media/detail/StreamTime.h"

#include <cmath>

namespace vistrel {

using namespace media_detail;

namespace {

MediaTimeRange streamTimeRange(const AVFormatContext& file, const AVStream& stream) {
    const MediaTime start = stream.start_time != AV_NOPTS_VALUE
                                ? fromStreamTime(stream.start_time, stream.time_base)
                                : MediaTime();
    if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0)
        return {start, fromStreamTime(stream.duration, stream.time_base)};
    // Containers without per-stream durations (Matroska, WebM): the file's end bounds the track.
    if (file.duration != AV_NOPTS_VALUE && file.duration > 0) {
        const MediaTime fileStart =
            file.start_time != AV_NOPTS_VALUE ? fromStreamTime(file.start_time, AV_TIME_BASE_Q) : MediaTime();
        const MediaTime fileEnd = fileStart + fromStreamTime(file.duration, AV_TIME_BASE_Q);
        return {start, std::max(fileEnd - start, MediaTime())};
    }
    return {start, MediaTime()};
}

std::optional<MediaTime> minFrameDuration(const AVStream& stream) {
    for (const AVRational rate : {stream.r_frame_rate, stream.avg_frame_rate}) {
        if (rate.num > 0 && rate.den > 0) {
            const MediaTime duration = fromStreamTime(1, av_inv_q(rate));
            if (duration > MediaTime()) return duration;
        }
    }
    return std::nullopt;
}

std::optional<double> declaredFrameRate(const AVStream& stream) {
    for (const AVRational rate : {stream.r_frame_rate, stream.avg_frame_rate})
        if (rate.num > 0 && rate.den > 0) return av_q2d(rate);
    return std::nullopt;
}

int rotationDegrees(const AVStream& stream) {
    const auto* matrix = reinterpret_cast<const int32_t*>(
        av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    if (!matrix) return 0;
    const double counterClockwise = av_display_rotation_get(matrix);
    if (!std::isfinite(counterClockwise)) return 0;
    const long quarterTurns = std::lround(-counterClockwise / 90.0);
    return int(((quarterTurns % 4) + 4) % 4) * 90;
}

} // namespace

std::vector<MediaInfo::Track> MediaInfo::tracksOf(MediaKind kind) const {
    std::vector<Track> result;
    for (const Track& track : tracks)
        if (track.kind == kind) result.push_back(track);
    return result;
}

MediaInfo MediaInfo::probe(const QString& path) {
    const FormatContextPtr file = openInputFile(path);
    MediaInfo info{path, {}};
    for (unsigned index = 0; index < file->nb_streams; ++index) {
        const AVStream& stream = *file->streams[index];
        const AVCodecParameters& parameters = *stream.codecpar;
        Track track;
        track.streamIndex = int(index);
        track.timeRange = streamTimeRange(*file, stream);
        if (parameters.codec_type == AVMEDIA_TYPE_VIDEO) {
            // Cover pictures of audio files are single images, not video.
            if (stream.disposition & AV_DISPOSITION_ATTACHED_PIC) continue;
            track.kind = MediaKind::video;
            track.minFrameDuration = minFrameDuration(stream);
            track.frameRate = declaredFrameRate(stream);
            track.naturalSize = QSize(parameters.width, parameters.height);
            track.rotationDegrees = rotationDegrees(stream);
        } else if (parameters.codec_type == AVMEDIA_TYPE_AUDIO) {
            track.kind = MediaKind::audio;
            track.sampleRate = parameters.sample_rate;
            track.channels = parameters.ch_layout.nb_channels;
        } else {
            continue;
        }
        info.tracks.push_back(track);
    }
    return info;
}

} // namespace vistrel
