#include "VistrelCore/look/theme/ThemeStyle.h"

#include "VistrelCore/look/theme/GlassBackdrop.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

using Font = ThemeStyle::FontFamily;
using Reactor = ThemeStyle::ReactorLook;

struct StyleRow {
    AppTheme theme;
    double radiusScale, minRadius, outlineWidth, hardShadow;
    Font displayFont, labelFont, monoFont;
    double labelTracking;
    bool usesMaterial;
    const char* backdropTint;
    double backdropTintOpacity;
    bool rainbowStripe;
    Reactor reactor;
};

// clang-format off
constexpr StyleRow kStyles[] = {
    // theme, radius scale, min radius, outline width, hard shadow, display/label/mono fonts, label tracking,
    // uses material, backdrop tint and its opacity, rainbow stripe, reactor
    {AppTheme::midnight, 1.0,  2.0, 1.0, 0,   Font::system, Font::condensed, Font::mono, 1.6, false, "#000000",           0,                      false, Reactor::glow},
    {AppTheme::mono,     0.4,  2.0, 1.0, 0,   Font::system, Font::mono,      Font::mono, 1.2, false, "#000000",           0,                      false, Reactor::rings},
    {AppTheme::retro,    0.28, 2.0, 2.0, 3.0, Font::pixel,  Font::pixel,     Font::mono, 0.8, false, "#000000",           0,                      true,  Reactor::rainbow},
    {AppTheme::glass,    1.4,  2.0, 1.0, 0,   Font::system, Font::system,    Font::mono, 0.8, true,  GlassBackdrop::tint, GlassBackdrop::opacity, false, Reactor::frosted},
};
// clang-format on

ThemeStyle styleFrom(const StyleRow& row) {
    ThemeStyle style;
    style.radiusScale = row.radiusScale;
    style.minRadius = row.minRadius;
    style.outlineWidth = row.outlineWidth;
    style.hardShadow = row.hardShadow;
    style.displayFont = row.displayFont;
    style.labelFont = row.labelFont;
    style.monoFont = row.monoFont;
    style.labelTracking = row.labelTracking;
    style.usesMaterial = row.usesMaterial;
    style.backdropTint = QString::fromLatin1(row.backdropTint);
    style.backdropTintOpacity = row.backdropTintOpacity;
    style.rainbowStripe = row.rainbowStripe;
    style.reactor = row.reactor;
    return style;
}

struct Styles {
    std::array<ThemeStyle, std::size(kStyles)> base;
    ThemeStyle glassHighContrast;
};

// Made once, under the run-once guard of a function-local static, and never changed.
const Styles& styles() {
    static const Styles all = [] {
        Styles made;
        for (std::size_t i = 0; i < std::size(kStyles); ++i) {
            made.base[i] = styleFrom(kStyles[i]);
            if (kStyles[i].theme != AppTheme::glass) continue;
            made.glassHighContrast = made.base[i];
            made.glassHighContrast.backdropTintOpacity = GlassBackdrop::highContrastOpacity;
        }
        return made;
    }();
    return all;
}

const ThemeStyle& baseStyle(AppTheme theme) {
    for (std::size_t i = 0; i < std::size(kStyles); ++i)
        if (kStyles[i].theme == theme) return styles().base[i];
    return styles().base.front();
}

} // namespace

const ThemeStyle& ThemeStyle::midnight() {
    return baseStyle(AppTheme::midnight);
}
const ThemeStyle& ThemeStyle::mono() {
    return baseStyle(AppTheme::mono);
}
const ThemeStyle& ThemeStyle::retro() {
    return baseStyle(AppTheme::retro);
}
const ThemeStyle& ThemeStyle::glass() {
    return baseStyle(AppTheme::glass);
}

ThemeStyle ThemeStyle::style(AppTheme theme, bool highContrast) {
    if (theme == AppTheme::glass && highContrast) return styles().glassHighContrast;
    return baseStyle(theme);
}

double ThemeStyle::radius(double base) const {
    // std::round takes halves away from zero.
    return std::max(std::round(base * radiusScale), minRadius);
}

} // namespace vistrel
