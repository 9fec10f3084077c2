#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QStringList>

namespace vistrel {

ResolvedTheme::ResolvedTheme(const ThemeOptions& options, bool systemIncreaseContrast)
    : options(options), highContrast(options.followIncreaseContrast && systemIncreaseContrast) {
    palette = ThemePalette::preset(options, highContrast);
    style = ThemeStyle::style(options.theme, highContrast);
}

const ResolvedTheme& ResolvedTheme::defaultTheme() {
    static const ResolvedTheme theme(ThemeOptions{}, false);
    return theme;
}

std::vector<ResolvedTheme> ResolvedTheme::allVariants() {
    std::vector<ResolvedTheme> variants;
    for (const AppTheme theme : AppThemes::allCases) {
        std::vector<std::optional<ThemeAccent>> accents;
        for (const ThemeAccent accent : AppThemes::accentChoices(theme))
            accents.push_back(accent);
        if (accents.empty()) accents.push_back(std::nullopt);
        std::vector<MonoStyle> monoStyles{MonoStyle::black};
        if (theme == AppTheme::mono) monoStyles.push_back(MonoStyle::white);

        for (const std::optional<ThemeAccent>& accent : accents) {
            for (const MonoStyle monoStyle : monoStyles) {
                for (const bool highContrast : {false, true}) {
                    ThemeOptions options;
                    options.theme = theme;
                    if (accent && theme == AppTheme::midnight) options.accent = *accent;
                    if (accent && theme == AppTheme::glass) options.glassAccent = *accent;
                    options.monoStyle = monoStyle;
                    variants.emplace_back(options, highContrast);
                }
            }
        }
    }
    return variants;
}

QString ResolvedTheme::variantID() const {
    QStringList parts{enumText(options.theme)};
    if (options.theme == AppTheme::mono) parts << enumText(options.monoStyle);
    if (const std::optional<ThemeAccent> accent = options.activeAccent()) parts << enumText(*accent);
    if (highContrast) parts << QStringLiteral("hc");
    return parts.join(u'/');
}

} // namespace vistrel
