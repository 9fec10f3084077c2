#include "Render/media/FastStartRewrite.h"
#include "Render/media/VideoLibraries.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/PartialFile.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>

extern "C" {
#include <libavformat/avformat.h>
}

namespace vistrel {

namespace {

struct InputCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct OutputCloser {
    void operator()(AVFormatContext* context) const {
        if (context->pb) avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

bool copyStreams(const QByteArray& source, const QByteArray& target, std::optional<double> endSeconds) {
    if (!videoLibrariesUsable()) return false;
    AVDictionary* whitelist = nullptr;
    av_dict_set(&whitelist, "protocol_whitelist", "file", 0);
    AVFormatContext* rawInput = nullptr;
    const int opened = avformat_open_input(&rawInput, source.constData(), nullptr, &whitelist);
    av_dict_free(&whitelist);
    if (opened < 0) return false;
    std::unique_ptr<AVFormatContext, InputCloser> input(rawInput);
    if (avformat_find_stream_info(input.get(), nullptr) < 0) return false;

    AVFormatContext* rawOutput = nullptr;
    if (avformat_alloc_output_context2(&rawOutput, nullptr, "mov", target.constData()) < 0) return false;
    std::unique_ptr<AVFormatContext, OutputCloser> output(rawOutput);
    av_dict_copy(&output->metadata, input->metadata, 0);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        AVStream* stream = avformat_new_stream(output.get(), nullptr);
        if (!stream || avcodec_parameters_copy(stream->codecpar, input->streams[i]->codecpar) < 0) return false;
        stream->time_base = input->streams[i]->time_base;
        stream->avg_frame_rate = input->streams[i]->avg_frame_rate;
        av_dict_copy(&stream->metadata, input->streams[i]->metadata, 0);
    }
    AVDictionary* ioOptions = nullptr;
    av_dict_set(&ioOptions, "protocol_whitelist", "file", 0);
    const int created = avio_open2(&output->pb, target.constData(), AVIO_FLAG_WRITE, nullptr, &ioOptions);
    av_dict_free(&ioOptions);
    if (created < 0) return false;
    AVDictionary* muxerOptions = nullptr;
    av_dict_set(&muxerOptions, "movflags", "+faststart", 0);
    const int header = avformat_write_header(output.get(), &muxerOptions);
    av_dict_free(&muxerOptions);
    if (header < 0) return false;

    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    if (!packet) return false;
    for (;;) {
        const int read = av_read_frame(input.get(), packet.get());
        // A file whose writer was killed ends in a torn fragment: everything before the tear is
        // kept, and the tear itself goes.
        if (read < 0) break;
        if (packet->flags & AV_PKT_FLAG_CORRUPT) {
            av_packet_unref(packet.get());
            break;
        }
        const int index = packet->stream_index;
        if (endSeconds && packet->pts != AV_NOPTS_VALUE &&
            double(packet->pts) * av_q2d(input->streams[index]->time_base) >= *endSeconds) {
            av_packet_unref(packet.get());
            continue;
        }
        av_packet_rescale_ts(packet.get(), input->streams[index]->time_base, output->streams[index]->time_base);
        packet->pos = -1;
        if (av_interleaved_write_frame(output.get(), packet.get()) < 0) return false;
    }
    return av_write_trailer(output.get()) >= 0 && avio_closep(&output->pb) >= 0;
}

} // namespace

bool rewriteAsFastStart(const QString& path, std::optional<double> endSeconds) {
    const QFileInfo info(path);
    QString temporary;
    try {
        temporary = PartialFile::createBeside(info.absoluteFilePath());
    } catch (const FileSystemError&) {
        return false;
    }
    QFile::setPermissions(temporary, QFile::permissions(path));
    const bool copied =
        copyStreams("file:" + info.absoluteFilePath().toUtf8(), "file:" + temporary.toUtf8(), endSeconds);
    // rename(2) replaces the old file in one step, so a reader sees one or the other whole file.
    if (!copied || std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace vistrel
