#include "VistrelCore/look/theme/ThemeAccent.h"

namespace vistrel::ThemeAccents {
namespace {

struct AccentColours {
    ThemeAccent accent;
    QString swatch;
    QString glass;
    QString onAccent;
};

// Built once: every resolved theme takes its accent texts from here without converting them.
const std::array<AccentColours, allCases.size()>& accentColours() {
    // clang-format off
    static const std::array<AccentColours, allCases.size()> table = {{
        // accent            swatch                        glass tint                    ink on the accent
        {ThemeAccent::gold, QStringLiteral("#FFC24B"), QStringLiteral("#FFE2A6"), QStringLiteral("#241604")},
        {ThemeAccent::violet, QStringLiteral("#A78BFF"), QStringLiteral("#E0D6FF"), QStringLiteral("#170C3A")},
        {ThemeAccent::coral, QStringLiteral("#FF6B8A"), QStringLiteral("#FFD3DB"), QStringLiteral("#2A0712")},
        {ThemeAccent::mint, QStringLiteral("#4FD1A1"), QStringLiteral("#B5F5DC"), QStringLiteral("#052A1D")},
        {ThemeAccent::white, QStringLiteral("#FFFFFF"), QStringLiteral("#FFFFFF"), QStringLiteral("#3A2470")},
    }};
    // clang-format on
    return table;
}

const AccentColours& coloursOf(ThemeAccent accent) {
    for (const AccentColours& row : accentColours())
        if (row.accent == accent) return row;
    return accentColours().front();
}

} // namespace

const QString& swatchHex(ThemeAccent accent) {
    return coloursOf(accent).swatch;
}
const QString& glassHex(ThemeAccent accent) {
    return coloursOf(accent).glass;
}
const QString& onAccentHex(ThemeAccent accent) {
    return coloursOf(accent).onAccent;
}

} // namespace vistrel::ThemeAccents
