#pragma once

namespace vistrel::TimelineHeight {

inline constexpr double minimum = 150;
// What stays above the timeline at least, while the timeline can still yield.
inline constexpr double roomAbove = 300;
// The height that shows every lane: comfortable and compact density.
inline constexpr double fittedComfortable = 330;
inline constexpr double fittedCompact = 298;

// The timeline's height for `available` height under the bars: the stored height (0 or less: the
// fitted one), never below the minimum nor above the fitted height, yielding down to the minimum
// so that `roomAbove` stays above it.
double displayed(double stored, double fitted, double available);
// The height to store after a divider drag of `translation` (up is negative) from `base`: 0 when
// the drag ends within a point of the fitted height, so the timeline follows it again.
double afterDrag(double base, double translation, double fitted);

} // namespace vistrel::TimelineHeight
