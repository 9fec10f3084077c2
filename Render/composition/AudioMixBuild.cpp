#include "Render/composition/AudioMixBuild.h"

#include "Render/media/MediaError.h"

#include <algorithm>

namespace vistrel::CompositionBuilder {

std::vector<JoinPoint> fadeJoins(const std::vector<JoinPoint>& joins) {
    std::vector<JoinPoint> fading;
    std::copy_if(joins.begin(), joins.end(), std::back_inserter(fading),
                 [](const JoinPoint& join) { return join.transition == JoinPoint::Transition::fade; });
    return fading;
}

std::vector<double> outputTimes(const std::vector<JoinPoint>& joins, const TimeMap& timeMap) {
    std::vector<double> times;
    for (const JoinPoint& join : joins)
        if (const auto output = timeMap.keptOutputTime(join.time)) times.push_back(*output);
    return times;
}

std::vector<Transcript::Word> spokenWords(const std::vector<Transcript::Word>& words) {
    std::vector<Transcript::Word> spoken;
    std::copy_if(words.begin(), words.end(), std::back_inserter(spoken),
                 [](const Transcript::Word& word) { return !word.deleted; });
    return spoken;
}

std::vector<SpeechSpan> speechSpans(const std::vector<Transcript::Word>& words, const TimeMap& timeMap) {
    std::vector<Transcript::Word> sorted = spokenWords(words);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Transcript::Word& a, const Transcript::Word& b) { return a.start < b.start; });
    std::vector<SpeechSpan> spans;
    for (const Transcript::Word& word : sorted) {
        const auto start = timeMap.keptOutputTime(word.start);
        if (!start) continue;
        const double end = timeMap.keptOutputTime(word.end).value_or(*start);
        if (!spans.empty() && *start - spans.back().end < kSpeechMergeGap)
            spans.back().end = std::max(spans.back().end, end);
        else
            spans.push_back({*start, std::max(*start, end)});
    }
    return spans;
}

VolumeEnvelope laneEnvelope(float volume, const std::vector<double>& dipTimes) {
    VolumeEnvelope envelope(volume);
    for (const double t : dipTimes) {
        envelope.addRamp(std::max(t - kJoinDipSeconds, 0.0), kJoinDipSeconds, volume, 0);
        envelope.addRamp(t, kJoinDipSeconds, 0, volume);
    }
    return envelope;
}

VolumeEnvelope musicEnvelope(float volume, const std::vector<SpeechSpan>& speech) {
    VolumeEnvelope envelope(volume);
    const float ducked = kDuckFactor * volume;
    for (const SpeechSpan& span : speech) {
        if (!(span.end - span.start > kDuckRampSeconds)) continue;
        envelope.addRamp(std::max(span.start - kDuckRampSeconds, 0.0), kDuckRampSeconds, volume, ducked);
        envelope.addRamp(span.end, kDuckRampSeconds, ducked, volume);
    }
    return envelope;
}

std::optional<int> addMusicLane(Composition& composition,
                                const std::vector<CompositionSources::SourceTrack>& music, MediaTime total,
                                QStringList& warnings) {
    if (music.empty()) return std::nullopt;
    const CompositionSources::SourceTrack& source = music.front();
    // The loader keeps only tracks of positive length; checked again so the loop always advances.
    if (source.range.duration <= MediaTime()) return std::nullopt;
    CompositionTrack* track = composition.addTrack(MediaKind::audio, 0);
    if (!track) return std::nullopt;
    const int trackID = track->trackID();
    try {
        for (MediaTime cursor; cursor < total;) {
            const MediaTime piece = std::min(total - cursor, source.range.duration);
            track->insertTimeRange({source.range.start, piece}, source.ref, cursor);
            cursor += piece;
        }
    } catch (const MediaError& error) {
        composition.removeTrack(trackID);
        warnings << QStringLiteral("The music couldn't be added, so it was left out (%1).").arg(error.description());
        return std::nullopt;
    }
    return trackID;
}

std::optional<AudioMix> buildAudioMix(BuiltComposition& built, const Project& project) {
    const TimeMap timeMap = project.timeMap();
    AudioMix mix;

    const std::vector<double> dips = outputTimes(fadeJoins(project.timeline.joins), timeMap);
    for (const BuiltComposition::AudioLane& lane : built.audioLanes)
        mix.inputs.push_back({lane.trackID, laneEnvelope(lane.volume, dips)});

    if (const auto musicTrack = addMusicLane(built.composition, built.music, built.total, built.warnings)) {
        const float volume = float(project.audio.musicVolume);
        std::vector<SpeechSpan> speech;
        if (project.audio.duckMusic && project.transcript) speech = speechSpans(project.transcript->words, timeMap);
        mix.inputs.push_back({*musicTrack, musicEnvelope(volume, speech)});
    }

    for (const int trackID : built.effectTrackIDs)
        mix.inputs.push_back({trackID, VolumeEnvelope(float(project.audio.effectsVolume))});

    if (mix.inputs.empty()) return std::nullopt;
    return mix;
}

} // namespace vistrel::CompositionBuilder
