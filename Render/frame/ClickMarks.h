#pragma once

// What a click effect shows at one moment of its animation, worked out apart from any drawing:
// the discs and rings of the ripple, highlight, pulse and ring effects, and the colours of the
// spark. Sizes are in the pass's size unit (canvas pixels per recorded point, times the cursor's
// size, times 0.6), so the effects grow with the zoom and the cursor.

#include "VistrelCore/look/BrandKit.h"
#include "VistrelCore/look/CursorStyle.h"
#include "VistrelCore/project/RGBAColor.h"

#include <utility>
#include <vector>

namespace vistrel::ClickMarks {

// The spark's art is scaled to this many size units across.
inline constexpr double kSparkSpan = 72;

struct Disc {
    bool filled = false; // a ring when false
    double diameter = 0; // canvas pixels
    RGBAColor color;
    double alpha = 1;
    bool operator==(const Disc&) const = default;
};

// How long a click's effect runs, in seconds; 0 for `none` and for `press`, which acts on the
// cursor itself.
double duration(CursorStyle::ClickEffect effect);

// The discs of an effect at `progress` (0 at the click, towards 1 at its end), bottom first,
// with `unit` canvas pixels per size unit. Empty for the spark and the effects without discs.
std::vector<Disc> discs(CursorStyle::ClickEffect effect, double progress, double unit, const BrandKit& brand);

// The spark's primary and secondary colours from the brand's first two colours, filled in with
// gold and violet.
std::pair<RGBAColor, RGBAColor> sparkColors(const BrandKit& brand);

} // namespace vistrel::ClickMarks
