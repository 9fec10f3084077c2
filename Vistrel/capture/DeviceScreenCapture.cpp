#include "Vistrel/capture/DeviceScreenCapture.h"

#include <thread>

namespace vistrel {

DeviceScreenError::DeviceScreenError(Kind kind) : UserFacingError(descriptionOf(kind)), kind_(kind) {}

QString DeviceScreenError::descriptionOf(Kind kind) {
    switch (kind) {
    case Kind::notConnected:
        return QStringLiteral(
            "No iPhone or iPad found. Connect it with a cable, unlock it and tap Trust, then wait a few seconds.");
    case Kind::noFrames:
        return QStringLiteral("The iPhone or iPad isn't sending its screen. Unlock it, keep it awake, and try again.");
    case Kind::disconnected:
        return QStringLiteral("The iPhone or iPad was disconnected or locked, so the recording stopped.");
    }
    return {};
}

DeviceScreenCapture::DeviceScreenCapture(DeviceScreens& screens, const QString& deviceID, RecordingWriter& writer,
                                         RecordingClock& clock, FirstFrameWait wait)
    : screens_(screens), deviceID_(deviceID), writer_(writer), clock_(clock), wait_(wait) {}

DeviceScreenCapture::~DeviceScreenCapture() { stop(); }

QSize DeviceScreenCapture::configure(bool systemAudio) {
    const std::vector<DeviceScreens::Device> devices = screens_.devices();
    if (devices.empty()) throw DeviceScreenError(DeviceScreenError::Kind::notConnected);
    DeviceScreens::Device chosen = devices.front();
    for (const DeviceScreens::Device& device : devices)
        if (device.id == deviceID_) chosen = device;
    targetDescription_ = chosen.name;
    stream_ = screens_.open(chosen);
    if (!stream_) throw DeviceScreenError(DeviceScreenError::Kind::notConnected);
    systemAudio_ = systemAudio;
    return QSize(chosen.pixelSize.width() & ~1, chosen.pixelSize.height() & ~1);
}

void DeviceScreenCapture::start() {
    if (!stream_) throw DeviceScreenError(DeviceScreenError::Kind::notConnected);
    DeviceScreenStream::Callbacks callbacks;
    callbacks.video = [this](const QImage& image, SampleTime time) { receiveVideo(image, time); };
    if (systemAudio_) callbacks.audio = [this](AudioSample sample) { receiveAudio(std::move(sample)); };
    callbacks.disconnected = [this] { emit error(DeviceScreenError::descriptionOf(DeviceScreenError::Kind::disconnected)); };
    callbacks.failed = [this](const QString& reason) {
        emit error(reason.isEmpty() ? DeviceScreenError::descriptionOf(DeviceScreenError::Kind::disconnected) : reason);
    };
    if (!stream_->start(std::move(callbacks), systemAudio_))
        throw DeviceScreenError(DeviceScreenError::Kind::notConnected);
    for (int attempt = 0; attempt < wait_.attempts && framesReceived_ == 0; ++attempt)
        std::this_thread::sleep_for(wait_.interval);
    if (framesReceived_ > 0) return;
    stream_->stop();
    throw DeviceScreenError(DeviceScreenError::Kind::noFrames);
}

void DeviceScreenCapture::stop() {
    if (stream_ && stream_->isRunning()) stream_->stop();
}

void DeviceScreenCapture::receiveVideo(const QImage& image, SampleTime hostTime) {
    ++framesReceived_;
    if (!hostTime.isValid()) return;
    // Any picture starts the clock: the device sends no partial frames.
    clock_.startIfNeeded(hostTime.seconds());
    if (const std::optional<SampleTime> time = clock_.retime(hostTime)) writer_.appendVideo(image, *time);
}

void DeviceScreenCapture::receiveAudio(AudioSample sample) {
    ++audioBuffersReceived_;
    appendSound(clock_, writer_, std::move(sample));
}

} // namespace vistrel
