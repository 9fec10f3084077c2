// The record panel's preset row: the default goes to a recorder without a preset, choosing a
// row applies it, the current preset can become the default, an import applies the preset that
// came in, and an id the library lost shows the default without being repaired.

#include "Vistrel/recording/panel/PresetPicker.h"
#include "tests/support/QStringPrinter.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

RecordingPreset preset(const QString& id, const QString& name, bool builtIn, bool camera) {
    RecordingPreset p;
    p.id = id;
    p.name = name;
    p.builtIn = builtIn;
    p.useCamera = camera;
    return p;
}

class PresetPickerTest : public ::testing::Test {
protected:
    std::vector<RecordingPreset> presets{preset("builtin.a", "Tutorial", true, true),
                                         preset("builtin.b", "Screen only", true, false)};
    QString defaultID = QStringLiteral("builtin.a");
    QString currentID;
    QStringList imports;
    std::optional<RecordingPreset> imported;
    int managed = 0;
    PresetPicker picker{{.presets = [this] { return presets; },
                         .defaultID = [this] { return defaultID; },
                         .currentID = [this] { return currentID; },
                         .apply = [this](const RecordingPreset& p) { currentID = p.id; },
                         .makeDefault = [this](const QString& id) { defaultID = id; },
                         .chooseImports = [this] { return imports; },
                         .importFiles =
                             [this](const QStringList&) {
                                 if (imported) presets.push_back(*imported);
                                 return imported;
                             },
                         .manage = [this] { ++managed; }}};

    QStringList menuTexts() {
        std::unique_ptr<QMenu> menu(picker.makeMenu(nullptr));
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << (action->isSeparator() && action->text().isEmpty() ? QStringLiteral("—") : action->text());
        return texts;
    }
    void trigger(const QString& name) {
        std::unique_ptr<QMenu> menu(picker.makeMenu(nullptr));
        for (QAction* action : menu->actions())
            if (action->objectName() == name) {
                ASSERT_TRUE(action->isEnabled()) << name.toStdString();
                return action->trigger();
            }
        FAIL() << "no " << name.toStdString();
    }
    bool enabled(const QString& name) {
        std::unique_ptr<QMenu> menu(picker.makeMenu(nullptr));
        for (QAction* action : menu->actions())
            if (action->objectName() == name) return action->isEnabled();
        return false;
    }
};

TEST_F(PresetPickerTest, ANewRecorderGetsTheDefaultAndAChosenPresetCanBecomeIt) {
    picker.showCurrent();
    EXPECT_EQ(currentID, QStringLiteral("builtin.a")) << "the default is applied to a recorder without one";
    EXPECT_EQ(picker.menuButton()->text(), QStringLiteral("Tutorial (default)"));
    EXPECT_EQ(menuTexts(), (QStringList{"Built-in", "Tutorial — default", "Screen only", "—",
                                        "Make “Tutorial” the default", "Import preset…", "Manage presets…"}))
        << "no section of the user's own without presets of their own";
    EXPECT_FALSE(enabled(QStringLiteral("record.preset.makeDefault")));

    presets.push_back(preset("MINE", "Mine", false, false));
    trigger(QStringLiteral("record.preset.MINE"));
    EXPECT_EQ(currentID, QStringLiteral("MINE"));
    EXPECT_EQ(defaultID, QStringLiteral("builtin.a")) << "choosing does not change the default";
    EXPECT_EQ(picker.menuButton()->text(), QStringLiteral("Mine"));
    EXPECT_TRUE(menuTexts().contains(QStringLiteral("Your presets")));
    EXPECT_TRUE(menuTexts().contains(QStringLiteral("Make “Mine” the default")));

    trigger(QStringLiteral("record.preset.makeDefault"));
    EXPECT_EQ(defaultID, QStringLiteral("MINE"));
    EXPECT_EQ(picker.menuButton()->text(), QStringLiteral("Mine (default)"));
    EXPECT_TRUE(menuTexts().contains(QStringLiteral("Mine — default")));
    EXPECT_TRUE(menuTexts().contains(QStringLiteral("Tutorial"))) << "the old default loses its ending";
    EXPECT_FALSE(enabled(QStringLiteral("record.preset.makeDefault")));

    trigger(QStringLiteral("record.preset.manage"));
    EXPECT_EQ(managed, 1);
}

TEST_F(PresetPickerTest, AnImportAppliesThePresetThatCameInAndALostIdShowsTheDefault) {
    currentID = QStringLiteral("deleted.meanwhile");
    picker.showCurrent();
    EXPECT_EQ(currentID, QStringLiteral("deleted.meanwhile")) << "a recorder with an id is left alone";
    EXPECT_EQ(picker.current().id, QStringLiteral("builtin.a"));
    EXPECT_EQ(picker.menuButton()->text(), QStringLiteral("Tutorial (default)"));

    imports = {QStringLiteral("/tmp/bad.json")};
    trigger(QStringLiteral("record.preset.import"));
    EXPECT_EQ(currentID, QStringLiteral("deleted.meanwhile")) << "nothing came in, nothing changes";

    imported = preset("TEAM", "Team look", false, true);
    imports = {QStringLiteral("/tmp/team.vistrelpreset")};
    trigger(QStringLiteral("record.preset.import"));
    EXPECT_EQ(currentID, QStringLiteral("TEAM"));
    EXPECT_EQ(picker.menuButton()->text(), QStringLiteral("Team look"));
    EXPECT_EQ(picker.summaryText(), RecordingPreset::summaryText(imported->look, true));
}

} // namespace
} // namespace vistrel
