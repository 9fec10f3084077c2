#pragma once

// The screen of a take when it records a display, a window or an area: resolves the target
// against the desktop's displays and windows, grabs it at the take's frame rate, starts the take's
// clock with the first complete frame and hands every frame, restamped onto the clock, to the
// screen writer (which converts and encodes on its own thread). With system audio on, the sound
// the computer plays (the default output's monitor) goes into the same writer.
//
// Threads: as ScreenSource says. Frames arrive on the grab stream's thread, system sound on the
// sound stream's thread; each counter has one writer.

#include "Vistrel/platform/CaptureDevices.h"
#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/capture/RecordingWriter.h"
#include "Vistrel/capture/ScreenCaptureError.h"
#include "Vistrel/capture/ScreenSource.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace vistrel {

class ScreenCapture : public ScreenSource {
    Q_OBJECT
public:
    // Widest frame a take records; wider targets are scaled down to it.
    static constexpr int kMaxPixelWidth = 5120;
    // An area with less than this left on either side, once clipped to its display, is refused.
    static constexpr int kMinAreaSide = 40;
    // The name of the system's sound as a capture device (the default output's monitor).
    static inline const QString systemAudioDeviceID = QStringLiteral("@DEFAULT_MONITOR@");

    // `systemAudio` opens the system's sound when options.systemAudio is on; none records no sound.
    ScreenCapture(ScreenGrabber& grabber, RecordingWriter& writer, RecordingClock& clock,
                  CaptureDevices* systemAudio = nullptr);
    ~ScreenCapture() override;

    QSize configure(const CaptureOptions& options) override;
    void start() override;
    void stop() override;

    QRect captureRect() const override { return captureRect_; }
    CaptureAreas captureAreas() const override;
    double scale() const override { return scale_; }
    QString targetDescription() const override { return targetDescription_; }
    std::optional<QString> documentTitle() const override { return documentTitle_; }
    std::int64_t framesReceived() const override { return framesReceived_; }
    std::int64_t audioBuffersReceived() const override { return audioBuffersReceived_; }
    std::vector<TimeRange> unseen() const override;
    QSize pixelSize() const { return pixelSize_; }

    // Called once, on the frame thread, when the first complete frame has started the clock.
    std::function<void()> onFirstFrame;

    // Width and height × scale; wider than kMaxPixelWidth scaled down to it; each side truncated
    // and rounded down to even.
    static QSize pixelSizeFor(const QSizeF& points, double scale);
    // "App — Title", either alone when the other is empty.
    static QString windowDescription(const QString& appName, const QString& title);

private:
    void receiveFrame(const QImage& image, SampleTime hostTime);
    void receiveAudio(AudioSample sample);
    void windowMoved(QPoint topLeft, SampleTime hostTime);

    ScreenGrabber& grabber_;
    RecordingWriter& writer_;
    RecordingClock& clock_;
    CaptureDevices* systemAudio_;
    std::unique_ptr<ScreenGrabStream> stream_;
    std::unique_ptr<CaptureStream> audioStream_;
    QRect captureRect_;
    // Written on the frame thread while the window moves, read on the main thread.
    mutable std::mutex areasMutex_;
    CaptureAreas areas_;
    // Written on the frame thread, read once it has stopped.
    mutable std::mutex unseenMutex_;
    std::vector<TimeRange> unseen_;
    std::optional<double> lastGrabbed_; // recording seconds of the last picture grabbed
    QSize pixelSize_;
    double scale_ = 2;
    QString targetDescription_ = QStringLiteral("Display");
    std::optional<QString> documentTitle_;
    std::atomic<std::int64_t> framesReceived_ = 0;
    std::atomic<std::int64_t> audioBuffersReceived_ = 0;
};

} // namespace vistrel
