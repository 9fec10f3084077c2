#pragma once

// The live meter of the chosen microphone before a take: opens the microphone on its own, reads
// the root-mean-square level of the last 80 ms of sound every 80 ms, publishes it smoothed
// between 0 and 1, and turns itself off 15 s after the last start. Records nothing.
//
// Threads: everything on the main thread, timers included; the microphone's samples arrive on its
// stream's thread and only fill a short buffer under a mutex.

#include "Vistrel/platform/CaptureDevices.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <mutex>

namespace vistrel {

class MicLevelMonitor : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 80;
    static constexpr int kAutoStopMs = 15000;
    static constexpr double kFloorDb = -60;

    explicit MicLevelMonitor(CaptureDevices& devices, QObject* parent = nullptr);
    ~MicLevelMonitor() override;

    double level() const { return level_; }
    bool isActive() const { return active_; }

    // Stops first; then meters the microphone with that id. Stays inactive, without a message,
    // when there is no id, no such microphone or it cannot be opened. `listed` is that microphone
    // as a listing just gave it, which saves listing them again.
    void start(const std::optional<QString>& deviceID, const std::optional<CaptureDeviceInfo>& listed = std::nullopt);
    void stop();

    // One polling step; a level in dBFS, when there is sound to read, moves the meter.
    void applyPoll(std::optional<double> dbfs);
    // The level of the last 80 ms of sound received, none without any.
    std::optional<double> recentDbfs();

signals:
    void levelChanged(double level);
    void activeChanged(bool active);

private:
    void setLevel(double level);
    void setActive(bool active);

    CaptureDevices& devices_;
    std::unique_ptr<CaptureStream> stream_;
    QTimer pollTimer_;
    QTimer autoStop_;
    double level_ = 0;
    bool active_ = false;
    std::mutex samplesMutex_;
    std::deque<float> recentSamples_;
    int recentSampleRate_ = 48000;
};

} // namespace vistrel
