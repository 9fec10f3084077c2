#pragma once

#include "VistrelCore/look/theme/AppTheme.h"
#include "VistrelCore/look/theme/MonoStyle.h"
#include "VistrelCore/look/theme/ThemeAccent.h"
#include "VistrelCore/look/theme/ThemeDensity.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace vistrel {

class SettingsSuite;

// The user's choice of appearance for the application's windows.
struct ThemeOptions {
    AppTheme theme = AppTheme::midnight;
    // Accent of the midnight theme; white is never offered there and reads back as gold.
    ThemeAccent accent = ThemeAccent::gold;
    ThemeAccent glassAccent = ThemeAccent::white;
    MonoStyle monoStyle = MonoStyle::black;
    ThemeDensity density = ThemeDensity::comfortable;
    // Whether windows other than the main window follow these options.
    bool matchAllWindows = true;
    // Whether the desktop's high-contrast setting turns on the high-contrast tokens.
    bool followIncreaseContrast = true;

    static const QString defaultsKey; // "appearance.options"

    // The stored options, or the defaults when nothing readable is stored. Never fails.
    static ThemeOptions load(const SettingsSuite& defaults);
    // Writes all seven keys as one JSON object under `defaultsKey`.
    void save(SettingsSuite& defaults) const;

    // The options that apply to a window: the main window always takes them as they are; other
    // windows take the defaults (keeping `followIncreaseContrast`) unless `matchAllWindows` is on.
    ThemeOptions effective(bool outsideMainWindow) const;

    // The accent in effect for the chosen theme; none for the themes without one.
    std::optional<ThemeAccent> activeAccent() const;

    bool operator==(const ThemeOptions&) const = default;

    // Reads key by key; fails only when `value` is not an object.
    static std::optional<ThemeOptions> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

inline const QString ThemeOptions::defaultsKey = QStringLiteral("appearance.options");

} // namespace vistrel
