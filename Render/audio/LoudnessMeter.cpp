#include "Render/audio/LoudnessMeter.h"

#include "Render/media/AudioDecoder.h"

#include <cmath>
#include <limits>

namespace vistrel {
namespace {

// The weighting filters' coefficients are those of 48 kHz.
static_assert(AudioDecoder::kSampleRate == 48'000);
constexpr int kStep = AudioDecoder::kSampleRate / 10;

double lufs(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

} // namespace

void LoudnessMeter::push(std::span<const float> samples) {
    for (const float sample : samples) {
        const double weighted = highPass_.run(shelf_.run(std::isfinite(sample) ? double(sample) : 0.0));
        sum_ += weighted * weighted;
        if (++counted_ < kStep) continue;
        steps_[stepsSeen_ % 4] = sum_ / kStep;
        sum_ = 0;
        counted_ = 0;
        if (++stepsSeen_ >= 4) blocks_.push_back((steps_[0] + steps_[1] + steps_[2] + steps_[3]) / 4);
    }
}

double LoudnessMeter::integrated() const {
    const auto meanAbove = [this](double gate) {
        double sum = 0;
        std::size_t count = 0;
        for (const double block : blocks_)
            if (block > 0 && lufs(block) > gate) {
                sum += block;
                ++count;
            }
        return count ? sum / double(count) : 0.0;
    };
    const double absolute = meanAbove(-70);
    if (!(absolute > 0)) return -std::numeric_limits<double>::infinity();
    const double gated = meanAbove(lufs(absolute) - 10);
    return gated > 0 ? lufs(gated) : -std::numeric_limits<double>::infinity();
}

} // namespace vistrel
