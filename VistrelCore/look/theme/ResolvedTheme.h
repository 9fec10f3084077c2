#pragma once

#include "VistrelCore/look/theme/ThemeOptions.h"
#include "VistrelCore/look/theme/ThemePalette.h"
#include "VistrelCore/look/theme/ThemeStyle.h"

#include <QString>

#include <vector>

namespace vistrel {

// What a window draws with: its options turned into colour, shape and type tokens.
struct ResolvedTheme {
    // Exactly as passed in (a midnight accent of white stays white here while the palette shows gold).
    ThemeOptions options;
    ThemePalette palette;
    ThemeStyle style;
    bool highContrast = false;

    // High contrast is on when the options follow the desktop's setting and that setting is on.
    ResolvedTheme(const ThemeOptions& options, bool systemIncreaseContrast);

    // The default options without high contrast: what a view sees before its window supplies a theme.
    static const ResolvedTheme& defaultTheme();

    // Every distinct look: each theme with each of its accents or mono styles, without and with
    // high contrast (24 in all).
    static std::vector<ResolvedTheme> allVariants();

    // "theme[/accent or mono style][/hc]", unique among the variants.
    QString variantID() const;

    AppTheme theme() const { return options.theme; }
    bool isDark() const { return palette.isDark; }
    double densityScale() const { return ThemeDensities::scale(options.density); }

    bool operator==(const ResolvedTheme&) const = default;
};

} // namespace vistrel
