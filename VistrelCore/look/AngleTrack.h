#pragma once

#include "VistrelCore/inputs/ClickEvent.h"
#include "VistrelCore/look/AngleSettings.h"
#include "VistrelCore/look/Tilt.h"
#include "VistrelCore/look/ZoomAngle.h"
#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/project/ZoomSegment.h"

#include <optional>
#include <vector>

namespace vistrel {

// The tilt of the screen layer over time: each zoom eases its angle in over the first 40 % of
// the zoom (at most 0.6 s), holds it (relaxing for `settle`, breathing for `float`) and eases it
// out over 0.6 s after the zoom; a whole-video angle rests at 35 % between zooms. Built once per
// render scene and then read from any number of threads.
struct AngleTrack {
    struct Window {
        TimeRange range; // finite, end after start
        ZoomAngle angle; // never flat
        // The point the tilt leans toward, when the angle leans into the click.
        std::optional<NPoint> target;

        bool operator==(const Window&) const = default;
    };

    static constexpr double kRampInShare = 0.4;
    static constexpr double kLongestRampIn = 0.6; // seconds
    static constexpr double kRampOut = 0.6;       // seconds
    static constexpr double kSettleTime = 1.2;    // seconds
    static constexpr double kSettledLevel = 0.2;  // of full strength
    static constexpr double kSettleSwing = 0.6;   // while a settled tilt ramps out
    static constexpr double kLeanYaw = 6;         // degrees across the width
    static constexpr double kLeanPitch = 4;       // degrees across the height
    static constexpr double kWholeVideoStrength = 0.35;
    static constexpr double kMaxDegrees = 40;

    // Ordered by start; equal starts keep their order.
    std::vector<Window> windows;
    // Present only for a whole-video angle that is not flat.
    std::optional<ZoomAngle> whole;

    AngleTrack() = default;
    // The track of `zooms` under `settings`. Zooms following the cursor lean toward the first
    // left click inside them; `clicks` need not be sorted.
    AngleTrack(const std::vector<ZoomSegment>& zooms, const AngleSettings& settings,
               const std::vector<ClickEvent>& clicks);

    bool isEmpty() const { return windows.empty() && !whole; }

    // The tilt at recording time `t`, within ±kMaxDegrees. Allocates nothing.
    Tilt tilt(double t) const;

    bool operator==(const AngleTrack&) const = default;
};

} // namespace vistrel
