#include "Vistrel/design/theme/ThemeStore.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/UITesting.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/support/EnumCases.h"

namespace vistrel {

ThemeStore::ThemeStore(std::shared_ptr<SettingsSuite> defaults, bool uiTesting, AccessibilityFlags& accessibility,
                       QObject* parent)
    : QObject(parent), m_defaults(std::move(defaults)), m_accessibility(accessibility), m_persists(!uiTesting) {
    m_systemIncreaseContrast = accessibility.increaseContrast();
    m_reduceTransparency = accessibility.reduceTransparency();
    if (!uiTesting && m_defaults) m_options = ThemeOptions::load(*m_defaults);
    // The override shows for this run only; it is saved with the next real change of any option.
    if (m_defaults)
        if (const std::optional<QString> name = m_defaults->text(overrideKey))
            if (const std::optional<AppTheme> theme = enumFromText<AppTheme>(*name)) m_options.theme = *theme;
    connect(&accessibility, &AccessibilityFlags::changed, this, &ThemeStore::readAccessibility);
}

ThemeStore& ThemeStore::shared() {
    static ThemeStore* const instance =
        new ThemeStore(standardSettingsSuite(), isUITesting(), AccessibilityFlags::shared());
    return *instance;
}

void ThemeStore::setOptions(const ThemeOptions& options) {
    if (options == m_options) return;
    m_options = options;
    if (m_persists && m_defaults) m_options.save(*m_defaults);
    emit optionsChanged();
    emit changed();
}

void ThemeStore::setSystemIncreaseContrast(bool on) {
    if (on == m_systemIncreaseContrast) return;
    m_systemIncreaseContrast = on;
    emit systemIncreaseContrastChanged();
    emit changed();
}

void ThemeStore::setReduceTransparency(bool on) {
    if (on == m_reduceTransparency) return;
    m_reduceTransparency = on;
    emit reduceTransparencyChanged();
    emit changed();
}

ResolvedTheme ThemeStore::resolved(bool outsideMainWindow) const {
    return ResolvedTheme(m_options.effective(outsideMainWindow), m_systemIncreaseContrast);
}

void ThemeStore::readAccessibility() {
    setSystemIncreaseContrast(m_accessibility.increaseContrast());
    setReduceTransparency(m_accessibility.reduceTransparency());
}

} // namespace vistrel
