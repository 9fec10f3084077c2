#pragma once

#include "VistrelCore/project/ClickSoundStyle.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace vistrel {

// The project's audio mix: gains of each source and the synthesized click and typing sounds.
struct AudioSettings {
    double systemVolume = 1.0;   // 0...4
    double micVolume = 1.0;      // 0...4
    double musicVolume = 0.25;   // 0...4
    bool duckMusic = true;
    bool useEnhancedMic = true;
    bool useVoiceover = false;
    ClickSoundStyle clickStyle = ClickSoundStyle::soft;
    bool typingSounds = false;
    double effectsVolume = 0.55; // gain of click and typing sounds, 0...2

    // Whether click or typing sounds are audible, given the look's click-sound switch.
    bool playsEffects(bool clickSound) const { return (clickSound || typingSounds) && effectsVolume > 0.001; }

    bool operator==(const AudioSettings&) const = default;

    // Any object reads; values fall back or clamp one by one. Fails only for a non-object.
    static std::optional<AudioSettings> fromJson(const QJsonValue& value);
    // `clickStyle`, `typingSounds` and `effectsVolume` are written only when not at their defaults.
    QJsonObject toJson() const;
};

inline size_t qHash(const AudioSettings& s, size_t seed = 0) {
    return qHashMulti(seed, s.systemVolume + 0.0, s.micVolume + 0.0, s.musicVolume + 0.0, s.duckMusic, s.useEnhancedMic,
                      s.useVoiceover, static_cast<int>(s.clickStyle), s.typingSounds, s.effectsVolume + 0.0);
}

} // namespace vistrel
