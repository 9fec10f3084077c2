#pragma once

// Plans automatic zooms from what the user did during a take: a zoom where they clicked in quick
// succession, and one where they typed for a while. Works in source seconds and in the input
// log's normalized screen coordinates. Every segment it makes has its scale limited to 1...4.

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/AutoZoomConfig.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/project/ZoomSegment.h"

#include <optional>
#include <span>
#include <vector>

namespace vistrel {

class Project;

namespace ZoomEngine {

// The zooms a take gets when it is finished; the same as makeSegments.
std::vector<ZoomSegment> plan(const InputLog& log, const AutoZoomConfig& config, double durationSeconds);

// Click-group zooms and typing zooms, clipped to the recording, merged, sorted by start. Empty
// when zooming is off or the duration is not positive. Clicks known to have changed nothing on
// screen start no zoom. Each zoom starts early enough for the camera to settle by its first
// click or key (at least MotionBaker::zoomSettleSeconds before it). Each burst of typing (keys at
// most a second apart) that lasted `typingMinDuration`, or that follows a typing zoom within its
// hold and a second, is framed where its text went, at a scale whose view holds it; zooms whose
// places one view cannot hold hand over to each other, so the camera moves on between them.
std::vector<ZoomSegment> makeSegments(const InputLog& log, const AutoZoomConfig& config,
                                      double durationSeconds);

// Where a burst's typed text went as the desktop said: the centre of the box around the keys'
// text-focus readings (so a line typed across the screen stays in view); absent when no key has
// one. A typing zoom looks there first, then at `typingFocus`.
std::optional<NPoint> textFocusOf(std::span<const KeyEvent> burst);

// Where a typing zoom looks without the desktop's word: the last click before the burst (within 30 s), at the centre of its
// text field when it hit one, else where it was pressed (the typing goes where the user clicked,
// not where the pointer wandered off to); without a recent click, the cursor at the burst's
// start; absent without either.
std::optional<NPoint> typingFocus(double burstStart, std::span<const ClickEvent> clicks,
                                  std::span<const CursorSample> cursor);

// Clips the segments to 0...duration, drops those of 0.2 s or less and merges each into the one
// before it when the gap between them is at most `gapSeconds`. A zoom looking at one place lends
// that focus to the zoom it merges into, unless the view there would leave one of `clicks` in
// either out: then the earlier zoom ends where the later begins instead (after its own clicks).
std::vector<ZoomSegment> merge(std::vector<ZoomSegment> segments, double gapSeconds, double durationSeconds,
                               std::span<const ClickEvent> clicks = {});

// Whether a zoom of `scale` looking at `focus` (its view kept inside the recording) shows `point`
// clear of its edges (an edge on the recording's own edge needs no margin).
bool shows(NPoint focus, double scale, NPoint point);

// The log's left clicks in time order (stable on equal times); only they start zooms.
std::vector<ClickEvent> leftClicksInTimeOrder(std::span<const ClickEvent> clicks);

// Replans the project's automatic zooms from `log`, keeping every zoom the user made by hand.
void rebuild(Project& project, const InputLog& log);

// New manual zooms for `clicks` (each left click its own candidate), shortened so that none
// overlaps an existing zoom.
std::vector<ZoomSegment> zoomSegments(std::span<const ClickEvent> clicks,
                                      std::span<const ZoomSegment> existing, const AutoZoomConfig& config,
                                      double durationSeconds);

// A manual copy of `segment` shortened to stay clear of `avoiding` (sorted by start): it gives
// way on the side away from the first click it holds. Absent when 0.3 s or less would be left.
std::optional<ZoomSegment> fitted(const ZoomSegment& segment, std::span<const ClickEvent> clicks,
                                  std::span<const TimeRange> avoiding);

} // namespace ZoomEngine

} // namespace vistrel
