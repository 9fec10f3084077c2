#include "Vistrel/design/theme/AppThemeTexts.h"

#include <QCoreApplication>

namespace vistrel::AppThemeTexts {

namespace {
QString tr(const char* text, const char* comment = nullptr) {
    return QCoreApplication::translate("vistrel::AppThemeTexts", text, comment);
}
} // namespace

QString title(AppTheme theme) {
    switch (theme) {
    case AppTheme::midnight:
        return tr("Midnight");
    case AppTheme::mono:
        return tr("Mono", "Theme name: the black-and-white (monochrome) theme, not monospace");
    case AppTheme::retro:
        return tr("Retro");
    case AppTheme::glass:
        return tr("Glass");
    }
    return {};
}

QString subtitle(AppTheme theme) {
    switch (theme) {
    case AppTheme::midnight:
        return tr("Default");
    case AppTheme::mono:
        return tr("Black & white");
    case AppTheme::retro:
        return tr("80s");
    case AppTheme::glass:
        return tr("Translucent");
    }
    return {};
}

QString summary(AppTheme theme) {
    switch (theme) {
    case AppTheme::midnight:
        return tr("Deep ink with a gold accent and the reactor glow.");
    case AppTheme::mono:
        return tr("Pure black and white, no colour.");
    case AppTheme::retro:
        return tr("Cream panels, ink outlines and pixel labels.");
    case AppTheme::glass:
        return tr("Translucent panels over your desktop.");
    }
    return {};
}

QString title(ThemeAccent accent) {
    switch (accent) {
    case ThemeAccent::gold:
        return tr("Gold");
    case ThemeAccent::violet:
        return tr("Violet");
    case ThemeAccent::coral:
        return tr("Coral");
    case ThemeAccent::mint:
        return tr("Mint");
    case ThemeAccent::white:
        return tr("White");
    }
    return {};
}

QString title(MonoStyle style) { return style == MonoStyle::black ? tr("Black") : tr("White"); }

QString title(ThemeDensity density) {
    return density == ThemeDensity::comfortable ? tr("Comfortable") : tr("Compact");
}

} // namespace vistrel::AppThemeTexts
