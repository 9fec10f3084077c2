#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <utility>
#include <vector>

namespace vistrel {

// The true peak our encoded sound keeps under (dBTP), and where a limiter ahead of the encoder
// aims: the encoder's rounding lifts the peaks a little.
inline constexpr double kEncodedTruePeakCeiling = -1;
inline constexpr double kLimiterCeilingBeforeEncoding = kEncodedTruePeakCeiling - 0.6;

// Keeps the true peak of interleaved sound (its level between the samples too, read at four times
// the rate) at or under a ceiling. The gain falls over a 5 ms look-ahead before a peak and comes
// back over about 100 ms after it, so a clap is turned down on its own while the sound around it
// keeps its level; every channel takes the same gain, so the sound keeps its place between them.
// The output lags the input by the look-ahead; finish() lets the rest out, so the output has as
// many samples as the input.
class TruePeakLimiter {
public:
    TruePeakLimiter(double ceilingDecibels, int sampleRate, int channels = 1);

    // Appends the samples that are ready to `out`; `samples` holds whole frames.
    void push(std::span<const float> samples, std::vector<float>& out);
    // No more input: appends everything still held.
    void finish(std::vector<float>& out);

    // The largest value between samples i and i + 1 (both included), read at four points.
    static constexpr int kHalfTaps = 8;
    using Taps = std::array<std::array<float, 2 * kHalfTaps>, 3>;
    static const Taps& interpolationTaps();

private:
    void step(const float* frame, std::vector<float>& out); // null: a frame of silence
    float at(std::int64_t index, int channel) const;        // 0 before the start

    int channels_;
    float ceiling_;
    int lookAhead_;
    float release_;
    std::deque<float> input_;   // frames from outIndex_ on
    std::int64_t received_ = 0; // frames stepped through, real and the silence finish() adds
    std::int64_t real_ = 0;     // frames pushed
    std::int64_t outIndex_ = 0;
    float lastSpan_ = 0;
    float envelope_ = 1;
    std::deque<std::pair<std::int64_t, float>> minima_; // the window's rising minima of wanted gain
    std::deque<float> gains_;                           // smoothed gain from outIndex_ on
    double gainSum_ = 0;
};

} // namespace vistrel
