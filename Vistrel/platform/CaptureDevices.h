#pragma once

// Cameras and microphones: listing them and opening one as a stream of stamped samples. The
// application picks one backend at start-up (PulseAudio for microphones, V4L2 for cameras);
// tests use a fake.

#include "Vistrel/capture/SampleTime.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

enum class CaptureKind { camera, microphone };

struct CaptureDeviceInfo {
    QString id;
    // What the user sees in the pickers and the log.
    QString name;
    bool operator==(const CaptureDeviceInfo&) const = default;
};

// One open device. Callbacks run on the stream's own thread, never on the main thread; stop()
// returns only when no callback runs any more.
class CaptureStream {
public:
    struct Callbacks {
        // Microphones: float samples stamped with the host time (CLOCK_MONOTONIC) of their first frame.
        std::function<void(AudioSample)> audio;
        // Cameras: one picture stamped with its host time.
        std::function<void(const QImage&, SampleTime)> video;
        // The device went away.
        std::function<void()> disconnected;
        // The device stopped working; the reason in a few words.
        std::function<void(const QString&)> failed;
    };

    virtual ~CaptureStream() = default;
    // Microphones: about how much sound each audio callback brings, asked before start(). Takes
    // keep the stream's default (about 20 ms, for fine stamps); a meter that reads its level
    // every so often asks for that much, so the sound thread wakes no more often than it reads.
    // Cameras ignore it.
    virtual void setAudioBufferMs(int) {}
    virtual void start(Callbacks callbacks) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

class CaptureDevices {
public:
    virtual ~CaptureDevices() = default;
    virtual std::vector<CaptureDeviceInfo> devices(CaptureKind kind) = 0;
    virtual std::optional<CaptureDeviceInfo> defaultDevice(CaptureKind kind) = 0;
    // Opens without starting; throws UserFacingError when the device cannot be opened.
    virtual std::unique_ptr<CaptureStream> open(CaptureKind kind, const CaptureDeviceInfo& device) = 0;
};

} // namespace vistrel
