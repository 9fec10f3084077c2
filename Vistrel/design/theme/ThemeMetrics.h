#pragma once

// Corner radii and layout lengths scaled for a theme: radii by the theme's radius scale (never
// below its minimum), lengths by the density (compact is 0.85). Both round halves away from zero.

#include "VistrelCore/look/theme/ResolvedTheme.h"

class QWidget;

namespace vistrel::ThemeMetrics {

// How strongly every control of the kit draws while disabled.
inline constexpr double kDisabledOpacity = 0.45;

double radius(const ResolvedTheme& theme, double nominal);
double densityScaled(const ResolvedTheme& theme, double nominal);
// The density factor, unrounded, for paddings that the kit keeps fractional.
double densityFactor(const ResolvedTheme& theme);

// The same rules for the theme `widget` draws with; lengths rounded to whole points.
double radius(const QWidget* widget, double nominal);
int densityScaled(const QWidget* widget, double nominal);

// The same rules against the shared store's theme outside the main window. So with "match all
// windows" off these use the default radius scale and comfortable density even in the Hub.
double themedRadius(double nominal);
double densityScaled(double nominal);

} // namespace vistrel::ThemeMetrics
