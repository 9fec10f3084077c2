// The Presets tab: the default follows the picker and the grid, imported files become the user's
// presets without becoming the default, and each tile's commands reach the library.

#include "Vistrel/settings/PresetsSettings.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "Vistrel/settings/PresetGrid.h"
#include "Vistrel/settings/PresetTile.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/project/ProjectStore.h"
#include "tests/support/QStringPrinter.h"
#include "core/support/FullDisk.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class PresetsSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(support.isValid());
        previous_ = qgetenv("VISTREL_SUPPORT_DIR");
        qputenv("VISTREL_SUPPORT_DIR", support.path().toLocal8Bit());
        library = std::make_unique<PresetLibrary>();
        pane = std::make_unique<PresetsSettings>(
            *library, PresetsSettings::Dialogs{
                          .chooseImports = [this] { return imports; },
                          .chooseExport = [this](const QString& suggested) -> std::optional<QString> {
                              suggestedName = suggested;
                              return support.filePath(suggested);
                          },
                          .askName = [this](const QString&) { return newName; },
                          .revealFolder = [this](const QString& folder) { revealed = folder; }});
        pane->show();
    }
    void TearDown() override {
        pane.reset();
        library.reset();
        if (previous_.isEmpty())
            qunsetenv("VISTREL_SUPPORT_DIR");
        else
            qputenv("VISTREL_SUPPORT_DIR", previous_);
    }
    // The tile's menu item, as the context menu offers it; none when the menu lacks it.
    QAction* command(const QString& id, const char* name) const {
        PresetTile* tile = pane->grid()->tile(id);
        if (!tile) return nullptr;
        std::unique_ptr<QMenu> menu(tile->makeMenu(nullptr));
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String(name)) return action;
        return nullptr;
    }
    void run(const QString& id, const char* name) const {
        QAction* action = command(id, name);
        ASSERT_TRUE(action) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
        settle();
    }
    QStringList pickerItems() const {
        QStringList items;
        for (int i = 0; i < pane->defaultPicker()->count(); ++i)
            items << pane->defaultPicker()->itemText(i);
        return items;
    }
    void settle() const { QApplication::processEvents(); }

    QTemporaryDir support;
    std::unique_ptr<PresetLibrary> library;
    std::unique_ptr<PresetsSettings> pane;
    QStringList imports;
    std::optional<QString> newName;
    QString suggestedName;
    QString revealed;

private:
    QByteArray previous_;
};

TEST_F(PresetsSettingsTest, PickerAndGridShowTheSameDefault) {
    ASSERT_GE(library->builtInPresets().size(), 2u);
    EXPECT_FALSE(pickerItems().contains(QStringLiteral("Your presets"))) << "no presets of the user's own";
    EXPECT_EQ(pane->grid()->headers(), QStringList{"Built-in"});
    EXPECT_EQ(pane->defaultPicker()->currentData().toString(), library->defaultID());
    EXPECT_TRUE(pane->grid()->tile(library->defaultID())->isActive()) << "the default's tile is the highlighted one";
    const QString other = library->builtInPresets().at(1).id;
    ASSERT_NE(other, library->defaultID());
    run(other, "settings.presets.makeDefault");
    EXPECT_EQ(library->defaultID(), other);
    EXPECT_EQ(pane->defaultPicker()->currentData().toString(), other);
    EXPECT_FALSE(command(other, "settings.presets.makeDefault")->isEnabled()) << "it already is the default";
    EXPECT_EQ(pane->grid()->tile(other)->accessibleValue().section(u',', 0, 1), QStringLiteral("Selected, Default"));
    EXPECT_FALSE(command(other, "settings.presets.delete")) << "built-in presets stay";
    EXPECT_FALSE(command(other, "settings.presets.rename"));

    const QString first = library->builtInPresets().at(0).id;
    const int index = pane->defaultPicker()->findData(first);
    pane->defaultPicker()->setCurrentIndex(index);
    emit pane->defaultPicker()->activated(index);
    settle();
    EXPECT_EQ(library->defaultID(), first);
    EXPECT_TRUE(command(other, "settings.presets.makeDefault")->isEnabled());
    EXPECT_FALSE(pane->grid()->tile(other)->isActive());

    // Clicking a tile makes it the default too.
    pane->grid()->tile(other)->click();
    settle();
    EXPECT_EQ(library->defaultID(), other);
    EXPECT_EQ(pane->defaultPicker()->currentData().toString(), other);
}

// A damaged presets file takes the user's presets out of the lists: the tab says why and the file
// stays as it was.
TEST_F(PresetsSettingsTest, ADamagedPresetsFileIsNamedInTheTabAndKept) {
    RecordingPreset own = library->builtInPresets().at(0);
    own.id = QStringLiteral("own.preset");
    own.name = QStringLiteral("Own look");
    ASSERT_TRUE(library->save(own));
    EXPECT_TRUE(pane->errorText().isEmpty());
    const QString path = support.filePath(QStringLiteral("presets.json"));
    for (const QByteArray& damage : {QByteArray("[{\"id\": \"own.pre"), QByteArray("\x00\xff\xfe" " binary", 10)}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage);
        file.close();
        library->reload();
        settle();
        EXPECT_TRUE(library->customPresets().empty());
        EXPECT_TRUE(pane->errorText().startsWith(
            QStringLiteral("Your custom presets file couldn't be read, so custom presets can't be changed.")))
            << pane->errorText().toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), damage) << "the damaged file is kept";
    }
    QFile::remove(path);
    library->reload();
    settle();
    EXPECT_TRUE(pane->errorText().isEmpty());
}

TEST_F(PresetsSettingsTest, ImportedPresetsAreTheUsersOwnAndRenamedExportedDuplicatedAndDeleted) {
    const QString before = library->defaultID();
    RecordingPreset shared = library->builtInPresets().at(0);
    shared.id = QStringLiteral("team.preset");
    shared.name = QStringLiteral("Team look");
    const QString file = support.filePath(QStringLiteral("team.vistrelpreset"));
    PresetStore::exportPreset(shared, file);
    const QString broken = support.filePath(QStringLiteral("broken.vistrelpreset"));
    QFile bad(broken);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{not a preset");
    bad.close();

    imports = {file, broken};
    pane->findChild<QAbstractButton*>(QStringLiteral("settings.presets.import"))->click();
    settle();
    ASSERT_EQ(library->customPresets().size(), 1u) << "the good file comes in";
    EXPECT_TRUE(pane->errorText().startsWith(QStringLiteral("Couldn't import broken.vistrelpreset")))
        << pane->errorText().toStdString();
    EXPECT_TRUE(pickerItems().contains(QStringLiteral("Your presets")));
    EXPECT_EQ(library->defaultID(), before) << "importing does not change the default";

    EXPECT_EQ(pane->grid()->headers(), (QStringList{"Built-in", "Your presets"}));

    const QString id = library->customPresets().at(0).id;
    newName = QStringLiteral("Team look v2 ");
    run(id, "settings.presets.rename");
    EXPECT_EQ(library->preset(id)->name, QStringLiteral("Team look v2 ")) << "kept as typed";
    newName = QStringLiteral("   ");
    run(id, "settings.presets.rename");
    EXPECT_EQ(library->preset(id)->name, QStringLiteral("Team look v2 ")) << "an empty name is refused";

    run(id, "settings.presets.export");
    EXPECT_EQ(suggestedName, QStringLiteral("Team look v2 .vistrelpreset"));
    EXPECT_TRUE(QFile::exists(support.filePath(suggestedName)));
    run(library->builtInPresets().at(0).id, "settings.presets.export");
    EXPECT_EQ(suggestedName, library->builtInPresets().at(0).name + QStringLiteral(".vistrelpreset"))
        << "a built-in preset proposes its stored name";

    run(id, "settings.presets.duplicate");
    ASSERT_EQ(library->customPresets().size(), 2u);
    run(id, "settings.presets.delete");
    EXPECT_EQ(library->customPresets().size(), 1u);
    EXPECT_FALSE(library->preset(id));

    pane->findChild<QAbstractButton*>(QStringLiteral("settings.presets.showFolder"))->click();
    EXPECT_EQ(revealed, ProjectStore::supportFolder());
}

// A default chosen onto a full disk: the old default stays, in the picker and the grid too, and
// the tab says why.
TEST(PresetsSettingsOnAFullDisk, ADefaultThatCannotBeStoredKeepsTheOldOneAndSaysWhy) {
    const testing::FullDisk disk;
    if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
    const QByteArray previous = qgetenv("VISTREL_SUPPORT_DIR");
    qputenv("VISTREL_SUPPORT_DIR", disk.path().toUtf8());
    {
        PresetLibrary library;
        PresetsSettings pane(library, {});
        pane.show();
        const QString before = library.defaultID();
        const QString other = library.builtInPresets().at(1).id;
        ASSERT_NE(other, before);
        disk.fill();
        EXPECT_FALSE(library.makeDefault(other));
        QApplication::processEvents();
        EXPECT_EQ(library.defaultID(), before);
        EXPECT_EQ(pane.defaultPicker()->currentData().toString(), before);
        EXPECT_TRUE(pane.grid()->tile(before)->isActive());
        EXPECT_EQ(pane.errorText(), QStringLiteral("Saving “default-preset.txt” failed: No space left on device."));
    }
    if (previous.isEmpty())
        qunsetenv("VISTREL_SUPPORT_DIR");
    else
        qputenv("VISTREL_SUPPORT_DIR", previous);
}

} // namespace
} // namespace vistrel
