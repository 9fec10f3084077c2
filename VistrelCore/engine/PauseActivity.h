#pragma once

#include "VistrelCore/inputs/PictureChange.h"
#include "VistrelCore/project/TimeRange.h"

#include <span>
#include <vector>

namespace vistrel {

struct InputLog;

// The stretches around clicks, typing, scrolling and a picture moving by itself that a pause cut
// must spare: sorted by start, each of positive length, no two overlapping or touching.
class PauseActivity {
public:
    static constexpr double clickLead = 0.3; // before a click
    static constexpr double clickTail = 0.6; // after a click
    static constexpr double keyLead = 0.2;   // before a typing run's first key
    static constexpr double keyTail = 0.5;   // after its last key
    // Key presses closer together than this belong to one typing run.
    static constexpr double typingGap = 1.0;
    // Scroll steps closer together than this belong to one scroll, which is spared whole.
    static constexpr double scrollGap = 1.0;
    static constexpr double scrollLead = 0.2;
    static constexpr double scrollTail = 0.6; // the page settles
    // Changes of the picture closer together than this are one stretch of motion, spared whole
    // from the look before its first change to a little after its last.
    static constexpr double pictureGap = 1.0;
    static constexpr double pictureLead = PictureChange::lookStep + 0.1;
    static constexpr double pictureTail = 0.3;

    PauseActivity() = default;
    // Drops empty windows, sorts the rest by start and merges those that overlap or touch.
    explicit PauseActivity(std::vector<TimeRange> windows);

    // The windows around the log's clicks, typing runs (shortcuts count as typing), scrolls and
    // picture changes.
    static PauseActivity windows(const InputLog& log);

    const std::vector<TimeRange>& windows() const { return windows_; }
    bool isEmpty() const { return windows_.empty(); }

    // The windows that overlap from...to (ending after `from`, starting before `to`), in order.
    std::span<const TimeRange> windowsOverlapping(double from, double to) const;
    // The parts of from...to that no window covers, in order.
    std::vector<TimeRange> freeRanges(double from, double to) const;

    bool operator==(const PauseActivity&) const = default;

private:
    std::vector<TimeRange> windows_;
};

} // namespace vistrel
