#include "Vistrel/design/theme/VColor.h"

#include "Vistrel/design/theme/ThemeStore.h"

#include <QHash>

#include <cstring>

namespace vistrel {
namespace {

RGBAColor scaled(RGBAColor color, double factor) {
    color.a *= factor;
    return color;
}

template <typename Member>
size_t memberHash(Member member, size_t seed) {
    // Pointers to members have no ordering or hash of their own; their bytes identify them.
    char bytes[sizeof(Member)];
    std::memcpy(bytes, &member, sizeof(Member));
    return qHashBits(bytes, sizeof(Member), seed);
}

} // namespace

RGBAColor VColor::rgba(const ThemePalette& palette) const {
    const RGBAColor result = std::visit(
        [&](const auto& s) -> RGBAColor {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, Token>) return RGBAColor::parse(palette.*(s.field));
            else if constexpr (std::is_same_v<S, Line>) return scaled(RGBAColor::parse(palette.lineBase), palette.*(s.opacity));
            else if constexpr (std::is_same_v<S, Warm>) return scaled(RGBAColor::parse(palette.lineWarm), palette.*(s.opacity));
            else if constexpr (std::is_same_v<S, HudMuted>) return scaled(RGBAColor::parse(palette.hudText), palette.hudMutedOpacity);
            else if constexpr (std::is_same_v<S, Fixed>) return s.color;
            else {
                if (palette.monochrome) return s.mono.value_or(RGBAColor::parse(palette.text));
                return palette.isDark ? s.dark : s.light;
            }
        },
        source);
    return scaled(result, alpha);
}

QColor VColor::color(const ThemePalette& palette) const {
    return toQColor(rgba(palette));
}

QColor VColor::color() const {
    return color(ThemeStore::shared().resolved(true).palette);
}

size_t qHash(const VColor& color, size_t seed) {
    seed = qHashMulti(seed, color.source.index());
    seed = std::visit(
        [&](const auto& s) -> size_t {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, VColor::Token>) return memberHash(s.field, seed);
            else if constexpr (std::is_same_v<S, VColor::Line> || std::is_same_v<S, VColor::Warm>) return memberHash(s.opacity, seed);
            else if constexpr (std::is_same_v<S, VColor::HudMuted>) return seed;
            else if constexpr (std::is_same_v<S, VColor::Fixed>) return qHash(s.color, seed);
            else return qHashMulti(seed, qHash(s.dark), qHash(s.light), s.mono ? qHash(*s.mono) : size_t(0), s.mono.has_value());
        },
        color.source);
    return qHashMulti(seed, color.alpha + 0.0);
}

QColor toQColor(const RGBAColor& color) {
    return QColor::fromRgbF(float(std::clamp(color.r, 0.0, 1.0)), float(std::clamp(color.g, 0.0, 1.0)),
                            float(std::clamp(color.b, 0.0, 1.0)), float(std::clamp(color.a, 0.0, 1.0)));
}

QColor hexColor(const QString& hex, double opacity) {
    RGBAColor color = RGBAColor::parse(hex);
    color.a *= opacity;
    return toQColor(color);
}

const VColor VColor::ink = token(&ThemePalette::ink);
const VColor VColor::window = token(&ThemePalette::window);
const VColor VColor::sidebar = token(&ThemePalette::sidebar);
const VColor VColor::panel = token(&ThemePalette::panel);
const VColor VColor::card = token(&ThemePalette::card);
const VColor VColor::card2 = token(&ThemePalette::card2);
const VColor VColor::text = token(&ThemePalette::text);
const VColor VColor::muted = token(&ThemePalette::muted);
const VColor VColor::faint = token(&ThemePalette::faint);
const VColor VColor::gold = token(&ThemePalette::gold);
const VColor VColor::violet = token(&ThemePalette::violet);
const VColor VColor::coral = token(&ThemePalette::coral);
const VColor VColor::green = token(&ThemePalette::green);
const VColor VColor::onGold = token(&ThemePalette::onGold);
const VColor VColor::onCoral = token(&ThemePalette::onCoral);
const VColor VColor::onViolet = token(&ThemePalette::onViolet);
const VColor VColor::sharedText = token(&ThemePalette::sharedText);
const VColor VColor::navSelected = token(&ThemePalette::navSelected);
const VColor VColor::onNavSelected = token(&ThemePalette::onNavSelected);
const VColor VColor::hudRed = token(&ThemePalette::hudRed);
const VColor VColor::line = {Line{&ThemePalette::lineOpacity}, 1};
const VColor VColor::lineStrong = {Line{&ThemePalette::lineStrongOpacity}, 1};
const VColor VColor::lineWarm = {Warm{&ThemePalette::lineWarmOpacity}, 1};
const VColor VColor::lineWarmStrong = {Warm{&ThemePalette::lineWarmStrongOpacity}, 1};
const VColor VColor::clear = {Fixed{RGBAColor{0, 0, 0, 0}}, 1};
const VColor VColor::white = {Fixed{RGBAColor{1, 1, 1, 1}}, 1};
const VColor VColor::warning = {Status{RGBAColor::parse(QStringLiteral("#FFB340")), RGBAColor::parse(QStringLiteral("#9A5B00")), std::nullopt}, 1};

} // namespace vistrel
