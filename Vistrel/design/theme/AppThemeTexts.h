#pragma once

// The user-facing names of the appearance choices.

#include "VistrelCore/look/theme/AppTheme.h"
#include "VistrelCore/look/theme/MonoStyle.h"
#include "VistrelCore/look/theme/ThemeAccent.h"
#include "VistrelCore/look/theme/ThemeDensity.h"

#include <QString>

namespace vistrel::AppThemeTexts {

QString title(AppTheme theme);    // "Midnight"
QString subtitle(AppTheme theme); // "Default"
QString summary(AppTheme theme);  // the tile's help text
QString title(ThemeAccent accent);
QString title(MonoStyle style);
QString title(ThemeDensity density);

} // namespace vistrel::AppThemeTexts
