#pragma once

namespace vistrel {

// How a prop looks in one frame, as the prop renderer applies it. The defaults are the neutral
// state: fully shown, at rest, untouched by any animation.
struct PropFrameState {
    // Opacity multiplier, 0...1.
    double alpha = 1;
    // Size multiplier.
    double scale = 1;
    // Vertical shift in units of the prop's own height; positive moves it down.
    double offsetY = 0;
    // Extra turn in degrees on top of the style's own rotation.
    double rotation = 0;
    // Fraction of the stroke that is drawn.
    double drawn = 1;
    // Fraction of the text that is shown.
    double typed = 1;
    // Glow strength, 0...1.
    double glow = 0;

    bool operator==(const PropFrameState&) const = default;
};

} // namespace vistrel
