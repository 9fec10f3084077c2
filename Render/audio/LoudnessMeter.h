#pragma once

#include <span>
#include <vector>

namespace vistrel {

// The integrated loudness of one 48 kHz channel, measured as broadcasters measure it: K-weighted
// (a high shelf for the head, a high-pass under the voice), in 400 ms blocks every 100 ms, with an
// absolute gate at -70 LUFS and a relative gate 10 LU under what passes it, so pauses and a short
// loud sound barely move it.
class LoudnessMeter {
public:
    void push(std::span<const float> samples);
    // LUFS; -infinity when no block passes the gates (silence, or less than 400 ms of sound).
    double integrated() const;

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double z1 = 0, z2 = 0;
        double run(double x) {
            const double y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };
    Biquad shelf_{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    Biquad highPass_{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
    double sum_ = 0;   // of the squares in the 100 ms step under way
    int counted_ = 0;  // samples in it
    double steps_[4] = {};
    int stepsSeen_ = 0;
    std::vector<double> blocks_; // mean square of each 400 ms block
};

} // namespace vistrel
