#pragma once

// Cuts a stream of microphone sound into short utterances: a run of sound louder than the
// quiet before it, ended by a pause. Utterances longer than a spoken command (narration) are
// dropped whole, so only what was said on its own reaches the recogniser. Main thread only.

#include <cstddef>
#include <span>
#include <vector>

namespace vistrel {

class UtteranceCutter {
public:
    struct Settings {
        int sampleRate = 16'000;
        double frameSeconds = 0.02;
        // A frame is loud when its level is this many times the quiet's and above the floor.
        double loudness = 4;
        double floor = 0.01;
        double pauseSeconds = 0.4;   // quiet that ends an utterance
        double longestSeconds = 2.5; // longer sound is not a command
        double shortestSeconds = 0.15;
        double marginSeconds = 0.2;  // kept before and after the sound
    };

    UtteranceCutter() : UtteranceCutter(Settings{}) {}
    explicit UtteranceCutter(Settings settings) : s_(settings) {}

    // Feeds sound in; answers the utterances it completed, each with its margins.
    std::vector<std::vector<float>> feed(std::span<const float> samples);

private:
    void frame(std::span<const float> samples, std::vector<std::vector<float>>& done);
    std::size_t frameLength() const { return std::size_t(s_.frameSeconds * s_.sampleRate); }

    Settings s_;
    std::vector<float> pending_;      // less than a frame, waiting for more
    std::vector<float> recent_;       // the margin before an utterance
    std::vector<float> utterance_;
    double quiet_ = 0;                // the level of the quiet, followed slowly
    bool speaking_ = false;
    bool tooLong_ = false;
    std::size_t loudFrames_ = 0;
    std::size_t quietFrames_ = 0;
};

} // namespace vistrel
