#pragma once

// The tilt of the screen layer over the recording: each zoom with an angle eases its tilt in,
// holds it (relaxing or breathing by its motion) and eases it out after the zoom; a whole-video
// angle rests at a gentle tilt between zooms. Built once per render, read for every frame.

#include "VistrelCore/look/Tilt.h"
#include "VistrelCore/look/ZoomAngle.h"
#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/TimeRange.h"

#include <optional>
#include <vector>

namespace vistrel {

class Project;
struct InputLog;

struct AngleTrack {
    static constexpr double kRampInFraction = 0.4;
    static constexpr double kLongestRampIn = 0.6;
    static constexpr double kRampOut = 0.6;
    static constexpr double kSettleSeconds = 1.2;
    static constexpr double kSettledLevel = 0.2;
    static constexpr double kRampOutSwing = 0.6;
    static constexpr double kLeanYawDegrees = 6;
    static constexpr double kLeanPitchDegrees = 4;
    static constexpr double kWholeVideoStrength = 0.35;
    static constexpr double kLimitDegrees = 40;

    // One zoom's angle over the zoom's range (finite, end after start).
    struct Window {
        TimeRange range;
        ZoomAngle angle;              // never flat
        std::optional<NPoint> target; // where the tilt leans
        bool operator==(const Window&) const = default;
    };

    std::vector<Window> windows; // by start; equal starts keep their order
    std::optional<ZoomAngle> whole;

    bool isEmpty() const { return windows.empty() && !whole; }

    // The screen layer's tilt at `seconds`; zero for a time that is not finite. Looks at no more
    // than the two latest windows starting at or before the time, and allocates nothing.
    Tilt tilt(double seconds) const;

    // The project's rendered zooms with the look's angle settings; the log's left clicks give
    // the lean targets of zooms that follow the cursor.
    static AngleTrack make(const Project& project, const InputLog& log);

    bool operator==(const AngleTrack&) const = default;
};

} // namespace vistrel
