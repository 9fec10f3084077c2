// The desktop portal's settings as accessibility flags.

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/platform/linux/portal/PortalAccessibilityWatcher.h"

#include <QDBusVariant>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(PortalAccessibilityWatcher, SettingsBecomeFlags) {
    const QString appearance = QStringLiteral("org.freedesktop.appearance");
    const QString a11y = QStringLiteral("org.gnome.desktop.a11y.interface");
    const QString gnome = QStringLiteral("org.gnome.desktop.interface");
    struct Case {
        QString nameSpace;
        QString key;
        QVariant value;
        bool contrast;
        bool motion;
    };
    const Case cases[] = {
        {appearance, QStringLiteral("contrast"), QVariant::fromValue(1u), true, false},
        {appearance, QStringLiteral("contrast"), QVariant::fromValue(0u), false, false},
        // The older Read answers with the value wrapped once more.
        {appearance, QStringLiteral("contrast"), QVariant::fromValue(QDBusVariant(QVariant::fromValue(1u))), true, false},
        {a11y, QStringLiteral("high-contrast"), true, true, false},
        {gnome, QStringLiteral("enable-animations"), false, false, true},
        {gnome, QStringLiteral("enable-animations"), true, false, false},
        // Unknown keys and unreadable values change nothing.
        {gnome, QStringLiteral("color-scheme"), QStringLiteral("prefer-dark"), false, false},
        {a11y, QStringLiteral("high-contrast"), QStringLiteral("yes"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nameSpace + QLatin1Char(' ') + c.key).toStdString());
        AccessibilityFlags flags;
        PortalAccessibilityWatcher::apply(c.nameSpace, c.key, c.value, flags);
        EXPECT_EQ(flags.increaseContrast(), c.contrast);
        EXPECT_EQ(flags.reduceMotion(), c.motion);
        EXPECT_FALSE(flags.reduceTransparency());
    }
}

TEST(PortalAccessibilityWatcher, WithoutAPortalTheFlagsStayOff) {
    AccessibilityFlags flags;
    PortalAccessibilityWatcher watcher(flags);
    EXPECT_FALSE(flags.increaseContrast());
    EXPECT_FALSE(flags.reduceMotion());
}

} // namespace
} // namespace vistrel
