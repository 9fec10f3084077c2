#pragma once

// A colour named by where it comes from in the theme's palette, with an opacity applied last.
// Views hold these instead of raw colours, so every theme recolours them in one place.

#include "VistrelCore/look/theme/ThemePalette.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QColor>

#include <optional>
#include <variant>

namespace vistrel {

struct VColor {
    // A palette colour token.
    struct Token {
        QString ThemePalette::*field;
        bool operator==(const Token&) const = default;
    };
    // The palette's line colour at one of its opacities.
    struct Line {
        double ThemePalette::*opacity;
        bool operator==(const Line&) const = default;
    };
    // The palette's warm line colour at one of its opacities.
    struct Warm {
        double ThemePalette::*opacity;
        bool operator==(const Warm&) const = default;
    };
    // The HUD's text colour at its muted opacity.
    struct HudMuted {
        bool operator==(const HudMuted&) const = default;
    };
    // The same colour in every theme.
    struct Fixed {
        RGBAColor color;
        bool operator==(const Fixed&) const = default;
    };
    // A status colour with variants for dark, light and (optionally) monochrome palettes.
    struct Status {
        RGBAColor dark;
        RGBAColor light;
        std::optional<RGBAColor> mono;
        bool operator==(const Status&) const = default;
    };
    using Source = std::variant<Token, Line, Warm, HudMuted, Fixed, Status>;

    Source source;
    double alpha = 1;

    static VColor token(QString ThemePalette::*field, double alpha = 1) { return {Token{field}, alpha}; }

    // The same colour with its opacity multiplied by `factor`.
    VColor opacity(double factor) const { return {source, alpha * factor}; }

    // sRGB components 0...1 against `palette`; never fails.
    RGBAColor rgba(const ThemePalette& palette) const;
    QColor color(const ThemePalette& palette) const;
    // Resolved against the shared store's theme for windows outside the main one, for code
    // that has no widget at hand.
    QColor color() const;

    bool operator==(const VColor&) const = default;

    static const VColor ink, window, sidebar, panel, card, card2, text, muted, faint, gold, violet, coral, green,
        onGold, onCoral, onViolet, sharedText, navSelected, onNavSelected, hudRed;
    static const VColor line, lineStrong, lineWarm, lineWarmStrong;
    static const VColor clear, white, warning;
};

size_t qHash(const VColor& color, size_t seed = 0);

// An RGBAColor as a QColor (sRGB), and a palette hex text as one.
QColor toQColor(const RGBAColor& color);
QColor hexColor(const QString& hex, double opacity = 1);

} // namespace vistrel
