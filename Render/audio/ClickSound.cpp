#include "Render/audio/ClickSound.h"

#include "Render/audio/AudioFileInstall.h"
#include "Render/audio/CafAudioReader.h"
#include "Render/audio/CafAudioWriter.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/VistrelError.h"

#include <algorithm>
#include <mutex>

namespace vistrel::ClickSound {

std::optional<ClickSoundStyle> Effect::clickStyle() const {
    if (const auto* style = std::get_if<ClickSoundStyle>(&sound_)) return *style;
    return std::nullopt;
}

std::optional<int> Effect::keyVariant() const {
    if (const auto* variant = std::get_if<int>(&sound_)) return *variant;
    return std::nullopt;
}

const std::array<Effect, 6> allCases = {
    Effect::click(ClickSoundStyle::soft),
    Effect::click(ClickSoundStyle::crisp),
    Effect::click(ClickSoundStyle::mechanical),
    Effect::key(0),
    Effect::key(1),
    Effect::key(2),
};

QString fileName(const Effect& effect) {
    if (const auto style = effect.clickStyle()) {
        if (*style == ClickSoundStyle::soft) return QStringLiteral("click-v1.caf");
        return QStringLiteral("click-") + enumText(*style) + QStringLiteral("-v1.caf");
    }
    return QStringLiteral("key-") + QString::number(*effect.keyVariant()) + QStringLiteral("-v1.caf");
}

QString fileURL(const Effect& effect, const QString& cacheFolder) {
    // One lock for the process: the check, the synthesis and the install happen for one effect
    // at a time, so two threads never make the same file at once.
    static std::mutex lock;
    const std::scoped_lock held(lock);

    const QString target = cacheFolder + u'/' + fileName(effect);
    if (CafAudioReader::frameCount(target).value_or(0) >= 1) return target;

    FileOperations::createFolders(cacheFolder);
    const QString temporary = AudioFileInstall::temporaryFor(target);
    try {
        write(effect, temporary);
    } catch (...) {
        FileOperations::removeQuietly(temporary);
        throw;
    }
    if (CafAudioReader::frameCount(temporary).value_or(0) < 1) {
        FileOperations::removeQuietly(temporary);
        throw VistrelError::exportFailed(QStringLiteral("Couldn't create the click sound."));
    }
    AudioFileInstall::install(temporary, target);
    return target;
}

QString fileURL(const Effect& effect) {
    return fileURL(effect, ProjectStore::supportFolder());
}

void write(const Effect& effect, const QString& path) {
    const std::vector<float> samples = synthesize(effect);
    CafAudioWriter writer(path);
    writer.write(samples);
    writer.finish();
}

std::vector<KeyTime> keyTimes(const std::vector<KeyEvent>& keys, const TimeMap& timeMap,
                              double outputDuration) {
    std::vector<double> typed;
    for (const KeyEvent& key : keys)
        if (key.isTyping && !key.shortcut) typed.push_back(key.t);
    std::stable_sort(typed.begin(), typed.end());

    constexpr double minimumGap = 0.045;
    constexpr double soundLength = 0.05;
    std::vector<KeyTime> placed;
    double lastPlaced = -1.0;
    for (const double t : typed) {
        const std::optional<double> output = timeMap.keptOutputTime(t);
        if (!output || *output - lastPlaced < minimumGap || *output + soundLength > outputDuration) continue;
        lastPlaced = *output;
        // Whole milliseconds, halves away from zero; kept in a double so that no time overflows.
        placed.push_back({*output, int(std::fmod(std::round(t * 1000), 3.0))});
    }
    return placed;
}

} // namespace vistrel::ClickSound
