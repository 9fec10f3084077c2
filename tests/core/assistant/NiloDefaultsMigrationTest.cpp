#include "VistrelCore/assistant/NiloDefaultsMigration.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace vistrel {
namespace {

TEST(NiloDefaultsMigration, OldKeysMoveOnceWithTheirValues) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vistrel.ini"));
    {
        QSettings written(file, QSettings::IniFormat);
        written.setValue(QStringLiteral("orvan.alwaysDo"), QStringList{"add_zoom", "cut_pauses"});
        written.setValue(QStringLiteral("hud.orvan"), QStringLiteral("true"));
        written.setValue(QStringLiteral("hud.nilo"), QStringLiteral("false")); // set under the new name already
        written.setValue(QStringLiteral("other"), 7);
    }
    IniSettingsSuite settings(file);
    NiloDefaultsMigration::run(settings);
    NiloDefaultsMigration::run(settings); // a second start changes nothing

    QSettings read(file, QSettings::IniFormat);
    EXPECT_EQ(read.value(QStringLiteral("nilo.alwaysDo")).toStringList(), QStringList({"add_zoom", "cut_pauses"}));
    EXPECT_EQ(settings.text(QStringLiteral("hud.nilo")), "false");
    EXPECT_FALSE(settings.contains(QStringLiteral("orvan.alwaysDo")));
    EXPECT_FALSE(settings.contains(QStringLiteral("hud.orvan")));
    EXPECT_EQ(read.value(QStringLiteral("other")).toInt(), 7);
}

// Storage that reads and removes but fails every copy, as a full disk would.
class FailingCopies final : public SettingsSuite {
public:
    bool isOpen() const override { return stored.isOpen(); }
    std::optional<QString> text(const QString& key) const override { return stored.text(key); }
    bool setText(const QString& key, const QString& value) override { return stored.setText(key, value); }
    std::optional<QByteArray> data(const QString& key) const override { return stored.data(key); }
    bool setData(const QString& key, const QByteArray& value) override { return stored.setData(key, value); }
    bool remove(const QString& key) override { return stored.remove(key); }
    bool contains(const QString& key) const override { return stored.contains(key); }
    bool copy(const QString&, const QString&) override { return false; }
    InMemorySettingsSuite stored;
};

TEST(NiloDefaultsMigration, AValueThatCannotMoveStaysWhereItIs) {
    FailingCopies failing;
    failing.setData(QStringLiteral("orvan.alwaysDo"), QByteArray("bytes"));
    NiloDefaultsMigration::run(failing);
    EXPECT_EQ(failing.data(QStringLiteral("orvan.alwaysDo")), QByteArray("bytes"));
    EXPECT_FALSE(failing.contains(QStringLiteral("nilo.alwaysDo")));

    InMemorySettingsSuite settings;
    settings.setData(QStringLiteral("orvan.alwaysDo"), QByteArray("bytes"));
    NiloDefaultsMigration::run(settings);
    EXPECT_EQ(settings.data(QStringLiteral("nilo.alwaysDo")), QByteArray("bytes"));
    EXPECT_FALSE(settings.contains(QStringLiteral("orvan.alwaysDo")));
}

} // namespace
} // namespace vistrel
