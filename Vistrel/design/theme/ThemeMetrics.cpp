#include "Vistrel/design/theme/ThemeMetrics.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeStore.h"

#include <cmath>

namespace vistrel::ThemeMetrics {

double radius(const ResolvedTheme& theme, double nominal) {
    return theme.style.radius(nominal);
}

double densityFactor(const ResolvedTheme& theme) {
    return theme.densityScale();
}

double densityScaled(const ResolvedTheme& theme, double nominal) {
    return std::round(nominal * densityFactor(theme));
}

double radius(const QWidget* widget, double nominal) {
    return radius(ThemeContext::of(widget), nominal);
}

int densityScaled(const QWidget* widget, double nominal) {
    return int(densityScaled(ThemeContext::of(widget), nominal));
}

double themedRadius(double nominal) {
    return radius(ThemeStore::shared().resolved(true), nominal);
}

double densityScaled(double nominal) {
    return densityScaled(ThemeStore::shared().resolved(true), nominal);
}

} // namespace vistrel::ThemeMetrics
