#pragma once

#include "Render/audio/ClickSound.h"
#include "Render/media/Composition.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel::ClickSoundLane {

// The sound of an effect: its file's first audio track and that track's time range.
struct Sound {
    MediaTrackRef track;
    MediaTimeRange range;
};

// The sound of an effect, or nothing when its file has no audio track. Throws when the file
// cannot be made or read.
using SoundSource = std::function<std::optional<Sound>(const ClickSound::Effect&)>;

// The cached synthesised files of ClickSound, probed for their first audio track.
std::optional<Sound> cachedSound(const ClickSound::Effect& effect);

// The clicks made with the left button, in stored order.
std::vector<ClickEvent> leftClicks(const std::vector<ClickEvent>& clicks);

// Adds the effect tracks of a project to its composition: one sound per left click on the click
// track (when the look's cursor has click sounds) and one per accepted keystroke on the key track
// (with typing sounds on), both only when the effects volume is above 0.001. A sound that would
// start before the previous one ended, start inside a cut, or (clicks) run past `total` is left
// out. Returns the ids of the tracks filled to the end, the click track first. Never fails: the
// first failure ends the lane, removes a partly filled track and adds one warning to `warnings`.
std::vector<int> addEffectTracks(Composition& composition, const Project& project, const InputLog& log,
                                 const TimeMap& timeMap, MediaTime total, QStringList& warnings,
                                 const SoundSource& sounds = cachedSound);

} // namespace vistrel::ClickSoundLane
