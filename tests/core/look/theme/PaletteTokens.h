#pragma once

// Every token of ThemePalette by name, so tests can walk a palette field by field.

#include "VistrelCore/look/theme/ThemePalette.h"

#include <variant>
#include <vector>

namespace vistrel::testing {

struct PaletteToken {
    const char* name;
    std::variant<QString ThemePalette::*, double ThemePalette::*, bool ThemePalette::*> field;
};

inline const std::vector<PaletteToken>& paletteTokens() {
    using P = ThemePalette;
    static const std::vector<PaletteToken> tokens = {
        {"isDark", &P::isDark},
        {"ink", &P::ink},
        {"window", &P::window},
        {"sidebar", &P::sidebar},
        {"panel", &P::panel},
        {"card", &P::card},
        {"card2", &P::card2},
        {"text", &P::text},
        {"muted", &P::muted},
        {"faint", &P::faint},
        {"gold", &P::gold},
        {"violet", &P::violet},
        {"coral", &P::coral},
        {"green", &P::green},
        {"onGold", &P::onGold},
        {"onCoral", &P::onCoral},
        {"onViolet", &P::onViolet},
        {"sharedText", &P::sharedText},
        {"badgeBackingOpacity", &P::badgeBackingOpacity},
        {"badgeTintOpacity", &P::badgeTintOpacity},
        {"lineBase", &P::lineBase},
        {"lineOpacity", &P::lineOpacity},
        {"lineStrongOpacity", &P::lineStrongOpacity},
        {"lineWarm", &P::lineWarm},
        {"lineWarmOpacity", &P::lineWarmOpacity},
        {"lineWarmStrongOpacity", &P::lineWarmStrongOpacity},
        {"navSelected", &P::navSelected},
        {"onNavSelected", &P::onNavSelected},
        {"hudGlass", &P::hudGlass},
        {"hudGlassOpacity", &P::hudGlassOpacity},
        {"hudText", &P::hudText},
        {"hudMutedOpacity", &P::hudMutedOpacity},
        {"hudInk", &P::hudInk},
        {"hudRed", &P::hudRed},
        {"hudOK", &P::hudOK},
        {"reactorDash", &P::reactorDash},
        {"reactorArc", &P::reactorArc},
        {"coreText", &P::coreText},
        {"monochrome", &P::monochrome},
    };
    return tokens;
}

// The names of the tokens whose values differ between the two palettes, in field order.
inline QStringList differingTokens(const ThemePalette& a, const ThemePalette& b) {
    QStringList names;
    for (const PaletteToken& token : paletteTokens()) {
        const bool same = std::visit([&](auto field) { return a.*field == b.*field; }, token.field);
        if (!same) names << QString::fromLatin1(token.name);
    }
    return names;
}

} // namespace vistrel::testing
