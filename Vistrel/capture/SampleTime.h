#pragma once

// A presentation time as capture devices stamp it: a whole number of units on a clock of
// `timescale` units a second. A timescale below 1 marks a missing (invalid) stamp.

#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel {

struct SampleTime {
    std::int64_t value = 0;
    std::int32_t timescale = 0;

    bool isValid() const { return timescale > 0; }
    double seconds() const { return isValid() ? double(value) / double(timescale) : 0.0; }

    // `seconds` rounded to the nearest unit of `timescale` (halves away from zero); nothing for
    // NaN, infinities, magnitudes beyond a million years or a timescale below 1.
    static std::optional<SampleTime> fromSeconds(double seconds, std::int32_t timescale);

    bool operator==(const SampleTime&) const = default;
};

// A buffer of interleaved float sound, `sampleRate` sample frames a second, stamped with the time
// of its first frame. Made on a capture thread and handed on by value.
struct AudioSample {
    SampleTime time;
    int channels = 1;
    int sampleRate = 48000;
    std::vector<float> samples;

    std::int64_t frameCount() const { return channels > 0 ? std::int64_t(samples.size()) / channels : 0; }
    double durationSeconds() const { return sampleRate > 0 ? double(frameCount()) / sampleRate : 0.0; }
};

} // namespace vistrel
