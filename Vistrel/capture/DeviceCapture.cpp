#include "Vistrel/capture/DeviceCapture.h"

#include "Vistrel/capture/DeviceCaptureError.h"
#include "Vistrel/capture/LevelMeter.h"

namespace vistrel {

namespace {

constexpr int kCameraFrameRate = 30;
constexpr int kMicrophoneSampleRate = 48000;

} // namespace

QString DeviceCapture::kindText(CaptureKind kind) {
    return kind == CaptureKind::camera ? QStringLiteral("camera") : QStringLiteral("microphone");
}

DeviceCapture::DeviceCapture(CaptureDevices& devices, CaptureKind kind, const std::optional<QString>& deviceID,
                             const QString& path, RecordingClock& clock, RecordingWriter::Options writerOptions)
    : kind_(kind), clock_(clock) {
    std::optional<CaptureDeviceInfo> chosen;
    if (deviceID) {
        for (const CaptureDeviceInfo& device : devices.devices(kind))
            if (device.id == *deviceID) chosen = device;
    }
    if (!chosen) {
        chosen = devices.defaultDevice(kind);
        if (!chosen) throw DeviceCaptureError(kind);
        usedFallback_ = deviceID.has_value();
    }
    device_ = *chosen;
    stream_ = devices.open(kind, device_);
    writer_ = std::make_unique<RecordingWriter>(path, std::move(writerOptions));
    if (kind == CaptureKind::microphone) writer_->configureAudio(1, kMicrophoneSampleRate);
}

DeviceCapture::~DeviceCapture() {
    if (stream_) stream_->stop();
}

void DeviceCapture::start() {
    CaptureStream::Callbacks callbacks;
    if (kind_ == CaptureKind::microphone) callbacks.audio = [this](AudioSample sample) { receiveAudio(std::move(sample)); };
    else callbacks.video = [this](const QImage& image, SampleTime time) { receiveVideo(image, time); };
    callbacks.disconnected = [this] {
        emit problem(QStringLiteral("The %1 “%2” was disconnected during the recording.").arg(kindText(kind_), device_.name));
    };
    callbacks.failed = [this](const QString& reason) {
        emit problem(QStringLiteral("The %1 stopped working: %2.")
                         .arg(kindText(kind_), reason.isEmpty() ? QStringLiteral("unknown error") : reason));
    };
    stream_->start(std::move(callbacks));
}

std::optional<QString> DeviceCapture::stop(std::optional<SampleTime> endAt, double timeoutSeconds) {
    stream_->stop();
    writer_->finish(endAt, timeoutSeconds);
    if (writer_->isHealthy()) return writer_->path();
    return std::nullopt;
}

// A sample is before the take by its own stamp, not by when it arrives: one on its way while the
// clock started is as early as one that came before.
bool DeviceCapture::beforeStart(SampleTime hostStamp) {
    const std::optional<double> start = clock_.start();
    // A bad stamp after the start is no early one: retime drops it.
    if (start && (!hostStamp.isValid() || hostStamp.seconds() >= *start)) return false;
    ++buffersBeforeStart_;
    return true;
}

void DeviceCapture::receiveAudio(AudioSample sample) {
    ++buffersReceived_;
    if (audioListener) audioListener(sample);
    if (const std::optional<float> peak = LevelMeter::peak(sample.samples)) {
        const float value = float(LevelMeter::scaled(LevelMeter::decibels(*peak), -50));
        std::lock_guard lock(levelMutex_);
        smoothedLevel_ = LevelMeter::recordingLevel(smoothedLevel_, value);
    }
    if (beforeStart(sample.time)) return;
    const std::optional<SampleTime> time = clock_.retime(sample.time);
    if (!time) return;
    sample.time = *time;
    writer_->appendAudio(std::move(sample));
}

void DeviceCapture::receiveVideo(const QImage& image, SampleTime hostTime) {
    ++buffersReceived_;
    if (videoListener && !image.isNull()) videoListener(image);
    if (beforeStart(hostTime) || image.isNull()) return;
    const std::optional<SampleTime> time = clock_.retime(hostTime);
    if (!time) return;
    if (videoSize_.isEmpty()) {
        // 4:2:0 pictures need even sides.
        videoSize_ = QSize(image.width() & ~1, image.height() & ~1);
        if (videoSize_.isEmpty()) return;
        writer_->configureVideo(videoSize_.width(), videoSize_.height(), RecordingWriter::VideoCodec::h264,
                                kCameraFrameRate);
    }
    writer_->appendVideo(image.size() == videoSize_ ? image
                                                    : image.scaled(videoSize_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                         *time);
}

float DeviceCapture::smoothedLevel() const {
    std::lock_guard lock(levelMutex_);
    return smoothedLevel_;
}

QString DeviceCapture::statusLine() const {
    return QStringLiteral("%1 '%2': running=%3 buffers=%4 (before start %5) | %6")
        .arg(kindText(kind_), device_.name, stream_->isRunning() ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(buffersReceived_.load())
        .arg(buffersBeforeStart_.load())
        .arg(writer_->statusLine());
}

} // namespace vistrel
