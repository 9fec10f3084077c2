#pragma once

// Screens of phones and tablets attached by cable, offered as capture devices that deliver
// pictures and, on request, the device's own sound. Linux has no such facility: the shipped
// backend (NoDeviceScreens) lists none; tests use a fake.

#include "Vistrel/capture/SampleTime.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace vistrel {

class DeviceScreenStream {
public:
    // Called on the stream's own thread.
    struct Callbacks {
        std::function<void(const QImage&, SampleTime hostTime)> video;
        std::function<void(AudioSample)> audio;
        std::function<void()> disconnected;
        std::function<void(const QString&)> failed;
    };

    virtual ~DeviceScreenStream() = default;
    // Answers whether the stream runs.
    virtual bool start(Callbacks callbacks, bool withAudio) = 0;
    // Returns when no callback runs any more.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

class DeviceScreens {
public:
    struct Device {
        QString id;
        QString name;
        // The size of the pictures the device sends, in pixels.
        QSize pixelSize;
    };

    virtual ~DeviceScreens() = default;
    // Whether this system can record attached devices at all; the record panel hides the mode
    // where it cannot.
    virtual bool isAvailable() const { return true; }
    virtual std::vector<Device> devices() = 0;
    // Throws UserFacingError when the device cannot be opened.
    virtual std::unique_ptr<DeviceScreenStream> open(const Device& device) = 0;
};

} // namespace vistrel
