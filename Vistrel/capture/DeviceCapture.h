#pragma once

// Records one camera or one microphone of a take into its own file ("camera.mov", "mic.mov"):
// opens the chosen device (the default when it is missing), restamps every sample onto the take's
// recording clock and hands it to its RecordingWriter. A microphone also meters its level and
// passes every buffer to an optional listener.
//
// Threads: made, started and stopped on the main thread. Samples arrive on the device stream's
// thread, where audioListener is called and the level and counts are updated; problem() is
// emitted from there and, being queued, reaches main-thread receivers on the main thread.

#include "Vistrel/platform/CaptureDevices.h"
#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/capture/RecordingWriter.h"

#include <QObject>

#include <atomic>
#include <mutex>

namespace vistrel {

class DeviceCapture : public QObject {
    Q_OBJECT
public:
    // Throws DeviceCaptureError when no device can be opened, the backend's error when the device
    // refuses, and MediaError when the file cannot be made.
    DeviceCapture(CaptureDevices& devices, CaptureKind kind, const std::optional<QString>& deviceID,
                  const QString& path, RecordingClock& clock, RecordingWriter::Options writerOptions = {});
    ~DeviceCapture() override;

    static QString kindText(CaptureKind kind);

    void start();
    // Stops the device and finishes the file at `endAt`; the file's path when its writer is
    // healthy, none otherwise (also without a writer that ever started).
    std::optional<QString> stop(std::optional<SampleTime> endAt,
                                double timeoutSeconds = RecordingWriter::kFinishTimeoutSeconds);

    CaptureKind kind() const { return kind_; }
    const QString& deviceName() const { return device_.name; }
    bool usedFallback() const { return usedFallback_; }
    int buffersReceived() const { return buffersReceived_; }
    int buffersBeforeStart() const { return buffersBeforeStart_; }
    // The microphone's smoothed level, 0…1.
    float smoothedLevel() const;
    // "microphone 'Name': running=false buffers=1480 (before start 9) | mic.mov: status=2 …"
    QString statusLine() const;
    RecordingWriter& writer() { return *writer_; }

    // Set before start(); called on the capture thread with every microphone buffer.
    std::function<void(const AudioSample&)> audioListener;
    // Set before start(); called on the capture thread with every camera picture.
    std::function<void(const QImage&)> videoListener;

signals:
    void problem(const QString& sentence);

private:
    void receiveAudio(AudioSample sample);
    void receiveVideo(const QImage& image, SampleTime time);
    bool beforeStart(SampleTime hostStamp);

    CaptureKind kind_;
    RecordingClock& clock_;
    CaptureDeviceInfo device_;
    bool usedFallback_ = false;
    std::unique_ptr<RecordingWriter> writer_;
    std::unique_ptr<CaptureStream> stream_;
    std::atomic<int> buffersReceived_ = 0;
    std::atomic<int> buffersBeforeStart_ = 0;
    // The camera file's size, fixed by its first frame; later frames are scaled to it.
    QSize videoSize_;
    mutable std::mutex levelMutex_;
    float smoothedLevel_ = 0;
};

} // namespace vistrel
