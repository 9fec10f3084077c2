#pragma once

// Turns a zoom plan and the recorded cursor into smooth motion sampled at a fixed rate: the
// virtual camera, and a smoothed cursor path. Motion comes from critically damped springs stepped
// at that rate, so a bake depends only on its inputs, never on frame timing. Also decides how
// visible the cursor is at a time (an idle cursor fades out).

#include "VistrelCore/engine/CameraState.h"
#include "VistrelCore/engine/MotionTrack.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/look/CursorStyle.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/project/ZoomFollow.h"
#include "VistrelCore/project/ZoomSegment.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

namespace vistrel::MotionBaker {

inline constexpr double sampleRate = 120; // samples per second

// A bake covers at most ten hours of recording (4,320,002 samples, the longest take a project
// type allows); later times read the last sample. Durations from damaged documents can be far
// larger, and must not decide how much memory a bake takes.
inline constexpr double maxBakeSeconds = 10 * 3600;

// A zoom that starts this long before a moment is settled by then: the scale spring has covered
// 99 % of a change (and the centre spring more), so the frame there is sharp and still.
inline constexpr double zoomSettleSeconds = 0.6;

// Samples in a bake of `durationSeconds`: one every 1/120 s from 0, plus one past the end. Two
// for a duration that is not positive (or NaN).
std::size_t sampleCount(double durationSeconds);

struct Spring {
    double value = 0;
    double velocity = 0;
    double target = 0;
    double angularFrequency = 0; // 2π / response in seconds
};

// Advances a critically damped spring by `dt` seconds (four semi-implicit Euler substeps).
void stepSpring(Spring& spring, double dt);

struct CameraFlags {
    // Keep following the cursor outside zooms too, rather than returning to the frame's centre.
    bool alwaysFollow = false;
    // Keep the centre far enough from the edges that the view never shows past the recording.
    bool clampToFrame = true;
    // The share of the recording's width and height the unzoomed view shows (a portrait frame
    // shows a slice of a landscape recording), and the share of the camera's zoom the view takes
    // on. The dead zone is a share of what is in view, so the cursor never leaves it.
    double viewWidth = 1;
    double viewHeight = 1;
    double zoomShare = 1;
};

// Where the action is for a while, for a camera that follows it: the text typed so far as a key
// goes in, the content a scroll moves. The camera looks at the middle of `box` as far as it can
// while `keep` (the caret; where a scrolled page's lines begin) stays in view.
struct ActionCue {
    double start = 0;
    double end = 0;
    NRect box;
    NPoint keep;
};

// The camera that follows `segments`: the scale springs towards each zoom's scale, the centre
// towards its fixed point or the cursor (the smoothed track when given and not empty, else the
// raw samples), with a dead zone that keeps small cursor movements from moving a zoomed view.
// The camera turns to each of `clicks` (left clicks, by time) ahead of it within a zoom that
// follows the cursor, so a zoom looks where its click is however the pointer came there. While
// always following, it does so everywhere, even within a zoom on a fixed point, so that the
// clicked control is in the middle of the view when it is pressed; between clicks it follows
// the `actions` (by start) while they last, closely, and the cursor otherwise, and until the
// first click or action it looks at that one. Over the `removed` stretches (by start, cut from the video)
// the camera holds still, so that it never jumps where a cut joins two moments.
MotionTrack<CameraState> bakeCamera(std::span<const ZoomSegment> segments,
                                    std::span<const CursorSample> cursor,
                                    const std::optional<MotionTrack<NPoint>>& smoothedCursor,
                                    ZoomFollow follow, double durationSeconds, CameraFlags flags,
                                    std::span<const ClickEvent> clicks = {},
                                    std::span<const ActionCue> actions = {},
                                    std::span<const TimeRange> removed = {});

// The smoothed cursor path, pulled onto the real pointer around each click so that click effects
// appear where the click happened. `smoothing` 0...1 sets a response of 0.02...0.18 s. Absent when
// the log has no cursor samples.
std::optional<MotionTrack<NPoint>> bakePath(const InputLog& log, double durationSeconds, double smoothing);

// Returns the time of the latest click (or wheel step) at or before a time, if any.
using LatestClickLookup = std::function<std::optional<double>(double seconds)>;

// How visible the cursor is at `seconds`, 0...1: it fades out over 0.4 s once it has rested for
// the style's idle delay; a click (and, through the lookup, a turn of the wheel) counts as
// movement.
double cursorOpacity(double seconds, std::span<const CursorSample> samples,
                     const LatestClickLookup& latestClick, const CursorStyle& style);
// The same, finding the latest click by scanning `clicks` from the end.
double cursorOpacity(double seconds, std::span<const CursorSample> samples,
                     std::span<const ClickEvent> clicks, const CursorStyle& style);

} // namespace vistrel::MotionBaker
