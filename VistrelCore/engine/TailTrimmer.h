#pragma once

// Finds where the gesture that stopped a take began, so that it can be trimmed from the end of
// the video: the pointer travelling to the menu bar or the app's window, or the stop hot key.

#include "VistrelCore/engine/StopMethod.h"
#include "VistrelCore/inputs/InputLog.h"

#include <optional>
#include <span>

namespace vistrel::TailTrimmer {

// The most that is ever cut.
inline constexpr double maxTrim = 3.0;

// The proposed end of the take in seconds: at most maxTrim and at most half the take earlier than
// `durationSeconds`, which is returned itself when nothing is cut (takes of 1.5 s or less, remote
// stops).
double trimmedEnd(const InputLog& log, StopMethod stop, double durationSeconds);

// Where the pointer's final travel to the stop control began; absent when the samples do not show
// one. `towardsMenuBar` also requires the pointer to end at the top edge of the screen.
std::optional<double> stopTravelStart(std::span<const CursorSample> cursor, bool towardsMenuBar,
                                      double durationSeconds);

} // namespace vistrel::TailTrimmer
