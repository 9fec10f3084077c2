#pragma once

// Records the screen of an attached phone or tablet as the take's screen: opens the device (the
// first attached one when the chosen id is gone), starts the take's clock with the first picture,
// restamps pictures and sound onto it and appends them to the take's screen writer.
//
// Threads: configure(), start() and stop() on the main thread (start() blocks until the first
// picture, at most about 8 s). Samples arrive on the device stream's thread; error() is emitted
// there and reaches main-thread receivers queued.

#include "Vistrel/platform/DeviceScreens.h"
#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/capture/RecordingWriter.h"
#include "Vistrel/capture/ScreenSource.h"
#include "VistrelCore/support/UserFacingError.h"

#include <atomic>

namespace vistrel {

class DeviceScreenError : public UserFacingError {
public:
    enum class Kind { notConnected, noFrames, disconnected };
    explicit DeviceScreenError(Kind kind);
    Kind kind() const { return kind_; }
    static QString descriptionOf(Kind kind);

private:
    Kind kind_;
};

class DeviceScreenCapture : public ScreenSource {
    Q_OBJECT
public:
    // How long start() waits for the first picture: `attempts` checks `interval` apart.
    struct FirstFrameWait {
        int attempts = 80;
        std::chrono::milliseconds interval{100};
    };

    DeviceScreenCapture(DeviceScreens& screens, const QString& deviceID, RecordingWriter& writer,
                        RecordingClock& clock, FirstFrameWait wait);
    DeviceScreenCapture(DeviceScreens& screens, const QString& deviceID, RecordingWriter& writer, RecordingClock& clock)
        : DeviceScreenCapture(screens, deviceID, writer, clock, FirstFrameWait{}) {}
    ~DeviceScreenCapture() override;

    // Opens the device; the answer is the pixel size for the writer's video, each side rounded
    // down to even. Throws DeviceScreenError (notConnected) or the backend's error.
    QSize configure(bool systemAudio);
    QSize configure(const CaptureOptions& options) override { return configure(options.systemAudio); }
    // Returns once the first picture has arrived; throws DeviceScreenError (notConnected when the
    // device does not run, noFrames when no picture came).
    void start() override;
    void stop() override;

    QRect captureRect() const override { return {}; }
    double scale() const override { return 1.0; }
    QString targetDescription() const override { return targetDescription_; }
    std::int64_t framesReceived() const override { return framesReceived_; }
    std::int64_t audioBuffersReceived() const override { return audioBuffersReceived_; }

private:
    void receiveVideo(const QImage& image, SampleTime hostTime);
    void receiveAudio(AudioSample sample);

    DeviceScreens& screens_;
    QString deviceID_;
    RecordingWriter& writer_;
    RecordingClock& clock_;
    FirstFrameWait wait_;
    QString targetDescription_ = QStringLiteral("iPhone");
    std::unique_ptr<DeviceScreenStream> stream_;
    bool systemAudio_ = false;
    std::atomic<std::int64_t> framesReceived_ = 0;
    std::atomic<std::int64_t> audioBuffersReceived_ = 0;
};

} // namespace vistrel
