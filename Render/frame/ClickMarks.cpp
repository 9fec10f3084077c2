#include "Render/frame/ClickMarks.h"

#include "VistrelCore/project/Easing.h"

#include <algorithm>

namespace vistrel::ClickMarks {
namespace {

// The ring art strokes 8 % of its diameter: at this scale the edge's stroke lies just outside
// the white one.
constexpr double kRippleEdgeScale = 1.16;

const RGBAColor& gold() {
    static const RGBAColor color = RGBAColor::parse(QStringLiteral("#FFC24B"));
    return color;
}

RGBAColor brandFirst(const BrandKit& brand) {
    return brand.primaryColor().value_or(RGBAColor::violet());
}

} // namespace

double duration(CursorStyle::ClickEffect effect) {
    using Effect = CursorStyle::ClickEffect;
    switch (effect) {
    case Effect::ripple:
    case Effect::highlight:
    case Effect::pulse:
    case Effect::ring:
        return 0.5;
    case Effect::spark:
        return 0.6;
    case Effect::none:
    case Effect::press:
        return 0;
    }
    return 0;
}

std::vector<Disc> discs(CursorStyle::ClickEffect effect, double progress, double unit,
                        const BrandKit& brand) {
    using Effect = CursorStyle::ClickEffect;
    const double p = progress;
    const double e = Easing::easeOutCubic(p);
    const double fading = 1 - p;
    switch (effect) {
    case Effect::ripple: {
        // A white ring alone vanishes on a white page: a dark edge just outside it keeps the
        // ripple readable on light screens and is lost in the dark on dark ones.
        const double d = (18 + 34 * e) * unit;
        return {{false, kRippleEdgeScale * d, RGBAColor::ink(), 0.7 * fading},
                {false, d, RGBAColor::white, 0.9 * fading}};
    }
    case Effect::highlight:
        return {{true, 30 * unit, RGBAColor::coral(), 0.45 * fading}};
    case Effect::pulse: {
        const double d = (20 + 26 * e) * unit;
        return {{true, d, brandFirst(brand), 0.4 * fading},
                {true, 0.32 * d, RGBAColor::white, 0.85 * fading}};
    }
    case Effect::ring:
        // It shrinks towards the click, fading in over the first fifth and out after.
        return {{false, (56 - 34 * e) * unit, brandFirst(brand), fading * std::min(5 * p, 1.0)}};
    case Effect::spark:
    case Effect::none:
    case Effect::press:
        return {};
    }
    return {};
}

std::pair<RGBAColor, RGBAColor> sparkColors(const BrandKit& brand) {
    const auto first = brand.primaryColor();
    if (!first) return {gold(), RGBAColor::violet()};
    return {*first, brand.secondaryColor().value_or(gold())};
}

} // namespace vistrel::ClickMarks
