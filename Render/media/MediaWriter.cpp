#include "Render/media/MediaWriter.h"
#include "Render/media/VideoLibraries.h"

#include "Render/media/MediaError.h"
#include "Render/media/detail/AudioEncoder.h"
#include "Render/media/detail/EncoderOutput.h"
#include "Render/media/detail/VideoEncoder.h"
#include "VistrelCore/support/FileFailureText.h"

#include <QFileInfo>

#include <algorithm>

namespace vistrel {

using namespace media_detail;

struct MediaWriter::State {
    QString path;
    OutputFilePtr file;
    std::unique_ptr<VideoEncoder> video;
    std::unique_ptr<AudioEncoder> audio;
    bool finished = false;
    bool failed = false;

    VideoEncoder& takingVideo() const {
        if (!video || finished)
            throw MediaError(fileFailureText(QStringLiteral("Writing"), path, QStringLiteral("it takes no more video")));
        return *video;
    }

    // Runs one step; a step that throws leaves the writer failed, so that nothing more is
    // written into a file in an unknown state.
    template <typename Step> auto guarded(Step&& step) {
        if (failed)
            throw MediaError(QStringLiteral("Writing “%1” failed earlier.").arg(QFileInfo(path).fileName()));
        try {
            return step();
        } catch (...) {
            failed = true;
            throw;
        }
    }
};

namespace {

const char* formatName(MediaWriter::Container container) {
    switch (container) {
    case MediaWriter::Container::mp4:
        return "mp4";
    case MediaWriter::Container::quickTime:
        return "mov";
    case MediaWriter::Container::m4a:
        return "ipod";
    }
    return "mp4";
}

AVDictionary* muxerOptions(const MediaWriter::Settings& settings) {
    AVDictionary* options = nullptr;
    if (settings.fragmentDuration) {
        // An empty index up front, then self-contained fragments; each fragment is readable
        // once it is on the disk.
        av_dict_set(&options, "movflags", "+frag_keyframe+empty_moov+default_base_moof", 0);
        constexpr std::int64_t longestFragment = 3600 * MediaTime::kTicksPerSecond;
        const std::int64_t ticks =
            std::clamp<std::int64_t>(settings.fragmentDuration->ticks(), 1, longestFragment);
        const std::int64_t microseconds =
            std::max<std::int64_t>(1, ticks * 1'000'000 / MediaTime::kTicksPerSecond);
        av_dict_set_int(&options, "frag_duration", microseconds, 0);
        // Each fragment goes to the disk as it is made, not when the output buffer fills: small
        // fragments would otherwise sit in memory and be lost with the process.
        av_dict_set(&options, "flush_packets", "1", 0);
    } else if (settings.indexInFront) {
        // A second pass when finishing moves the index in front of the media, so that a player
        // can start before the whole file has arrived.
        av_dict_set(&options, "movflags", "+faststart", 0);
    }
    return options;
}

void setMetadata(AVDictionary** metadata, const char* key, const QString& value) {
    if (!value.isEmpty()) av_dict_set(metadata, key, value.toUtf8().constData(), 0);
}

// Each container's own keys: MP4 keeps the software name as its encoding tool and has a
// description field; QuickTime keeps the name as its software and the description as its
// comment. Set after the muxer is initialised, which puts the library's name in "encoder".
void writeMetadata(AVFormatContext& file, MediaWriter::Container container,
                   const MediaWriter::Metadata& metadata) {
    const bool quickTime = container == MediaWriter::Container::quickTime;
    setMetadata(&file.metadata, quickTime ? "encoder" : "encoding_tool", MediaWriter::softwareName);
    setMetadata(&file.metadata, "title", metadata.title);
    setMetadata(&file.metadata, quickTime ? "comment" : "description", metadata.description);
}

} // namespace

MediaWriter::MediaWriter(const QString& path, const Settings& settings) : state_(std::make_unique<State>()) {
    state_->path = path;
    requireVideoLibraries();
    if (!settings.video && !settings.audio)
        throw MediaError(fileFailureText(QStringLiteral("Writing"), path, QStringLiteral("there is no stream to write")));

    // The "file:" prefix keeps a name with a colon from being read as another protocol, and
    // the white list keeps the muxer's second pass on the local file.
    const QByteArray url = "file:" + QFileInfo(path).absoluteFilePath().toUtf8();
    AVFormatContext* file = nullptr;
    checkWriting(
        avformat_alloc_output_context2(&file, nullptr, formatName(settings.container), url.constData()),
        path);
    state_->file.reset(file);
    file->protocol_whitelist = av_strdup("file");
    if (!file->protocol_whitelist) throw std::bad_alloc();

    if (settings.video) state_->video = std::make_unique<VideoEncoder>(file, *settings.video, path);
    if (settings.audio) state_->audio = std::make_unique<AudioEncoder>(file, *settings.audio, path);

    AVDictionary* ioOptions = nullptr;
    av_dict_set(&ioOptions, "protocol_whitelist", "file", 0);
    const int opened = avio_open2(&file->pb, url.constData(), AVIO_FLAG_WRITE, nullptr, &ioOptions);
    av_dict_free(&ioOptions);
    checkWriting(opened, path);

    // The MP4 muxers write their library's name as the encoding tool unless they mux bit-exact.
    if (settings.container != Container::quickTime) file->flags |= AVFMT_FLAG_BITEXACT;
    AVDictionary* options = muxerOptions(settings);
    const int initialised = avformat_init_output(file, &options);
    av_dict_free(&options);
    checkWriting(initialised, path);
    writeMetadata(*file, settings.container, settings.metadata);
    checkWriting(avformat_write_header(file, nullptr), path);
}

MediaWriter::~MediaWriter() = default;

bool MediaWriter::writeVideoFrame(const QImage& image, MediaTime time) {
    return state_->guarded([&] { return state_->takingVideo().encode(image, time); });
}

bool MediaWriter::writeVideoFrame(const EncoderPicture& picture, MediaTime time) {
    return state_->guarded([&] { return state_->takingVideo().encode(picture, time); });
}

int MediaWriter::droppedVideoFrames() const {
    return state_->video ? state_->video->droppedFrames() : 0;
}

QString MediaWriter::videoEncoderName() const {
    return state_->video ? state_->video->encoderName() : QString();
}

int MediaWriter::liveVideoThreads(int width, int height, int frameRate) {
    return media_detail::liveFrameThreads(width, height, frameRate);
}

void MediaWriter::writeAudio(std::span<const float> interleavedSamples) {
    state_->guarded([&] {
        if (!state_->audio || state_->finished)
            throw MediaError(
                fileFailureText(QStringLiteral("Writing"), state_->path, QStringLiteral("it takes no more audio")));
        state_->audio->write(interleavedSamples);
    });
}

void MediaWriter::finish() {
    if (state_->finished) return;
    state_->guarded([&] {
        if (state_->video) state_->video->finish();
        if (state_->audio) state_->audio->finish();
        checkWriting(av_write_trailer(state_->file.get()), state_->path);
        checkWriting(avio_closep(&state_->file->pb), state_->path);
        state_->finished = true;
    });
}

} // namespace vistrel
