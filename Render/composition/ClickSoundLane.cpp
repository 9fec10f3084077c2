#include "Render/composition/ClickSoundLane.h"

#include "Render/media/MediaInfo.h"
#include "VistrelCore/support/UserFacingError.h"

#include <algorithm>

namespace vistrel::ClickSoundLane {

namespace {

// Ends the lane: the track being filled is not left half done.
struct LaneFailure {
    QString description;
};

std::optional<Sound> load(const SoundSource& sounds, const ClickSound::Effect& effect) {
    try {
        return sounds(effect);
    } catch (const std::exception& error) {
        throw LaneFailure{describe(error)};
    }
}

MediaTime outputTime(double seconds) {
    return MediaTime::fromSeconds(seconds).value_or(MediaTime());
}

void insert(Composition& composition, int trackID, const Sound& sound, double at) {
    try {
        composition.track(trackID)->insertTimeRange(sound.range, sound.track, outputTime(at));
    } catch (const std::exception& error) {
        composition.removeTrack(trackID);
        throw LaneFailure{describe(error)};
    }
}

std::optional<int> clickTrack(Composition& composition, const Project& project, const InputLog& log,
                              const TimeMap& timeMap, double total, const SoundSource& sounds) {
    const std::optional<Sound> sound = load(sounds, ClickSound::Effect::click(project.audio.clickStyle));
    if (!sound) return std::nullopt;
    CompositionTrack* track = composition.addTrack(MediaKind::audio, 0);
    if (!track) return std::nullopt;
    const int trackID = track->trackID();
    const double length = sound->range.duration.seconds();

    std::vector<double> times;
    for (const ClickEvent& click : leftClicks(log.clicks)) times.push_back(click.t);
    std::sort(times.begin(), times.end());
    double last = -1.0;
    for (const double t : times) {
        const std::optional<double> out = timeMap.keptOutputTime(t);
        if (!out || *out < last || *out + length > total) continue;
        insert(composition, trackID, *sound, *out);
        last = *out + length + 0.01;
    }
    return trackID;
}

std::optional<int> keyTrack(Composition& composition, const InputLog& log, const TimeMap& timeMap, double total,
                            const SoundSource& sounds) {
    std::vector<Sound> variants;
    for (int variant = 0; variant < 3; ++variant)
        if (auto sound = load(sounds, ClickSound::Effect::key(variant))) variants.push_back(*sound);
    if (variants.size() < 3) return std::nullopt;
    CompositionTrack* track = composition.addTrack(MediaKind::audio, 0);
    if (!track) return std::nullopt;
    const int trackID = track->trackID();

    double last = -1.0;
    for (const ClickSound::KeyTime& key : ClickSound::keyTimes(log.keys, timeMap, total)) {
        if (key.outputTime < last) continue;
        const Sound& sound = variants[std::size_t(std::clamp(key.variant, 0, 2))];
        insert(composition, trackID, sound, key.outputTime);
        last = key.outputTime + sound.range.duration.seconds() + 0.002;
    }
    return trackID;
}

} // namespace

std::optional<Sound> cachedSound(const ClickSound::Effect& effect) {
    const MediaInfo info = MediaInfo::probe(ClickSound::fileURL(effect));
    const std::vector<MediaInfo::Track> audio = info.tracksOf(MediaKind::audio);
    if (audio.empty()) return std::nullopt;
    return Sound{MediaTrackRef{info.path, audio.front().streamIndex}, audio.front().timeRange};
}

std::vector<ClickEvent> leftClicks(const std::vector<ClickEvent>& clicks) {
    std::vector<ClickEvent> left;
    std::copy_if(clicks.begin(), clicks.end(), std::back_inserter(left),
                 [](const ClickEvent& click) { return click.button == MouseButton::left; });
    return left;
}

std::vector<int> addEffectTracks(Composition& composition, const Project& project, const InputLog& log,
                                 const TimeMap& timeMap, MediaTime total, QStringList& warnings,
                                 const SoundSource& sounds) {
    const bool clicksOn = project.look().cursor.clickSound;
    const bool keysOn = project.audio.typingSounds;
    if (!project.audio.playsEffects(clicksOn)) return {};
    std::vector<int> tracks;
    try {
        if (clicksOn)
            if (const auto track = clickTrack(composition, project, log, timeMap, total.seconds(), sounds))
                tracks.push_back(*track);
        if (keysOn)
            if (const auto track = keyTrack(composition, log, timeMap, total.seconds(), sounds))
                tracks.push_back(*track);
    } catch (const LaneFailure& failure) {
        warnings.append(QStringLiteral("Click sounds couldn't be added (%1).").arg(failure.description));
    }
    return tracks;
}

} // namespace vistrel::ClickSoundLane
