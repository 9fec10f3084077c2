#include "Vistrel/platform/linux/v4l2/V4l2Cameras.h"

#include "Vistrel/capture/RecordingClock.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace vistrel::V4l2Cameras {

namespace {

std::optional<QString> captureDeviceName(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    v4l2_capability capability{};
    const bool queried = ioctl(fd, VIDIOC_QUERYCAP, &capability) == 0;
    ::close(fd);
    const std::uint32_t caps = (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps : capability.capabilities;
    if (!queried || !(caps & V4L2_CAP_VIDEO_CAPTURE)) return std::nullopt;
    return QString::fromUtf8(reinterpret_cast<const char*>(capability.card));
}

class V4l2CameraStream final : public CaptureStream {
public:
    explicit V4l2CameraStream(CaptureDeviceInfo device) : device_(std::move(device)) {}
    ~V4l2CameraStream() override { stop(); }

    void start(Callbacks callbacks) override {
        callbacks_ = std::move(callbacks);
        stopping_ = false;
        running_ = true;
        thread_ = std::thread([this] { run(); });
    }

    void stop() override {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        running_ = false;
    }

    bool isRunning() const override { return running_; }

private:
    void run() {
        avdevice_register_all();
        const AVInputFormat* format = av_find_input_format("v4l2");
        AVDictionary* options = nullptr;
        av_dict_set(&options, "video_size", "1280x720", 0);
        AVFormatContext* input = avformat_alloc_context();
        input->interrupt_callback = {[](void* self) { return int(static_cast<V4l2CameraStream*>(self)->stopping_.load()); }, this};
        int result = avformat_open_input(&input, device_.id.toUtf8().constData(), format, &options);
        av_dict_free(&options);
        if (result < 0) {
            // The camera may not offer 1280 × 720: its own size then.
            input = avformat_alloc_context();
            input->interrupt_callback = {[](void* self) { return int(static_cast<V4l2CameraStream*>(self)->stopping_.load()); }, this};
            result = avformat_open_input(&input, device_.id.toUtf8().constData(), format, nullptr);
        }
        if (result < 0) return finish(nullptr, nullptr, result);
        AVCodecContext* decoder = nullptr;
        const int index = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index >= 0) {
            const AVCodec* codec = avcodec_find_decoder(input->streams[index]->codecpar->codec_id);
            decoder = codec ? avcodec_alloc_context3(codec) : nullptr;
            if (!decoder || avcodec_parameters_to_context(decoder, input->streams[index]->codecpar) < 0 ||
                avcodec_open2(decoder, codec, nullptr) < 0)
                return finish(input, decoder, AVERROR_DECODER_NOT_FOUND);
        }
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        SwsContext* scaler = nullptr;
        while (!stopping_) {
            result = av_read_frame(input, packet);
            if (result < 0) break;
            if (packet->stream_index == index && avcodec_send_packet(decoder, packet) >= 0) {
                while (avcodec_receive_frame(decoder, frame) >= 0) {
                    const double host = RecordingClock::hostTime();
                    QImage image(frame->width, frame->height, QImage::Format_RGB32);
                    scaler = sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format),
                                                  frame->width, frame->height, AV_PIX_FMT_RGB32, SWS_BILINEAR,
                                                  nullptr, nullptr, nullptr);
                    if (scaler && !image.isNull()) {
                        uint8_t* target[4] = {image.bits(), nullptr, nullptr, nullptr};
                        const int stride[4] = {int(image.bytesPerLine()), 0, 0, 0};
                        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, target, stride);
                        if (callbacks_.video)
                            callbacks_.video(image, SampleTime::fromSeconds(host, 1'000'000'000).value_or(SampleTime{}));
                    }
                }
            }
            av_packet_unref(packet);
        }
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        finish(input, decoder, stopping_ ? 0 : result);
    }

    void finish(AVFormatContext* input, AVCodecContext* decoder, int result) {
        avcodec_free_context(&decoder);
        if (input) avformat_close_input(&input);
        running_ = false;
        if (stopping_ || result >= 0) return;
        if (result == AVERROR(ENODEV) || result == AVERROR(EIO) || result == AVERROR(ENOENT)) {
            if (callbacks_.disconnected) callbacks_.disconnected();
        } else if (callbacks_.failed) {
            char text[AV_ERROR_MAX_STRING_SIZE] = {};
            av_strerror(result, text, sizeof text);
            callbacks_.failed(QString::fromUtf8(text));
        }
    }

    CaptureDeviceInfo device_;
    Callbacks callbacks_;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> running_ = false;
};

} // namespace

std::vector<CaptureDeviceInfo> devices() {
    std::vector<CaptureDeviceInfo> cameras;
    const QDir dev(QStringLiteral("/dev"));
    for (const QString& name : dev.entryList({QStringLiteral("video*")}, QDir::System, QDir::Name)) {
        const QString path = dev.filePath(name);
        if (const std::optional<QString> card = captureDeviceName(path)) cameras.push_back({path, *card});
    }
    return cameras;
}

std::optional<CaptureDeviceInfo> defaultDevice() {
    const std::vector<CaptureDeviceInfo> cameras = devices();
    if (cameras.empty()) return std::nullopt;
    return cameras.front();
}

std::unique_ptr<CaptureStream> open(const CaptureDeviceInfo& device) { return std::make_unique<V4l2CameraStream>(device); }

} // namespace vistrel::V4l2Cameras
