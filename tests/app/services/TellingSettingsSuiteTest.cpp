// The settings suite the application writes through, over the settings file on a full disk: a
// setting it cannot store is told once until a write goes through again, and what was stored
// stays.

#include "Vistrel/services/TellingSettingsSuite.h"

#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "core/support/FullDisk.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(TellingSettingsSuite, ASettingThatCannotBeStoredIsToldOnceUntilAWriteGoesThrough) {
    const testing::FullDisk disk;
    if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
    QStringList told;
    TellingSettingsSuite suite(std::make_shared<IniSettingsSuite>(disk.filePath(QStringLiteral("vistrel.ini"))),
                               [&told](const QString& text) { told << text; });
    EXPECT_TRUE(suite.setText(QStringLiteral("welcomeTourDone"), QStringLiteral("true")));
    // Another setting, so that what is left after a removal still needs room.
    EXPECT_TRUE(suite.setText(QStringLiteral("recorder.countdown"), QStringLiteral("3")));
    EXPECT_FALSE(suite.copy(QStringLiteral("nothing"), QStringLiteral("elsewhere"))) << "no write, nothing told";
    disk.fill();

    EXPECT_FALSE(suite.setText(QStringLiteral("recorder.style"), QStringLiteral("classic")));
    EXPECT_FALSE(suite.setData(QStringLiteral("hotKey.record"), QByteArray("{}")));
    EXPECT_FALSE(suite.remove(QStringLiteral("welcomeTourDone")));
    EXPECT_EQ(told, QStringList{QStringLiteral("Couldn't save a setting: the settings file can't be written.")});
    EXPECT_EQ(suite.text(QStringLiteral("welcomeTourDone")), std::optional<QString>(QStringLiteral("true")));

    disk.empty();
    EXPECT_TRUE(suite.setText(QStringLiteral("recorder.style"), QStringLiteral("classic")));
    disk.fill();
    EXPECT_FALSE(suite.setText(QStringLiteral("recorder.style"), QStringLiteral("hud")));
    EXPECT_EQ(told.size(), 2) << "told again after a write that went through";
}

} // namespace
} // namespace vistrel
