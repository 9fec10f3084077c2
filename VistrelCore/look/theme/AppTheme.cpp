#include "VistrelCore/look/theme/AppTheme.h"

namespace vistrel::AppThemes {

bool hasAccent(AppTheme theme) {
    return theme == AppTheme::midnight || theme == AppTheme::glass;
}

std::vector<ThemeAccent> accentChoices(AppTheme theme) {
    switch (theme) {
    case AppTheme::midnight:
        // White would vanish against midnight's light text, so it is kept for glass.
        return {ThemeAccent::gold, ThemeAccent::violet, ThemeAccent::coral, ThemeAccent::mint};
    case AppTheme::glass:
        return {ThemeAccent::white, ThemeAccent::gold, ThemeAccent::violet, ThemeAccent::coral,
                ThemeAccent::mint};
    case AppTheme::mono:
    case AppTheme::retro:
        break;
    }
    return {};
}

} // namespace vistrel::AppThemes
