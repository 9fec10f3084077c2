#pragma once

// What the next take records and with which devices. A plain value: the recorder holds the one
// live copy, the panels and presets edit it, preparing a take reads it.

#include "Vistrel/capture/CaptureTarget.h"
#include "Vistrel/capture/RecordingWriter.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vistrel {

struct CaptureOptions {
    static constexpr int kDefaultFrameRate = 60;
    static constexpr int kLowestFrameRate = 1;
    static constexpr int kHighestFrameRate = 120;

    CaptureTarget target;
    int frameRate = kDefaultFrameRate;
    // HEVC only where the machine encodes it in hardware (RecordingDefaults::defaultCodec): a CPU
    // cannot hold 1080p60 HEVC in real time.
    RecordingWriter::VideoCodec codec = RecordingWriter::VideoCodec::h264;
    bool systemAudio = true;
    std::optional<QString> microphoneID;
    std::optional<QString> cameraID;
    bool hideDesktopIcons = true;
    bool hideNotifications = true;
    // Applications whose windows are left out of the picture; on X11 matched against either
    // string of a window's WM_CLASS.
    QStringList excludedBundleIDs;

    // A frame rate the stream and the encoder can use: 1…120 as given, anything else 60 (a stored
    // 0 or negative rate would give an endless frame interval and an invalid time base).
    static int usableFrameRate(std::optional<long long> stored);
};

} // namespace vistrel
