#include "Vistrel/platform/testing/FakeDeviceScreens.h"

namespace vistrel {

bool FakeDeviceScreenStream::start(Callbacks callbacks, bool withAudio) {
    callbacks_ = std::move(callbacks);
    withAudio_ = withAudio;
    running_ = runs;
    if (running_)
        for (const auto& [image, time] : framesOnStart) push(image, time);
    return running_;
}

void FakeDeviceScreenStream::push(const QImage& image, SampleTime hostTime) {
    if (running_ && callbacks_.video) callbacks_.video(image, hostTime);
}

void FakeDeviceScreenStream::push(AudioSample sample) {
    if (running_ && withAudio_ && callbacks_.audio) callbacks_.audio(std::move(sample));
}

void FakeDeviceScreenStream::disconnect() {
    if (callbacks_.disconnected) callbacks_.disconnected();
}

std::unique_ptr<DeviceScreenStream> FakeDeviceScreens::open(const Device& device) {
    std::unique_ptr<FakeDeviceScreenStream> stream = nextStream ? std::move(nextStream) : std::make_unique<FakeDeviceScreenStream>();
    lastOpened = stream.get();
    lastOpenedID = device.id;
    return stream;
}

} // namespace vistrel
