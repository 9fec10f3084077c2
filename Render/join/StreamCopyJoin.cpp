#include "Render/join/StreamCopyJoin.h"
#include "Render/media/VideoLibraries.h"

#include "Render/media/MediaError.h"
#include "Render/media/detail/FFmpeg.h"
#include "Render/media/detail/InputFile.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/FileOperations.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <limits>

namespace vistrel::MediaJoiner::detail {

namespace {

using namespace media_detail;

constexpr AVRational kTickBase{1, int(MediaTime::kTicksPerSecond)};
// How much of a piece a source may miss at its end and still count as covering it: rounding of
// the stored durations, well under one frame of a 20 fps recording.
constexpr MediaTime kCoverTolerance = MediaTime::fromTicks(MediaTime::kTicksPerSecond / 20);

// The pieces do not allow copying; the caller re-encodes.
struct NotCopyable {};

struct OutputCloser {
    void operator()(AVFormatContext* context) const {
        if (!context) return;
        if (context->pb) avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
using OutputPtr = std::unique_ptr<AVFormatContext, OutputCloser>;

bool sameExtradata(const AVCodecParameters& a, const AVCodecParameters& b) {
    return a.extradata_size == b.extradata_size &&
           (a.extradata_size == 0 || std::memcmp(a.extradata, b.extradata, size_t(a.extradata_size)) == 0);
}

bool sameVideo(const AVCodecParameters& a, const AVCodecParameters& b) {
    return a.codec_id == b.codec_id && a.width == b.width && a.height == b.height && a.format == b.format &&
           a.profile == b.profile && sameExtradata(a, b);
}

bool sameAudio(const AVCodecParameters& a, const AVCodecParameters& b) {
    return a.codec_id == b.codec_id && a.sample_rate == b.sample_rate &&
           a.ch_layout.nb_channels == b.ch_layout.nb_channels && a.format == b.format && sameExtradata(a, b);
}

bool covers(const MediaInfo::Track& track, const SegmentSource& source) {
    return track.timeRange.end() + kCoverTolerance >= source.sourceTime(source.outputEnd());
}

// The checks that need no packet: sizes, rotation and coverage.
bool piecesLookCopyable(const std::vector<SegmentSource>& sources, bool withAudio, QSize size) {
    if (sources.empty()) return false;
    const bool firstHasSound = sources.front().audio.has_value();
    for (const SegmentSource& source : sources) {
        if (!source.video || source.video->rotationDegrees != 0 || source.video->naturalSize != size) return false;
        if (!covers(*source.video, source)) return false;
        if (withAudio) {
            if (source.audio.has_value() != firstHasSound) return false;
            if (source.audio && !covers(*source.audio, source)) return false;
        }
    }
    return true;
}

struct OpenedSource {
    FormatContextPtr input;
    AVStream* video = nullptr;
    AVStream* audio = nullptr;
};

OpenedSource openSource(const SegmentSource& source, bool withAudio) {
    OpenedSource opened{openInputFile(*source.segment.url)};
    opened.video = opened.input->streams[source.video->streamIndex];
    if (withAudio && source.audio) opened.audio = opened.input->streams[source.audio->streamIndex];
    if (opened.video->codecpar->video_delay > 0) throw NotCopyable{};
    return opened;
}

class Copier {
public:
    Copier(const QString& destination, const OpenedSource& first, const Progress& progress, MediaTime total)
        : destination_(destination), progress_(progress), total_(total) {
        requireVideoLibraries();
        AVFormatContext* raw = nullptr;
        const QByteArray path = QFile::encodeName(destination);
        int code = avformat_alloc_output_context2(&raw, nullptr, "mov", path.constData());
        if (code < 0) throw MediaError::fromCode(QStringLiteral("Writing"), destination, code);
        output_.reset(raw);
        video_ = addStream(first.video);
        if (first.audio) audio_ = addStream(first.audio);
        code = avio_open(&output_->pb, path.constData(), AVIO_FLAG_WRITE);
        if (code < 0) throw MediaError::fromCode(QStringLiteral("Writing"), destination, code);
        code = avformat_write_header(output_.get(), nullptr);
        if (code < 0) throw MediaError::fromCode(QStringLiteral("Writing"), destination, code);
    }

    void copy(const SegmentSource& source, const OpenedSource& opened, std::stop_token stop) {
        if (!sameVideo(*opened.video->codecpar, *video_->codecpar)) throw NotCopyable{};
        if ((opened.audio != nullptr) != (audio_ != nullptr)) throw NotCopyable{};
        if (opened.audio && !sameAudio(*opened.audio->codecpar, *audio_->codecpar)) throw NotCopyable{};

        const MediaTime start = source.sourceStart;
        const MediaTime end = source.sourceTime(source.outputEnd());
        bool videoStarted = false;
        PacketPtr packet = allocPacket();
        while (av_read_frame(opened.input.get(), packet.get()) >= 0) {
            if (stop.stop_requested()) throw CancellationError();
            const int index = packet->stream_index;
            AVStream* in = index == opened.video->index ? opened.video
                           : (opened.audio && index == opened.audio->index) ? opened.audio
                                                                           : nullptr;
            if (in && packet->pts != AV_NOPTS_VALUE) {
                const MediaTime time = MediaTime::fromTicks(av_rescale_q(packet->pts, in->time_base, kTickBase));
                if (time >= start && time < end) {
                    if (in == opened.video && !videoStarted) {
                        // The first picture must be a key frame exactly at the piece's start.
                        if (!(packet->flags & AV_PKT_FLAG_KEY) || (time - start) > MediaTime::fromTicks(1))
                            throw NotCopyable{};
                        videoStarted = true;
                    }
                    write(*packet, in, in == opened.video ? video_ : audio_, start, source.outputStart);
                    report(source.outputStart + (time - start));
                }
            }
            av_packet_unref(packet.get());
        }
        if (!videoStarted && source.length > MediaTime()) throw NotCopyable{};
    }

    void finish() {
        const int code = av_write_trailer(output_.get());
        if (code < 0) throw MediaError::fromCode(QStringLiteral("Writing"), destination_, code);
        output_.reset();
    }

private:
    AVStream* addStream(const AVStream* in) {
        AVStream* out = avformat_new_stream(output_.get(), nullptr);
        if (!out) throw NotCopyable{};
        if (avcodec_parameters_copy(out->codecpar, in->codecpar) < 0) throw NotCopyable{};
        out->codecpar->codec_tag = 0;
        out->time_base = in->time_base;
        lastDts_.push_back(std::numeric_limits<int64_t>::min());
        return out;
    }

    void write(AVPacket& packet, const AVStream* in, AVStream* out, MediaTime sourceStart, MediaTime outputStart) {
        const int64_t shift = av_rescale_q(outputStart.ticks(), kTickBase, in->time_base) -
                              av_rescale_q(sourceStart.ticks(), kTickBase, in->time_base);
        packet.pts += shift;
        packet.dts = packet.dts == AV_NOPTS_VALUE ? packet.pts : packet.dts + shift;
        av_packet_rescale_ts(&packet, in->time_base, out->time_base);
        packet.stream_index = out->index;
        packet.pos = -1;
        // Pieces that would overlap in decoding order cannot be copied as they are.
        int64_t& last = lastDts_[size_t(out->index)];
        if (packet.dts <= last || packet.pts < 0) throw NotCopyable{};
        last = packet.dts;
        const int code = av_interleaved_write_frame(output_.get(), &packet);
        if (code < 0) throw MediaError::fromCode(QStringLiteral("Writing"), destination_, code);
    }

    void report(MediaTime written) {
        if (progress_ && total_.ticks() > 0) progress_(std::clamp(written.seconds() / total_.seconds(), 0.0, 1.0));
    }

    QString destination_;
    const Progress& progress_;
    MediaTime total_;
    OutputPtr output_;
    AVStream* video_ = nullptr;
    AVStream* audio_ = nullptr;
    std::vector<int64_t> lastDts_;
};

} // namespace

bool copyStreams(const std::vector<SegmentSource>& sources, bool withAudio, QSize size, const QString& destination,
                 const Progress& progress, std::stop_token stop) {
    if (!piecesLookCopyable(sources, withAudio, size)) return false;
    try {
        std::vector<OpenedSource> opened;
        for (const SegmentSource& source : sources) opened.push_back(openSource(source, withAudio));
        Copier copier(destination, opened.front(), progress, totalLength(sources));
        for (size_t i = 0; i < sources.size(); ++i) copier.copy(sources[i], opened[i], stop);
        copier.finish();
        return true;
    } catch (const NotCopyable&) {
        FileOperations::removeQuietly(destination);
        return false;
    }
}

} // namespace vistrel::MediaJoiner::detail
