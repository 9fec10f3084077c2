#pragma once

#include <vector>

namespace vistrel {

// The gain of one mixed track over output time: a starting volume changed by linear ramps.
// Each ramp holds its end volume until a later ramp starts; where ramps overlap, the one that
// started last decides. Volumes are plain linear factors and are never clamped.
class VolumeEnvelope {
public:
    struct Ramp {
        double start = 0;    // output seconds
        double duration = 0; // seconds; 0 jumps to `to`
        float from = 1;
        float to = 1;
        bool operator==(const Ramp&) const = default;
    };

    explicit VolumeEnvelope(float volume = 1) : volume_(volume) {}

    // Ramps that are not finite are ignored; a negative duration counts as a jump.
    void addRamp(double start, double duration, float from, float to);

    float volume() const { return volume_; }
    const std::vector<Ramp>& ramps() const { return ramps_; }

    // The gain at output second `t`.
    float at(double t) const;
    // True when the gain is the starting volume throughout.
    bool isConstant() const { return ramps_.empty(); }

    bool operator==(const VolumeEnvelope&) const = default;

private:
    float volume_;
    std::vector<Ramp> ramps_; // by start; equal starts in the order added
};

} // namespace vistrel
