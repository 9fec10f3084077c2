#include "VistrelCore/look/theme/WCAGContrast.h"

#include <algorithm>
#include <cmath>

namespace vistrel::WCAGContrast {
namespace {

double linear(double component) {
    return component <= 0.03928 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

RGBAColor blend(const RGBAColor& colour, double opacity, const RGBAColor& background) {
    const auto mix = [opacity](double over, double under) { return over * opacity + under * (1 - opacity); };
    return {mix(colour.r, background.r), mix(colour.g, background.g), mix(colour.b, background.b), 1};
}

} // namespace

double luminance(double red, double green, double blue) {
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double ratio(const RGBAColor& first, const RGBAColor& second) {
    const double a = luminance(first.r, first.g, first.b);
    const double b = luminance(second.r, second.g, second.b);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

RGBAColor composite(const RGBAColor& colour, double opacity, const RGBAColor& background) {
    return blend(colour, opacity, background);
}

RGBAColor composite(const QString& hex, double opacity, const RGBAColor& background) {
    const RGBAColor colour = RGBAColor::parse(hex);
    return blend(colour, opacity * colour.a, background);
}

double ratio(const QString& foregroundHex, const QString& backgroundHex, double opacity) {
    const RGBAColor background = composite(backgroundHex, 1, RGBAColor::black);
    return ratio(composite(foregroundHex, opacity, background), background);
}

} // namespace vistrel::WCAGContrast
