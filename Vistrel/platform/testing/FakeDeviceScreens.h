#pragma once

// Attached device screens made up by a test; the test pushes pictures and sound itself.

#include "Vistrel/platform/DeviceScreens.h"

namespace vistrel {

class FakeDeviceScreenStream final : public DeviceScreenStream {
public:
    // False makes start() report a stream that does not run.
    bool runs = true;
    // Pictures pushed from start() itself (before it returns), as a device sends them at once.
    std::vector<std::pair<QImage, SampleTime>> framesOnStart;

    bool start(Callbacks callbacks, bool withAudio) override;
    void stop() override { running_ = false; }
    bool isRunning() const override { return running_; }

    bool withAudio() const { return withAudio_; }
    void push(const QImage& image, SampleTime hostTime);
    void push(AudioSample sample);
    void disconnect();

private:
    Callbacks callbacks_;
    bool running_ = false;
    bool withAudio_ = false;
};

class FakeDeviceScreens final : public DeviceScreens {
public:
    std::vector<Device> attached;
    // Handed out by the next open(); a fresh one when empty.
    std::unique_ptr<FakeDeviceScreenStream> nextStream;
    FakeDeviceScreenStream* lastOpened = nullptr;
    QString lastOpenedID;

    std::vector<Device> devices() override { return attached; }
    std::unique_ptr<DeviceScreenStream> open(const Device& device) override;
};

} // namespace vistrel
