#pragma once

#include "VistrelCore/look/PropStyle.h"
#include "VistrelCore/look/props/PropFrameState.h"

namespace vistrel {

// Nominal length of an entrance in seconds; a short prop gets less (see frameState).
double duration(PropEnter enter);
// Length of the longest exit in seconds.
inline constexpr double kPropExitDuration = 0.3;
// Length of one emphasis loop in seconds.
double period(PropEmphasis emphasis);

namespace PropAnimation {

// The prop's appearance `seconds` after its range began (may lie before or past the range), for
// a range `length` seconds long. Entrance, emphasis and exit combine: a short prop can start
// leaving before it has fully arrived. Non-finite inputs give the neutral state. Pure, and
// allocates nothing: it runs for every prop in every rendered frame.
PropFrameState frameState(const PropStyle& style, double seconds, double length);

} // namespace PropAnimation
} // namespace vistrel
