#include "Render/audio/CafAudioReader.h"
#include "Render/media/VideoLibraries.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <bit>
#include <cstring>
#include <memory>

// Samples go to and from the files' little-endian PCM as they lie in memory.
static_assert(std::endian::native == std::endian::little);

namespace vistrel::CafAudioReader {

namespace {

struct InputCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

// Walks the packets of the file's mono float stream, handing each one's bytes to `visit`.
// False when the file is not such a file or a packet cannot be read.
template <typename Visit> bool readPackets(const QString& path, Visit visit) {
    if (!videoLibrariesUsable()) return false;
    const AVInputFormat* caf = av_find_input_format("caf");
    AVFormatContext* raw = nullptr;
    if (!caf || avformat_open_input(&raw, path.toUtf8().constData(), caf, nullptr) < 0) return false;
    const std::unique_ptr<AVFormatContext, InputCloser> context(raw);
    if (context->nb_streams != 1) return false;
    const AVCodecParameters* parameters = context->streams[0]->codecpar;
    if (parameters->codec_id != AV_CODEC_ID_PCM_F32LE || parameters->ch_layout.nb_channels != 1) return false;

    const std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    if (!packet) return false;
    for (;;) {
        const int result = av_read_frame(context.get(), packet.get());
        if (result == AVERROR_EOF) return true;
        if (result < 0 || packet->size % int(sizeof(float)) != 0) return false;
        visit(packet->data, packet->size);
        av_packet_unref(packet.get());
    }
}

} // namespace

std::optional<std::int64_t> frameCount(const QString& path) {
    std::int64_t frames = 0;
    if (!readPackets(path, [&](const uint8_t*, int size) { frames += size / int(sizeof(float)); })) return {};
    return frames;
}

std::optional<std::vector<float>> samples(const QString& path) {
    std::vector<float> result;
    const bool read = readPackets(path, [&](const uint8_t* data, int size) {
        const std::size_t offset = result.size();
        result.resize(offset + std::size_t(size) / sizeof(float));
        std::memcpy(result.data() + offset, data, std::size_t(size));
    });
    if (!read) return {};
    return result;
}

} // namespace vistrel::CafAudioReader
