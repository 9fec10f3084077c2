#pragma once

// The capture options and the countdown as the user left them, kept under "rec." keys in the
// application's preferences. Targets and excluded applications are never stored: every launch
// starts on the main display with nothing excluded.

#include "Vistrel/capture/CaptureOptions.h"

#include <functional>
#include <optional>

namespace vistrel {

class SettingsSuite;

struct RecordingDefaults {
    static constexpr int kDefaultCountdownSeconds = 3;

    enum class HardwareHevc { absent, present };
    // The codec of takes whose user chose none: HEVC where hardware encodes it, else H.264 (x265
    // on a CPU cannot hold 1080p60 in real time, and the take would lose frames).
    static RecordingWriter::VideoCodec defaultCodec(HardwareHevc hevc);
    // defaultCodec() for this machine, probed once.
    static RecordingWriter::VideoCodec defaultCodecHere();

    CaptureOptions options;
    int countdownSeconds = kDefaultCountdownSeconds;

    // Reads the keys in their order; absent or unusable values take the defaults (`codec` for the
    // codec). The microphone becomes `defaultMicrophoneID()` unless the user turned it off
    // ("rec.useMic" false).
    static RecordingDefaults read(const SettingsSuite& settings, std::uint32_t mainDisplayID,
                                  const std::function<std::optional<QString>()>& defaultMicrophoneID,
                                  RecordingWriter::VideoCodec codec);
    // Writes "rec.fps", "rec.systemAudio", "rec.hideDesktopIcons", "rec.hideNotifications",
    // "rec.mic", "rec.useMic", "rec.camera", "rec.h264", "rec.countdown"; errors are ignored.
    static void write(SettingsSuite& settings, const CaptureOptions& options, int countdownSeconds);
};

} // namespace vistrel
