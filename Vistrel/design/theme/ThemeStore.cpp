#include "Vistrel/design/theme/ThemeStore.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/UITesting.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/support/EnumCases.h"

namespace vistrel {

ThemeStore::ThemeStore(std::shared_ptr<SettingsSuite> defaults, bool uiTesting, AccessibilityFlags& accessibility,
                       QObject* parent)
    : QObject(parent), defaults_(std::move(defaults)), accessibility_(accessibility), persists_(!uiTesting) {
    systemIncreaseContrast_ = accessibility.increaseContrast();
    reduceTransparency_ = accessibility.reduceTransparency();
    if (!uiTesting && defaults_) options_ = ThemeOptions::load(*defaults_);
    // The override shows for this run only; it is saved with the next real change of any option.
    if (defaults_)
        if (const std::optional<QString> name = defaults_->text(overrideKey))
            if (const std::optional<AppTheme> theme = enumFromText<AppTheme>(*name)) options_.theme = *theme;
    connect(&accessibility, &AccessibilityFlags::changed, this, &ThemeStore::readAccessibility);
}

ThemeStore& ThemeStore::shared() {
    static ThemeStore* const instance =
        new ThemeStore(standardSettingsSuite(), isUITesting(), AccessibilityFlags::shared());
    return *instance;
}

void ThemeStore::setOptions(const ThemeOptions& options) {
    if (options == options_) return;
    options_ = options;
    if (persists_ && defaults_) options_.save(*defaults_);
    emit optionsChanged();
    emit changed();
}

void ThemeStore::setSystemIncreaseContrast(bool on) {
    if (on == systemIncreaseContrast_) return;
    systemIncreaseContrast_ = on;
    emit systemIncreaseContrastChanged();
    emit changed();
}

void ThemeStore::setReduceTransparency(bool on) {
    if (on == reduceTransparency_) return;
    reduceTransparency_ = on;
    emit reduceTransparencyChanged();
    emit changed();
}

ResolvedTheme ThemeStore::resolved(bool outsideMainWindow) const {
    return ResolvedTheme(options_.effective(outsideMainWindow), systemIncreaseContrast_);
}

void ThemeStore::readAccessibility() {
    setSystemIncreaseContrast(accessibility_.increaseContrast());
    setReduceTransparency(accessibility_.reduceTransparency());
}

} // namespace vistrel
