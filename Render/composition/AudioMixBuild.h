#pragma once

// The audio mix of a built composition: the music lane looped to the edit's length, the
// recorded lanes dipping at fade joins, the music ducked under the transcript's speech and the
// effect tracks at the effects volume.

#include "Render/audio/AudioMix.h"
#include "Render/composition/BuiltComposition.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/look/JoinPoint.h"
#include "VistrelCore/project/Transcript.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel::CompositionBuilder {

// A stretch of speech in output seconds; end >= start.
struct SpeechSpan {
    double start = 0;
    double end = 0;
    bool operator==(const SpeechSpan&) const = default;
};

inline constexpr double kJoinDipSeconds = 0.35;
inline constexpr double kDuckRampSeconds = 0.3;
inline constexpr double kSpeechMergeGap = 1.0; // spans closer than this become one
inline constexpr float kDuckFactor = 0.3f;

// The joins that fade, in stored order.
std::vector<JoinPoint> fadeJoins(const std::vector<JoinPoint>& joins);
// The output time of each join, in order; joins inside a cut are left out.
std::vector<double> outputTimes(const std::vector<JoinPoint>& joins, const TimeMap& timeMap);
// The words not deleted, in stored order.
std::vector<Transcript::Word> spokenWords(const std::vector<Transcript::Word>& words);
// The spans of speech in output time: words sorted by start, a word starting in a cut skipped,
// one ending in a cut taken as ending at its start, words less than a second apart merged.
std::vector<SpeechSpan> speechSpans(const std::vector<Transcript::Word>& words, const TimeMap& timeMap);

// A recorded lane at `volume`, silenced for an instant around each dip time.
VolumeEnvelope laneEnvelope(float volume, const std::vector<double>& dipTimes);
// The music at `volume`, ducked to 30 % under each span longer than the duck ramp.
VolumeEnvelope musicEnvelope(float volume, const std::vector<SpeechSpan>& speech);

// Lays the first music track end to end from time zero until `total` and answers the new
// track's ID. Nothing when there is no music or the composition takes no new track; a failed
// insertion removes the track and adds a warning.
std::optional<int> addMusicLane(Composition& composition,
                                const std::vector<CompositionSources::SourceTrack>& music, MediaTime total,
                                QStringList& warnings);

// Adds the music lane to `built` and makes its mix: the recorded lanes, the music, then the
// built effect tracks. Nothing when no track takes part. Never fails; warnings go to
// `built.warnings`.
std::optional<AudioMix> buildAudioMix(BuiltComposition& built, const Project& project);

} // namespace vistrel::CompositionBuilder
