#pragma once

namespace vistrel {

// The stretch of the track, in points from time 0, that lanes draw in detail.
struct TimelineWindow {
    double lower = 0;
    double upper = 0;
    bool operator==(const TimelineWindow&) const = default;
};

// How the timeline maps output time to points: x = seconds × pixelsPerSecond from the track's
// leading edge. Every lane draws with one of these; lanes compare it to decide on a repaint.
struct TimelineGeometry {
    static constexpr double kMinZoom = 6;
    static constexpr double kMaxZoom = 240;
    static constexpr double kStartZoom = 40;
    // The scroll offset reaches the window in steps of this many points.
    static constexpr double kScrollStep = 400;

    double pixelsPerSecond = kStartZoom;
    double trackWidth = 200;
    double duration = 0; // output seconds
    TimelineWindow window;

    // The geometry for an output `duration`, a zoom, the visible width and the scroll step.
    static TimelineGeometry make(double duration, double pixelsPerSecond, double visibleWidth, double scrollStep);
    // The scroll offset (points, 0 or more) rounded down to a multiple of kScrollStep.
    static double scrollStepFor(double offset);
    // The zoom that fits `duration` into `visibleWidth`, below kMinZoom for a long take; nothing
    // changes for a zero duration.
    static double fittedZoom(double duration, double visibleWidth, double current);
    // The smallest zoom the view takes: kMinZoom, or less where that is what shows the whole take.
    static double lowestZoom(double duration, double visibleWidth);
    // A usable output duration: anything not finite or not positive is 0.
    static double usableDuration(double seconds);

    double x(double seconds) const { return seconds * pixelsPerSecond; }
    // The output time at `x`, held to 0…duration; 0 where it cannot be computed.
    double timeAt(double x) const;
    // The part of the track the video covers, within the window.
    double contentWidth() const;

    bool operator==(const TimelineGeometry&) const = default;
};

} // namespace vistrel
