#include "Render/audio/TruePeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

const TruePeakLimiter::Taps& TruePeakLimiter::interpolationTaps() {
    // A Hann-windowed sinc for the points a quarter, a half and three quarters past a sample,
    // over the 16 samples around them; each phase sums to one.
    static const Taps taps = [] {
        Taps made{};
        for (int phase = 1; phase <= 3; ++phase) {
            double sum = 0;
            for (int k = -kHalfTaps + 1; k <= kHalfTaps; ++k) {
                const double t = phase / 4.0 - k;
                const double sinc = std::sin(M_PI * t) / (M_PI * t);
                const double window = 0.5 * (1 + std::cos(M_PI * t / kHalfTaps));
                made[phase - 1][k + kHalfTaps - 1] = float(sinc * window);
                sum += sinc * window;
            }
            for (float& tap : made[phase - 1]) tap = float(tap / sum);
        }
        return made;
    }();
    return taps;
}

TruePeakLimiter::TruePeakLimiter(double ceilingDecibels, int sampleRate, int channels)
    : channels_(std::max(channels, 1)), ceiling_(float(std::pow(10.0, ceilingDecibels / 20))),
      lookAhead_(std::max(kHalfTaps, sampleRate / 200)),
      release_(float(1 - std::exp(-1.0 / (0.1 * sampleRate)))) {}

float TruePeakLimiter::at(std::int64_t index, int channel) const {
    return index < outIndex_ ? 0.0f : input_[std::size_t((index - outIndex_) * channels_ + channel)];
}

void TruePeakLimiter::step(const float* frame, std::vector<float>& out) {
    for (int channel = 0; channel < channels_; ++channel) {
        const float sample = frame ? frame[channel] : 0.0f;
        input_.push_back(std::isfinite(sample) ? sample : 0.0f);
    }
    const std::int64_t n = received_++ - kHalfTaps; // the frame whose span is now known
    if (n < 0) return;
    const Taps& taps = interpolationTaps();
    float span = 0;
    for (int channel = 0; channel < channels_; ++channel) {
        span = std::max(span, std::abs(at(n, channel)));
        for (const auto& phase : taps) {
            float value = 0;
            for (int k = 0; k < 2 * kHalfTaps; ++k)
                value += phase[std::size_t(k)] * at(n - kHalfTaps + 1 + k, channel);
            span = std::max(span, std::abs(value));
        }
    }
    // Frame n bounds the spans on both of its sides.
    const float peak = std::max(span, lastSpan_);
    lastSpan_ = span;
    const float wanted = peak > ceiling_ ? ceiling_ / peak : 1.0f;

    // The least gain wanted over the look-ahead, let back up slowly, then averaged over the
    // look-ahead: every gain averaged into a frame's is at most what that frame wants.
    while (!minima_.empty() && minima_.back().second >= wanted) minima_.pop_back();
    minima_.emplace_back(n, wanted);
    while (minima_.front().first <= n - lookAhead_) minima_.pop_front();
    envelope_ = std::min(minima_.front().second, envelope_ + (1 - envelope_) * release_);
    gains_.push_back(envelope_);
    gainSum_ += envelope_;
    if (std::int64_t(gains_.size()) < lookAhead_) return;

    const auto gain = float(gainSum_ / lookAhead_);
    for (int channel = 0; channel < channels_; ++channel) {
        if (outIndex_ < real_) out.push_back(input_.front() * gain);
        input_.pop_front();
    }
    gainSum_ -= gains_.front();
    gains_.pop_front();
    ++outIndex_;
}

void TruePeakLimiter::push(std::span<const float> samples, std::vector<float>& out) {
    const auto frames = std::int64_t(samples.size()) / channels_;
    real_ += frames;
    for (std::int64_t i = 0; i < frames; ++i) step(samples.data() + i * channels_, out);
}

void TruePeakLimiter::finish(std::vector<float>& out) {
    while (outIndex_ < real_) step(nullptr, out);
}

} // namespace vistrel
