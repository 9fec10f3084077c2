#pragma once

#include "VistrelCore/engine/AudioLevels.h"
#include "VistrelCore/engine/PauseActivity.h"
#include "VistrelCore/engine/PausePreset.h"
#include "VistrelCore/engine/PauseSearch.h"
#include "VistrelCore/engine/QuietGap.h"
#include "VistrelCore/engine/SlowEdges.h"
#include "VistrelCore/project/TimeRange.h"

#include <optional>
#include <vector>

namespace vistrel {

class Project;
class TimeMap;
struct InputLog;
struct Timeline;
struct Transcript;

// Proposes pauses to cut (quiet gaps between words, or in the audio levels when there are no
// words) that spare clicks and typing, and idle seconds to trim at both ends. Pure functions over
// source time.
namespace PauseFinder {

// Peaks strictly below this are quiet.
inline constexpr float quietThreshold = 0.06f;

// The gaps before, between and after the transcript's words (deleted and filler words count as
// speech); none when there are no words. The gap after the last word runs to the end.
std::vector<QuietGap> wordGaps(const Transcript& transcript, double duration);
// The runs of buckets whose peak lies below `threshold` (a peak that is not a number is loud).
std::vector<QuietGap> quietGaps(const AudioLevels& levels, float threshold);
// The quiet gaps of the levels, each cut on its own.
std::vector<TimeRange> quietCuts(const AudioLevels& levels, float threshold, double minimumPause, double margin);

struct Cuts {
    std::vector<TimeRange> cuts;
    // The stretches of long enough pauses left uncut because activity fell in them.
    std::vector<TimeRange> skipped;
    bool operator==(const Cuts&) const = default;
};
// Cuts each gap, leaving `margin` at its sides; around activity (none when null) only the free
// parts of a gap are cut, each as a gap of its own.
Cuts cuts(const std::vector<QuietGap>& gaps, double minimumPause, double margin, const PauseActivity* activity);

// The source stretches the map keeps, contiguous ones merged whatever their speeds.
std::vector<TimeRange> keptSourceRanges(const TimeMap& map);

// The pauses of the project that still lie in the material its edit keeps. Words are used when
// the transcript has any, else the levels when given (not null); with neither, nothing is found.
// A null `activity` spares nothing.
PauseSearch find(const Project& project, const AudioLevels* levels, PausePreset preset, const PauseActivity* activity);

// One silence cut per range, appended in order; nothing is merged or sorted.
void appendSilenceCuts(const std::vector<TimeRange>& ranges, Timeline& timeline);

// Idle seconds before the first and after the last activity (clicks, keys and spoken words),
// or nothing when neither end is slow.
std::optional<SlowEdges> slowEdges(const Project& project, const InputLog& log);

} // namespace PauseFinder
} // namespace vistrel
