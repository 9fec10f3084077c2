#pragma once

#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/inputs/KeyEvent.h"
#include "VistrelCore/project/ClickSoundStyle.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

// The mouse-click and typing sounds of the edited video. Each sound is computed from a short
// recipe (decaying sine tones plus low-passed noise from a generator seeded by the sound alone),
// written once as a 48 kHz mono float .caf file in a cache folder and reused from then on.
namespace vistrel::ClickSound {

// One of the sounds: a mouse click in a style, or a typing keystroke variant (0, 1 and 2 are
// used; any number makes a sound).
class Effect {
public:
    static Effect click(ClickSoundStyle style) { return Effect(style); }
    static Effect key(int variant) { return Effect(variant); }

    std::optional<ClickSoundStyle> clickStyle() const;
    std::optional<int> keyVariant() const;

    bool operator==(const Effect&) const = default;

private:
    explicit Effect(std::variant<ClickSoundStyle, int> sound) : sound_(sound) {}
    std::variant<ClickSoundStyle, int> sound_;
};

// The clicks in their styles' order, then keys 0, 1 and 2.
extern const std::array<Effect, 6> allCases;

inline size_t qHash(const Effect& effect, size_t seed = 0) {
    if (const auto style = effect.clickStyle()) return qHashMulti(seed, 0, enumText(*style));
    return qHashMulti(seed, 1, *effect.keyVariant());
}

// "click-v1.caf" for the soft click, "click-<style>-v1.caf" for the others, "key-<k>-v1.caf".
QString fileName(const Effect& effect);

// The path of a readable .caf file of the effect in `cacheFolder`, made there when it is
// missing, unreadable or empty. Safe from any thread: one file is checked and made at a time
// within the process, and the file is only ever installed complete, so processes sharing the
// folder never see a partial file. Throws FileSystemError when the folder cannot be made or the
// file cannot be moved into place, AudioError when writing fails, and
// VistrelError::exportFailed when the written file does not read back.
QString fileURL(const Effect& effect, const QString& cacheFolder);
// The same, in the application's support folder.
QString fileURL(const Effect& effect);

// The effect's samples at 48 kHz; the same effect always gives the same samples.
std::vector<float> synthesize(const Effect& effect);

// Writes the effect's samples to a .caf file at `path`; throws AudioError.
void write(const Effect& effect, const QString& path);

// A key sound to place: output seconds and key variant.
struct KeyTime {
    double outputTime = 0;
    int variant = 0;
    bool operator==(const KeyTime&) const = default;
};

// Where typing keystrokes (not shortcuts) sound in the edited video, in time order: keystrokes
// in cuts are dropped, one closer than 45 ms after the last placed one is dropped, and none
// sounds within the last 50 ms of `outputDuration`. The variant is the keystroke's whole
// milliseconds of recording time modulo 3.
std::vector<KeyTime> keyTimes(const std::vector<KeyEvent>& keys, const TimeMap& timeMap,
                              double outputDuration);

} // namespace vistrel::ClickSound
