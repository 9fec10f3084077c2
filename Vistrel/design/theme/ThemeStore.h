#pragma once

// The one store of the user's appearance options and the desktop's contrast and transparency
// settings, turned into resolved themes for the windows. Main thread only.

#include "Vistrel/design/theme/ThemeScope.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"
#include "VistrelCore/look/theme/ThemeOptions.h"

#include <QObject>

#include <memory>

namespace vistrel {

class AccessibilityFlags;
class SettingsSuite;

class ThemeStore : public QObject {
    Q_OBJECT
public:
    // The settings key of a one-run theme override; read at start, never written.
    static const QString overrideKey; // "VistrelTheme"

    // Loads the options from `defaults` (the defaults when `uiTesting`, which also stops all
    // saving), applies a valid one-run theme override, and follows `accessibility`.
    ThemeStore(std::shared_ptr<SettingsSuite> defaults, bool uiTesting, AccessibilityFlags& accessibility,
               QObject* parent = nullptr);

    // The process's store over the standard settings, made on first use and never released.
    static ThemeStore& shared();

    const ThemeOptions& options() const { return options_; }
    // Equal options change nothing; a real change notifies and, when the store persists, saves.
    void setOptions(const ThemeOptions& options);

    bool systemIncreaseContrast() const { return systemIncreaseContrast_; }
    void setSystemIncreaseContrast(bool on);
    bool reduceTransparency() const { return reduceTransparency_; }
    void setReduceTransparency(bool on);

    bool persists() const { return persists_; }

    // The theme of a window: windows outside the main one take the effective options.
    ResolvedTheme resolved(bool outsideMainWindow) const;
    ResolvedTheme resolved(ThemeScope scope) const { return resolved(scope == ThemeScope::matched); }

signals:
    void optionsChanged();
    void systemIncreaseContrastChanged();
    void reduceTransparencyChanged();
    // After any of the three above.
    void changed();

private:
    void readAccessibility();

    std::shared_ptr<SettingsSuite> defaults_;
    AccessibilityFlags& accessibility_;
    ThemeOptions options_;
    bool systemIncreaseContrast_ = false;
    bool reduceTransparency_ = false;
    bool persists_ = true;
};

inline const QString ThemeStore::overrideKey = QStringLiteral("VistrelTheme");

} // namespace vistrel
