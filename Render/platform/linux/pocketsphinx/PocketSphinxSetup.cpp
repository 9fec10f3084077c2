#include "Render/platform/linux/pocketsphinx/PocketSphinxSetup.h"

#include <algorithm>
#include <cmath>

namespace vistrel::PocketSphinxSetup {

QString acousticModel(const QString& modelFolder) {
    return modelFolder + QStringLiteral("/en-us");
}

QString dictionary(const QString& modelFolder) {
    return modelFolder + QStringLiteral("/cmudict-en-us.dict");
}

std::mutex& mutex() {
    static std::mutex lock;
    return lock;
}

std::vector<std::int16_t> pcm(std::span<const float> samples) {
    std::vector<std::int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        return std::int16_t(std::lround(clamped * 32767.0f));
    });
    return out;
}

} // namespace vistrel::PocketSphinxSetup
