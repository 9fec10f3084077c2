#pragma once

// What the next take records and with which devices. A plain value: the recorder holds the one
// live copy, panels and presets edit it in place, preparation turns it into a take's objects.

#include "Vistrel/recording/RecordingWriter.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vistrel {

struct CaptureTarget {
    enum class Kind { display, window, area, device };

    Kind kind = Kind::display;
    // The display (RandR output) of a display or area target; the window of a window target.
    std::uint32_t id = 0;
    // An area target's rectangle in global screen pixels.
    QRectF rect;
    // A device target's capture device.
    QString deviceID;

    static CaptureTarget display(std::uint32_t displayID) { return {Kind::display, displayID, {}, {}}; }
    static CaptureTarget window(std::uint32_t windowID) { return {Kind::window, windowID, {}, {}}; }
    static CaptureTarget area(std::uint32_t displayID, QRectF rect) { return {Kind::area, displayID, rect, {}}; }
    static CaptureTarget device(QString deviceID) { return {Kind::device, 0, {}, std::move(deviceID)}; }

    // The display the take's furniture goes to: a display's or an area's own; none otherwise.
    std::optional<std::uint32_t> displayID() const {
        if (kind == Kind::display || kind == Kind::area) return id;
        return std::nullopt;
    }

    bool operator==(const CaptureTarget&) const = default;
};

struct CaptureOptions {
    CaptureTarget target;
    int frameRate = 60;
    RecordingWriter::VideoCodec codec = RecordingWriter::VideoCodec::hevc;
    bool systemAudio = true;
    std::optional<QString> microphoneID;
    std::optional<QString> cameraID;
    bool hideDesktopIcons = true;
    bool hideNotifications = true;
    QStringList excludedBundleIDs;
};

} // namespace vistrel
