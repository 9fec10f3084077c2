#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

using namespace vistrel;

TEST(IniSettingsSuite, DataSurvivesIntoAnotherInstance) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("vistrel.ini"));
    const QByteArray bytes("{\"theme\": \"retro\"}\n\0binary", 26);
    {
        IniSettingsSuite defaults(file);
        EXPECT_FALSE(defaults.data(QStringLiteral("appearance.options")));
        defaults.setData(QStringLiteral("appearance.options"), bytes);
    }
    IniSettingsSuite reopened(file);
    EXPECT_EQ(reopened.data(QStringLiteral("appearance.options")), bytes);

    // A value that is not data, as another writer might leave it, reads as nothing.
    {
        QSettings other(file, QSettings::IniFormat);
        other.setValue(QStringLiteral("appearance.options"), QStringLiteral("retro"));
    }
    EXPECT_FALSE(reopened.data(QStringLiteral("appearance.options")));
}
