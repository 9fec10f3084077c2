#include "Render/audio/SampleCollector.h"

#include "Render/audio/AudioError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vistrel;

namespace {

std::vector<float> tone(int sampleRate, double seconds) {
    std::vector<float> samples(std::size_t(std::lround(seconds * sampleRate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * float(std::sin(6.283185307179586 * 440.0 * double(i) / sampleRate));
    return samples;
}

} // namespace

TEST(SampleCollector, ResamplesEveryStretchTo48kHz) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, double>> stretches; // sample rate, seconds
        double seconds;
    };
    const Case cases[] = {
        {"one rate in small chunks", {{22'050, 0.05}, {22'050, 0.3}, {22'050, 0.65}}, 1.0},
        {"already 48 kHz", {{48'000, 0.5}}, 0.5},
        {"a change of rate drains the old resampler", {{22'050, 0.5}, {16'000, 0.5}, {44'100, 0.25}}, 1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VoiceoverGenerator::SampleCollector collector;
        for (const auto& [rate, seconds] : c.stretches) {
            const std::vector<float> samples = tone(rate, seconds);
            collector.append({rate, samples});
        }
        collector.flush();
        EXPECT_NEAR(double(collector.samples().size()), c.seconds * 48'000, 3 * double(c.stretches.size()));
        // The tone keeps its level: nothing lost or doubled at the seams.
        double sum = 0;
        for (const float s : collector.samples())
            sum += double(s) * s;
        EXPECT_NEAR(std::sqrt(sum / double(collector.samples().size())), 0.5 / std::sqrt(2.0), 0.01);
    }
}

TEST(SampleCollector, SpeechWithoutARateIsAConversionError) {
    VoiceoverGenerator::SampleCollector collector;
    const std::vector<float> samples(100, 0.1f);
    EXPECT_THROW(collector.append({0, samples}), AudioError);
    collector.append({22'050, {}}); // nothing to convert, whatever the rate
    EXPECT_TRUE(collector.samples().empty());
}
