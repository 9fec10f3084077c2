#pragma once

// Cameras and microphones made up by a test: a list of devices, a default, and streams whose
// samples the test pushes itself (the pushing thread plays the stream's thread).

#include "Vistrel/platform/CaptureDevices.h"

#include <QStringList>

#include <map>
#include <set>

namespace vistrel {

class FakeCaptureStream final : public CaptureStream {
public:
    FakeCaptureStream(QString id, QStringList& log) : id_(std::move(id)), log_(log) {}
    void start(Callbacks callbacks) override;
    void stop() override;
    bool isRunning() const override { return running_; }
    void setAudioBufferMs(int ms) override { audioBufferMs_ = ms; }
    // What the capture asked for before starting; 0 when it kept the default.
    int audioBufferMs() const { return audioBufferMs_; }

    void push(AudioSample sample);
    void push(const QImage& image, SampleTime hostTime);
    void disconnect();
    void fail(const QString& reason);

private:
    QString id_;
    QStringList& log_;
    Callbacks callbacks_;
    int audioBufferMs_ = 0;
    bool running_ = false;
};

class FakeCaptureDevices final : public CaptureDevices {
public:
    std::vector<CaptureDeviceInfo> cameras;
    std::vector<CaptureDeviceInfo> microphones;
    std::optional<CaptureDeviceInfo> defaultCamera;
    std::optional<CaptureDeviceInfo> defaultMicrophone;

    std::vector<CaptureDeviceInfo> devices(CaptureKind kind) override;
    std::optional<CaptureDeviceInfo> defaultDevice(CaptureKind kind) override;
    std::unique_ptr<CaptureStream> open(CaptureKind kind, const CaptureDeviceInfo& device) override;

    // Opening these device ids throws, as a device that is busy or gone does.
    std::set<QString> failing;
    // The stream last opened for each device id; owned by its capture.
    std::map<QString, FakeCaptureStream*> opened;
    // "open <id>" and "stop <id>", in order.
    QStringList log;
    // How many times the devices of each kind were listed.
    std::map<CaptureKind, int> listings;
};

} // namespace vistrel
