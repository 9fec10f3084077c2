#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace vistrel {

// Splits a recording into the stretches a recogniser decodes one by one: the parts with sound
// louder than the recording's own quiet, merged across short pauses, padded, and never longer
// than a recogniser handles well. Decoding stretches keeps word times exact (each stretch
// starts at a known sample) and skips long silences.
namespace SpeechStretches {

struct Stretch {
    std::size_t begin = 0; // first sample
    std::size_t end = 0;   // one past the last sample
};

// `samples` is one channel at `sampleRate`. Stretches are in order and do not overlap.
std::vector<Stretch> find(std::span<const float> samples, int sampleRate);

} // namespace SpeechStretches
} // namespace vistrel
