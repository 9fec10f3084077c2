#pragma once

#include <memory>
#include <span>
#include <vector>

namespace vistrel {

class AudioFilterChain;

// Plays 48 kHz interleaved float sound faster or slower without moving its pitch. Tempos below
// 0.5 or above 2 run through a chain of stages within that range, where the stretch sounds
// cleanest. Not thread-safe; failures throw MediaError.
class TempoStretcher {
public:
    // The slowest and fastest tempo taken; others are clamped to these.
    static constexpr double kMinTempo = 1.0 / 64;
    static constexpr double kMaxTempo = 64;

    // `tempo` is source seconds per output second (2 plays twice as fast).
    TempoStretcher(double tempo, int channels);
    ~TempoStretcher();
    TempoStretcher(const TempoStretcher&) = delete;
    TempoStretcher& operator=(const TempoStretcher&) = delete;

    // The tempo of each stage of the chain, whose product is the (clamped) tempo.
    static std::vector<double> stages(double tempo);

    void push(std::span<const float> interleaved);
    // No more input: what is still held inside comes out on the next pull().
    void finish();
    // Appends the stretched sound ready so far to `out`.
    void pull(std::vector<float>& out);

private:
    std::unique_ptr<AudioFilterChain> chain_;
};

} // namespace vistrel
