#pragma once

// What a take lost because the machine could not keep up: the frames its frame rate asked for
// that never reached the screen file (not grabbed in time, or dropped when the encoder fell
// behind) and the sound buffers its files dropped. The sentence tells the user in words, with
// what to try. Value type, any thread.

#include "Vistrel/capture/RecordingWriter.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vistrel {

struct CaptureShortfall {
    // A take is judged once it has recorded this long: its first second grabs unevenly.
    static constexpr double kJudgedAfterSeconds = 3;
    // Dropped frames worth telling the user about (a few are timing, not a machine falling behind).
    static constexpr int kShownFramePercent = 5;

    std::int64_t framesExpected = 0;
    std::int64_t framesDropped = 0;
    std::int64_t soundBuffersDropped = 0;

    // `recordedSeconds` without pauses; `framesGrabbed` as the screen source counts them, none
    // where a gap in grabbing is no loss (a window grab has no picture while the window is
    // minimised); `screen` and `microphone` the counts of the take's writers.
    static CaptureShortfall measure(double recordedSeconds, int frameRate, std::optional<std::int64_t> framesGrabbed,
                                    const RecordingWriter::Counts& screen,
                                    const std::optional<RecordingWriter::Counts>& microphone);

    // Of the frames expected, rounded; 0 without any.
    int droppedFramePercent() const;
    // "Vistrel couldn't keep up: 12% of frames were dropped. Try 30 fps or H.264." None while the
    // take keeps up. The advice names only what the take can still change.
    std::optional<QString> sentence(int frameRate, RecordingWriter::VideoCodec codec) const;

    bool operator==(const CaptureShortfall&) const = default;
};

} // namespace vistrel
