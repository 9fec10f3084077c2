#include "Vistrel/platform/testing/FakeCaptureDevices.h"

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

void FakeCaptureStream::start(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    running_ = true;
}

void FakeCaptureStream::stop() {
    if (running_) log_ << QStringLiteral("stop ") + id_;
    running_ = false;
}

void FakeCaptureStream::push(AudioSample sample) {
    if (running_ && callbacks_.audio) callbacks_.audio(std::move(sample));
}

void FakeCaptureStream::push(const QImage& image, SampleTime hostTime) {
    if (running_ && callbacks_.video) callbacks_.video(image, hostTime);
}

void FakeCaptureStream::disconnect() {
    if (callbacks_.disconnected) callbacks_.disconnected();
}

void FakeCaptureStream::fail(const QString& reason) {
    if (callbacks_.failed) callbacks_.failed(reason);
}

std::vector<CaptureDeviceInfo> FakeCaptureDevices::devices(CaptureKind kind) {
    ++listings[kind];
    return kind == CaptureKind::camera ? cameras : microphones;
}

std::optional<CaptureDeviceInfo> FakeCaptureDevices::defaultDevice(CaptureKind kind) {
    return kind == CaptureKind::camera ? defaultCamera : defaultMicrophone;
}

std::unique_ptr<CaptureStream> FakeCaptureDevices::open(CaptureKind, const CaptureDeviceInfo& device) {
    if (failing.contains(device.id)) throw UserFacingError(QStringLiteral("The device is busy."));
    auto stream = std::make_unique<FakeCaptureStream>(device.id, log);
    log << QStringLiteral("open ") + device.id;
    opened[device.id] = stream.get();
    return stream;
}

} // namespace vistrel
