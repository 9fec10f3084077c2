#include "Vistrel/capture/LevelMeter.h"

#include <algorithm>
#include <cmath>

namespace vistrel::LevelMeter {

std::optional<float> peak(std::span<const float> samples) {
    if (samples.empty()) return std::nullopt;
    float loudest = 0;
    for (const float sample : samples)
        if (std::isfinite(sample)) loudest = std::max(loudest, std::fabs(sample));
    return std::min(loudest, 1.0f);
}

std::optional<float> rms(std::span<const float> samples) {
    if (samples.empty()) return std::nullopt;
    double sum = 0;
    for (const float sample : samples)
        if (std::isfinite(sample)) sum += double(sample) * double(sample);
    return float(std::sqrt(sum / double(samples.size())));
}

double decibels(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-6)); }

double scaled(double dbfs, double floorDb) { return std::clamp((dbfs - floorDb) / -floorDb, 0.0, 1.0); }

float recordingLevel(float level, float value) { return value > level ? value : 0.15f * value + 0.85f * level; }

double previewLevel(double level, double value) { return 0.5 * value + 0.5 * level; }

} // namespace vistrel::LevelMeter
