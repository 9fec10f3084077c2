#pragma once

#include <cmath>
#include <cstdint>

// The one format of every sound this layer synthesises or speaks: 48 kHz, one channel, 32-bit
// float samples.
namespace vistrel::AudioFormat {

inline constexpr int sampleRate = 48'000;

// Ten million seconds, the longest time a document may name, in frames.
inline constexpr std::int64_t maximumFrames = std::int64_t(sampleRate) * 10'000'000;

// Whole frames at `seconds`, truncated; NaN and negative times give 0, and the count is capped so
// that no absurd time can ask for more than `maximumFrames`.
inline std::int64_t framesTruncated(double seconds) {
    if (!(seconds > 0)) return 0;
    const double frames = seconds * sampleRate;
    return frames >= double(maximumFrames) ? maximumFrames : std::int64_t(frames);
}

} // namespace vistrel::AudioFormat
