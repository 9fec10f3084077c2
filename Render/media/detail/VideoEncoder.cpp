#include "Render/media/detail/VideoEncoder.h"

#include "Render/media/HardwareVideoEncoding.h"
#include "Render/media/MediaError.h"
#include "Render/media/detail/EncoderOutput.h"
#include "Render/media/detail/StreamTime.h"
#include "VistrelCore/support/FileFailureText.h"


#include <QThread>

#include <algorithm>
#include <cmath>

namespace vistrel::media_detail {

namespace {

constexpr int kMaxDimension = 16384;
constexpr int kMaxFrameRate = 1000;

// Left to itself the encoder runs one and a half frame threads per core, each holding a frame
// being coded with its reconstructed, half-pel and look-ahead planes: about 12 bytes a pixel, so
// 300 MB at 1080p and over 1 GB at 2160p on eight cores, more than the rest of an export. Past
// one thread per core more threads only wait; below four, large frames code too slowly.
constexpr double kFrameThreadBytesPerPixel = 12;
constexpr double kFrameThreadBudgetBytes = 160.0 * 1024 * 1024;
constexpr int kFewestFrameThreads = 4;

// The cores this process may run on: QThread reads its affinity (taskset, a container's cpuset),
// where std::thread::hardware_concurrency counts the machine's, and x264 on two cores of fifteen
// was given frame and look-ahead threads for fifteen.
int cores() {
    return std::max(1, QThread::idealThreadCount());
}

int frameThreads(int width, int height) {
    const int withinBudget = int(kFrameThreadBudgetBytes / (kFrameThreadBytesPerPixel * width * height));
    return std::min(cores(), std::max(kFewestFrameThreads, withinBudget));
}

// A live writer codes each frame as it comes, so it needs only enough frame threads to keep up with
// the pixel rate, with room to spare on a busy machine. Left to itself x264 starts one and a half
// a core (22 on 15 cores), and their hand-overs and wake-ups cost more than the frames they
// spread: grabbing 1080p60 at ultrafast took a quarter more processor time with 22 than with four,
// for no more frames. One thread for every 1920 × 1080 × 15 pixels a second leaves each thread
// busy about an eighth of the time at ultrafast: 2 threads at 1080p30, 4 at 1080p60, 16 at
// 2160p60 (held to the cores).
constexpr double kLivePixelsPerSecondPerThread = 1920.0 * 1080 * 15;
constexpr int kFewestLiveThreads = 2;


// x264 sizes its look-ahead (frame types and rate control, a stage every frame passes through)
// as a share of its frame threads, so capping the frame threads for memory starved the look-ahead
// too: with six at 1080p it ran on two threads and the frame threads waited for it most of the
// time. Half the cores is the share x264 gives it at the export's preset with its own frame-thread
// count; like x264, at most one per 128 rows, as thinner slices judge frames less well. The
// look-ahead works on quarter-size planes, so its threads cost little memory.
int lookaheadThreads(int height) {
    return std::clamp(std::min(cores() / 2, height / 128), 1, 16);
}

// Between its look-ahead and its frame threads x264 keeps a buffer of B-frames + 1 analysed
// frames, each a full picture with its look-ahead planes (6 MiB at 1080p). A buffer of one
// makes the same file byte for byte with 20 MiB less, but the look-ahead then waits for the
// frame threads and they for it: x264 took 15 % longer on a busy machine, for the same
// processor time. So it keeps its own buffer.
QByteArray x264Parameters(int height) {
    return "lookahead-threads=" + QByteArray::number(lookaheadThreads(height));
}

void validate(const MediaWriter::VideoSettings& settings, const QString& path) {
    const auto refuse = [&](const QString& reason) {
        throw MediaError(fileFailureText(QStringLiteral("Writing"), path, reason));
    };
    const auto sizeFits = [](int side) { return side >= 2 && side <= kMaxDimension && side % 2 == 0; };
    if (!sizeFits(settings.width) || !sizeFits(settings.height))
        refuse(QStringLiteral("the video size %1 × %2 is not an even size up to %3")
                   .arg(settings.width)
                   .arg(settings.height)
                   .arg(kMaxDimension));
    if (settings.frameRate < 1 || settings.frameRate > kMaxFrameRate)
        refuse(QStringLiteral("the frame rate %1 is out of range").arg(settings.frameRate));
    if (!std::isfinite(settings.keyFrameIntervalSeconds) || settings.keyFrameIntervalSeconds <= 0 ||
        settings.keyFrameIntervalSeconds > 3600)
        refuse(QStringLiteral("the key frame interval is out of range"));
    if (settings.quality && (*settings.quality < 0 || *settings.quality > 51))
        refuse(QStringLiteral("the quality %1 is outside 0…51").arg(*settings.quality));
}

struct CodecChoice {
    const char* encoderName;
    int defaultQuality;
};

CodecChoice codecChoice(MediaWriter::VideoCodec codec) {
    switch (codec) {
    case MediaWriter::VideoCodec::h264:
        return {"libx264", 20};
    case MediaWriter::VideoCodec::hevc:
        return {"libx265", 23};
    }
    return {"libx264", 20};
}

} // namespace

int liveFrameThreads(int width, int height, int frameRate) {
    const double pixelRate = double(width) * height * frameRate;
    const int wanted = int(std::ceil(pixelRate / kLivePixelsPerSecondPerThread));
    return std::min(cores(), std::max(kFewestLiveThreads, wanted));
}

VideoEncoder::VideoEncoder(AVFormatContext* file, const MediaWriter::VideoSettings& settings,
                           const QString& path)
    : file_(file), path_(path), packet_(allocPacket()), conversion_(yuvScalerFlags(settings.conversion)) {
    validate(settings, path);
    openEncoder(settings);
    frame_ = allocYuvFrame(QSize(settings.width, settings.height), path_);
}

namespace {

// What every encoder of the stream is told alike: size, timing, key frames and colour.
void describeStream(AVCodecContext& c, const MediaWriter::VideoSettings& settings, const AVOutputFormat& format) {
    c.width = settings.width;
    c.height = settings.height;
    c.time_base = settings.timing == MediaWriter::VideoSettings::Timing::constantRate ? AVRational{1, settings.frameRate}
                                                                                       : kTickBase;
    c.framerate = AVRational{settings.frameRate, 1};
    c.sample_aspect_ratio = AVRational{1, 1};
    c.gop_size = std::max(1, int(std::lround(settings.keyFrameIntervalSeconds * settings.frameRate)));
    if (!settings.frameReordering) c.max_b_frames = 0;
    c.color_primaries = AVCOL_PRI_BT709;
    c.color_trc = AVCOL_TRC_BT709;
    c.colorspace = AVCOL_SPC_BT709;
    c.color_range = AVCOL_RANGE_MPEG;
    if (format.flags & AVFMT_GLOBALHEADER) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
}

} // namespace

void VideoEncoder::openEncoder(const MediaWriter::VideoSettings& settings) {
    stream_ = avformat_new_stream(file_, nullptr);
    if (!stream_) throw std::bad_alloc();
    const bool hardware = settings.encoder == MediaWriter::VideoSettings::Encoder::hardwareWhenAvailable &&
                          HardwareVideoEncoding::canEncode(settings.codec) && openHardwareEncoder(settings);
    if (!hardware) openSoftwareEncoder(settings);

    checkWriting(avcodec_parameters_from_context(stream_->codecpar, encoder_.get()), path_);
    stream_->time_base = encoder_->time_base;
    stream_->avg_frame_rate = encoder_->framerate;
    // Players of QuickTime and MP4 files expect HEVC as 'hvc1' (parameter sets in the sample
    // description only); FFmpeg's default is 'hev1'.
    if (settings.codec == MediaWriter::VideoCodec::hevc)
        stream_->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
}

bool VideoEncoder::openHardwareEncoder(const MediaWriter::VideoSettings& settings) {
    const char* name = settings.codec == MediaWriter::VideoCodec::hevc ? "hevc_vaapi" : "h264_vaapi";
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    std::unique_ptr<HardwareUpload> upload = codec ? HardwareUpload::open(QSize(settings.width, settings.height)) : nullptr;
    if (!upload) return false;
    CodecContextPtr context(avcodec_alloc_context3(codec));
    if (!context) throw std::bad_alloc();
    describeStream(*context, settings, *file_->oformat);
    context->pix_fmt = AV_PIX_FMT_VAAPI;
    context->hw_frames_ctx = upload->framesContext();
    // Constant quality, the software encoders' scale: the driver's quantiser for every frame.
    context->global_quality = settings.quality.value_or(codecChoice(settings.codec).defaultQuality);
    if (!context->hw_frames_ctx || avcodec_open2(context.get(), codec, nullptr) < 0) return false;
    encoder_ = std::move(context);
    hardware_ = std::move(upload);
    return true;
}

void VideoEncoder::openSoftwareEncoder(const MediaWriter::VideoSettings& settings) {
    const CodecChoice choice = codecChoice(settings.codec);
    const AVCodec* codec = avcodec_find_encoder_by_name(choice.encoderName);
    if (!codec)
        throw MediaError(fileFailureText(QStringLiteral("Writing"), path_,
                                         QStringLiteral("the %1 encoder is not available")
                                             .arg(QString::fromLatin1(choice.encoderName))));
    encoder_.reset(avcodec_alloc_context3(codec));
    if (!encoder_) throw std::bad_alloc();

    AVCodecContext* c = encoder_.get();
    describeStream(*c, settings, *file_->oformat);
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    if (settings.frameReordering) c->thread_count = frameThreads(settings.width, settings.height);
    else if (settings.codec == MediaWriter::VideoCodec::h264)
        c->thread_count = liveFrameThreads(settings.width, settings.height, settings.frameRate);

    AVDictionary* options = nullptr;
    av_dict_set(&options, "preset", settings.preset.toUtf8().constData(), 0);
    av_dict_set_int(&options, "crf", settings.quality.value_or(choice.defaultQuality), 0);
    if (settings.codec == MediaWriter::VideoCodec::h264 && settings.frameReordering) {
        av_dict_set(&options, "x264-params", x264Parameters(settings.height).constData(), 0);
    }
    if (settings.codec == MediaWriter::VideoCodec::hevc) {
        // libx265 prints its own banner and statistics unless told otherwise, and follows the
        // B-frame count only through its own parameters.
        QByteArray params = "log-level=error";
        if (!settings.frameReordering) params += ":bframes=0";
        av_dict_set(&options, "x265-params", params.constData(), 0);
    }
    const int opened = avcodec_open2(c, codec, &options);
    av_dict_free(&options);
    checkWriting(opened, path_);
}

bool VideoEncoder::takes(MediaTime time) {
    if (time < MediaTime() || (lastTime_ && time <= *lastTime_)) {
        ++dropped_;
        return false;
    }
    return true;
}

void VideoEncoder::send(const AVFrame& frame, MediaTime time) {
    // The encoder keeps a reference to the frame's buffers, never to the frame itself.
    FramePtr stamped = hardware_ ? hardware_->upload(frame, path_) : FramePtr(av_frame_clone(&frame));
    if (!stamped) throw std::bad_alloc();
    stamped->pts = toStreamTime(time, encoder_->time_base);
    encodeAndWrite(encoder_.get(), stamped.get(), stream_, file_, packet_.get(), path_);
    lastTime_ = time;
}

bool VideoEncoder::encode(const QImage& image, MediaTime time) {
    if (image.isNull()) {
        ++dropped_;
        return false;
    }
    if (!takes(time)) return false;
    checkWriting(av_frame_make_writable(frame_.get()), path_);
    conversion_.convert(image, *frame_, path_);
    send(*frame_, time);
    return true;
}

bool VideoEncoder::encode(const EncoderPicture& picture, MediaTime time) {
    if (picture.isNull()) {
        ++dropped_;
        return false;
    }
    if (picture.size() != QSize(frame_->width, frame_->height))
        throw MediaError(
            fileFailureText(QStringLiteral("Writing"), path_, QStringLiteral("a picture of another size than the stream's")));
    if (!takes(time)) return false;
    send(*picture.frame(), time);
    return true;
}

void VideoEncoder::finish() {
    encodeAndWrite(encoder_.get(), nullptr, stream_, file_, packet_.get(), path_);
}

} // namespace vistrel::media_detail
