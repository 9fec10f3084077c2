// The narration's loudness meter against the broadcasters' reference tone (a 997 Hz sine at full
// scale reads -3.01 LUFS), its gates, and the true-peak limiter on a tone with one loud burst, in
// one channel and in one of two.

#include "Render/audio/LoudnessMeter.h"
#include "Render/audio/TruePeakLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace vistrel;

namespace {

constexpr int kRate = 48'000;

std::vector<float> sine(double hz, double amplitude, double seconds, double phase = 0) {
    std::vector<float> samples(std::size_t(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(amplitude * std::sin(2 * M_PI * hz * double(i) / kRate + phase));
    return samples;
}

double decibels(double level) { return 20 * std::log10(level); }

// The largest value of the signal between its samples too, read at 16 times the rate.
double truePeak(const std::vector<float>& samples) {
    double peak = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i)
        for (int p = 0; p < 16; ++p) {
            double value = 0;
            const double t = double(i) + p / 16.0;
            for (std::ptrdiff_t k = std::ptrdiff_t(i) - 31; k <= std::ptrdiff_t(i) + 32; ++k) {
                if (k < 0 || k >= std::ptrdiff_t(samples.size())) continue;
                const double x = t - double(k);
                value += samples[std::size_t(k)] * (x == 0 ? 1 : std::sin(M_PI * x) / (M_PI * x));
            }
            peak = std::max(peak, std::abs(value));
        }
    return peak;
}

} // namespace

TEST(LoudnessMeterTest, ReadsTheReferenceToneAndGatesQuietAndShortSounds) {
    const auto loudness = [](const std::vector<std::vector<float>>& parts) {
        LoudnessMeter meter;
        for (const auto& part : parts) meter.push(part);
        return meter.integrated();
    };
    EXPECT_NEAR(loudness({sine(997, 1, 5)}), -3.01, 0.05);
    EXPECT_NEAR(loudness({sine(997, 0.1, 5)}), -23.01, 0.05);
    // Silence and a tone under the absolute gate read nothing; so does less than one block.
    EXPECT_EQ(loudness({std::vector<float>(5 * kRate)}), -INFINITY);
    EXPECT_EQ(loudness({sine(997, 0.0001, 5)}), -INFINITY);
    EXPECT_EQ(loudness({sine(997, 1, 0.3)}), -INFINITY);
    // Long pauses between the speech and a short loud sound barely move it.
    EXPECT_NEAR(loudness({sine(997, 0.1, 5), std::vector<float>(20 * kRate), sine(997, 0.1, 5)}), -23.01, 0.2);
    EXPECT_NEAR(loudness({sine(997, 0.1, 10), sine(997, 1, 0.03), sine(997, 0.1, 10)}), -23.01, 1.0);
}

TEST(TruePeakLimiterTest, TurnsDownABurstBetweenItsSamplesTooAndLeavesTheRestAlone) {
    // A quiet tone, then 30 ms of a tone at a quarter of the rate whose peaks fall between the
    // samples (over full scale there while every sample is lower), then the quiet tone again.
    std::vector<float> input = sine(440, 0.3, 1);
    const std::vector<float> burst = sine(kRate / 4.0, 1.3, 0.03, M_PI / 4);
    input.insert(input.end(), burst.begin(), burst.end());
    const std::vector<float> after = sine(440, 0.3, 1);
    input.insert(input.end(), after.begin(), after.end());
    ASSERT_GT(decibels(truePeak(input)), 2.0);
    ASSERT_LT(*std::max_element(input.begin(), input.end()), 0.95f);

    TruePeakLimiter limiter(-1.5, kRate);
    std::vector<float> output;
    for (std::size_t at = 0; at < input.size(); at += 1000)
        limiter.push(std::span(input).subspan(at, std::min<std::size_t>(1000, input.size() - at)), output);
    limiter.finish(output);
    ASSERT_EQ(output.size(), input.size());
    EXPECT_LE(decibels(truePeak(output)), -1.45);
    // Away from the burst (before the look-ahead, after the release) the tone passes unchanged.
    for (const std::size_t i : {std::size_t(100), std::size_t(kRate / 2), input.size() - 1000})
        EXPECT_NEAR(output[i], input[i], 1e-4) << i;
}

TEST(TruePeakLimiterTest, EveryInterpolationPhaseSumsToOne) {
    for (const auto& phase : TruePeakLimiter::interpolationTaps()) {
        double sum = 0;
        for (const float tap : phase) sum += tap;
        EXPECT_NEAR(sum, 1, 1e-5);
    }
}

TEST(TruePeakLimiterTest, ABurstOnOneChannelTurnsDownBothAlike) {
    // Left: the quiet tone with a full-scale burst in its middle; right: the quiet tone alone.
    std::vector<float> left = sine(440, 0.3, 1);
    const std::vector<float> burst = sine(1000, 1.0, 0.03);
    std::copy(burst.begin(), burst.end(), left.begin() + kRate / 2);
    const std::vector<float> right = sine(440, 0.3, 1);
    std::vector<float> input;
    for (std::size_t i = 0; i < left.size(); ++i) input.insert(input.end(), {left[i], right[i]});

    TruePeakLimiter limiter(-6, kRate, 2);
    std::vector<float> output;
    limiter.push(input, output);
    limiter.finish(output);
    ASSERT_EQ(output.size(), input.size());
    std::vector<float> outLeft, outRight;
    for (std::size_t i = 0; i < output.size(); i += 2) {
        outLeft.push_back(output[i]);
        outRight.push_back(output[i + 1]);
        // One gain for both channels, wherever the right one has sound to carry it.
        if (std::abs(right[i / 2]) > 0.1f && std::abs(left[i / 2]) > 0.1f) {
            EXPECT_NEAR(output[i] / left[i / 2], output[i + 1] / right[i / 2], 1e-3) << i / 2;
        }
    }
    // Read at four points between samples, the burst's sharp edges may pass by a tenth of a dB.
    EXPECT_LE(decibels(truePeak(outLeft)), -5.9);
    EXPECT_LT(*std::max_element(outRight.begin() + kRate / 2, outRight.begin() + kRate / 2 + 1000), 0.3f * 0.6f);
}
