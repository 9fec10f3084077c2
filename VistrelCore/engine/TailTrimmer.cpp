#include "VistrelCore/engine/TailTrimmer.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace vistrel::TailTrimmer {
namespace {

constexpr double kShortestTrimmedTake = 1.5;
// A stop shortcut must have been pressed this close to the end to be the one that stopped.
constexpr double kHotkeyWindow = 1.5;
constexpr double kBeforeHotkeyPress = 0.15;
// What is cut when the log does not show the gesture.
constexpr double kHotkeyFallback = 0.4;
constexpr double kTravelFallback = 0.3;

// Stop travel: samples slightly past the end still belong to the take; the menu bar lies at
// the top edge; a pause this long ends the travel; smaller moves are jitter.
constexpr double kLateSampleTolerance = 0.05;
constexpr double kMenuBarEdge = 0.06;
constexpr double kRestSeconds = 0.2;
constexpr double kMoveDistance = 0.0015;
constexpr double kAfterRest = 0.05;
// A travel without a rest in this many seconds is no stop gesture; for the menu bar, assume the
// last part of it was.
constexpr double kLongestTravel = 3.0;
constexpr double kAssumedMenuBarTravel = 1.2;

std::optional<double> hotkeyPressTime(const InputLog& log, double durationSeconds) {
    for (auto key = log.keys.rbegin(); key != log.keys.rend(); ++key)
        if (key->shortcut && durationSeconds - key->t < kHotkeyWindow) return key->t;
    return std::nullopt;
}

} // namespace

double trimmedEnd(const InputLog& log, StopMethod stop, double durationSeconds) {
    const double d = durationSeconds;
    if (!(d > kShortestTrimmedTake)) return d;
    const double floor = std::max(d - maxTrim, d * 0.5);

    double candidate = d;
    switch (stop) {
    case StopMethod::remote:
        return d;
    case StopMethod::hotkey: {
        const auto pressed = hotkeyPressTime(log, d);
        candidate = pressed ? *pressed - kBeforeHotkeyPress : d - kHotkeyFallback;
        break;
    }
    case StopMethod::menuBar:
    case StopMethod::appWindow:
        candidate = stopTravelStart(log.cursor, stop == StopMethod::menuBar, d).value_or(d - kTravelFallback);
        break;
    }
    return std::min(std::max(candidate, floor), d);
}

std::optional<double> stopTravelStart(std::span<const CursorSample> cursor, bool towardsMenuBar,
                                      double durationSeconds) {
    const double d = durationSeconds;
    std::vector<CursorSample> samples;
    std::copy_if(cursor.begin(), cursor.end(), std::back_inserter(samples),
                 [&](const CursorSample& sample) { return sample.t <= d + kLateSampleTolerance; });
    if (samples.size() < 2) return std::nullopt;
    if (towardsMenuBar && samples.back().y > kMenuBarEdge) return std::nullopt;

    for (std::size_t i = samples.size() - 1; i > 0; --i) {
        const CursorSample& previous = samples[i - 1];
        const CursorSample& current = samples[i];
        if (current.t - previous.t >= kRestSeconds) {
            const bool moved = previous.point().distance(current.point()) > kMoveDistance;
            return moved ? previous.t + kAfterRest : current.t;
        }
        if (d - previous.t > kLongestTravel)
            return towardsMenuBar ? std::optional<double>(d - kAssumedMenuBarTravel) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace vistrel::TailTrimmer
