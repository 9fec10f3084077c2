// The recipes of the click and key sounds. Every step is single-precision arithmetic in a fixed
// order, so a sound comes out the same on every run.

#include "Render/audio/ClickSound.h"

#include "Render/audio/AudioFormat.h"

#include <cmath>
#include <cstdint>

namespace vistrel::ClickSound {

namespace {

constexpr float twoPi = 6.283185f;

// Linear congruential noise: a seed per sound, white noise in [-1, 1) and a one-pole low-pass.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}

    // Advances the generator; afterwards white() and lowPassed() give this sample's values.
    void advance() {
        previousWhite_ = white_;
        state_ = state_ * 1664525u + 1013904223u;
        white_ = float(state_ >> 8) * 0x1p-24f * 2.0f - 1.0f;
        lowPassed_ = 0.4f * white_ + 0.6f * lowPassed_;
    }

    float white() const { return white_; }
    float previousWhite() const { return previousWhite_; }
    float lowPassed() const { return lowPassed_; }

private:
    std::uint32_t state_;
    float white_ = 0;
    float previousWhite_ = 0;
    float lowPassed_ = 0;
};

float decaying(float omega, float rate, float t) {
    return std::sin(omega * t) * std::exp(-rate * t);
}

float softClick(const Noise& noise, float t) {
    return 0.55f * (decaying(14451.325f, 160, t) + 0.5f * decaying(5654.8667f, 90, t) +
                    0.6f * noise.lowPassed() * std::exp(-400 * t));
}

float crispClick(const Noise& noise, float t) {
    return 0.6f * (0.35f * (noise.white() - noise.previousWhite()) * std::exp(-700 * t) +
                   decaying(26389.377f, 330, t) + 0.3f * decaying(9424.777f, 260, t));
}

float mechanicalStrike(const Noise& noise, float t) {
    return decaying(11309.733f, 220, t) + 0.6f * decaying(3769.911f, 140, t) +
           0.8f * noise.lowPassed() * std::exp(-300 * t);
}

// Two strikes: the second, softer one 45 ms after the first, with the same noise sample.
float mechanicalClick(const Noise& noise, float t) {
    const float u = t - 0.045f;
    const float second = u >= 0 ? 0.45f * mechanicalStrike(noise, u) : 0.0f;
    return 0.5f * (mechanicalStrike(noise, t) + second);
}

float keyStroke(const Noise& noise, float t, float lowOmega, float highOmega) {
    return 0.42f * (decaying(lowOmega, 95, t) + 0.35f * decaying(highOmega, 420, t) +
                    0.5f * noise.lowPassed() * std::exp(-260 * t));
}

struct Recipe {
    std::size_t length = 0;
    std::uint32_t seed = 0;
    bool fadesOut = true;
};

Recipe recipe(const Effect& effect) {
    if (const auto style = effect.clickStyle()) {
        switch (*style) {
        case ClickSoundStyle::soft:
            return {2160, 1447646036u, false}; // 'VIST'
        case ClickSoundStyle::crisp:
            return {1440, 1129466195u}; // 'CRIS'
        case ClickSoundStyle::mechanical:
            return {4080, 1296384840u}; // 'MECH'
        }
    }
    // 'KEY' and a zero byte, plus a step per variant; wraps around like the generator.
    return {2400, std::uint32_t(*effect.keyVariant()) * 7919u + 1262835968u};
}

// The last 96 samples ramp down so that the sound ends on exactly 0.
void fadeOut(std::vector<float>& samples) {
    constexpr std::size_t fadeLength = 96;
    const std::size_t count = std::min(fadeLength, samples.size());
    for (std::size_t j = 0; j < count; ++j)
        samples[samples.size() - 1 - j] *= float(j) / float(fadeLength);
}

} // namespace

std::vector<float> synthesize(const Effect& effect) {
    const Recipe shape = recipe(effect);
    const std::optional<ClickSoundStyle> style = effect.clickStyle();
    float keyLowOmega = 0;
    float keyHighOmega = 0;
    if (const auto variant = effect.keyVariant()) {
        // Whole hertz first, then the angular frequency.
        keyLowOmega = twoPi * float(45 * std::int64_t(*variant) + 330);
        keyHighOmega = twoPi * float(300 * std::int64_t(*variant) + 2600);
    }

    std::vector<float> samples(shape.length);
    Noise noise(shape.seed);
    for (std::size_t i = 0; i < shape.length; ++i) {
        noise.advance();
        const float t = float(i) / float(AudioFormat::sampleRate);
        if (!style) {
            samples[i] = keyStroke(noise, t, keyLowOmega, keyHighOmega);
            continue;
        }
        switch (*style) {
        case ClickSoundStyle::soft:
            samples[i] = softClick(noise, t);
            break;
        case ClickSoundStyle::crisp:
            samples[i] = crispClick(noise, t);
            break;
        case ClickSoundStyle::mechanical:
            samples[i] = mechanicalClick(noise, t);
            break;
        }
    }
    if (shape.fadesOut) fadeOut(samples);
    return samples;
}

} // namespace vistrel::ClickSound
