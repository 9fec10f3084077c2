// The Presets tab: the default follows the picker and the rows, imported files become the user's
// presets without becoming the default, and each row's commands reach the library.

#include "Vistrel/settings/PresetsSettings.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/project/ProjectStore.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractButton>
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
    QAbstractButton* button(const QString& id, const char* command) const {
        QWidget* row = pane->findChild<QWidget*>(QStringLiteral("settings.presets.row.") + id);
        return row ? row->findChild<QAbstractButton*>(QString::fromLatin1(command)) : nullptr;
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

TEST_F(PresetsSettingsTest, PickerAndRowsShowTheSameDefault) {
    ASSERT_GE(library->builtInPresets().size(), 2u);
    EXPECT_FALSE(pickerItems().contains(QStringLiteral("Your presets"))) << "no presets of the user's own";
    EXPECT_EQ(pane->defaultPicker()->currentData().toString(), library->defaultID());
    const QString other = library->builtInPresets().at(1).id;
    ASSERT_NE(other, library->defaultID());
    button(other, "settings.presets.makeDefault")->click();
    settle();
    EXPECT_EQ(library->defaultID(), other);
    EXPECT_EQ(pane->defaultPicker()->currentData().toString(), other);
    EXPECT_FALSE(button(other, "settings.presets.makeDefault")) << "the default's row has its badge instead";
    EXPECT_FALSE(button(other, "settings.presets.delete")) << "built-in presets stay";

    const QString first = library->builtInPresets().at(0).id;
    const int index = pane->defaultPicker()->findData(first);
    pane->defaultPicker()->setCurrentIndex(index);
    emit pane->defaultPicker()->activated(index);
    settle();
    EXPECT_EQ(library->defaultID(), first);
    EXPECT_TRUE(button(other, "settings.presets.makeDefault"));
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

    const QString id = library->customPresets().at(0).id;
    newName = QStringLiteral("  Team look v2 ");
    button(id, "settings.presets.rename")->click();
    settle();
    EXPECT_EQ(library->preset(id)->name, QStringLiteral("Team look v2"));
    newName = QStringLiteral("   ");
    button(id, "settings.presets.rename")->click();
    settle();
    EXPECT_EQ(library->preset(id)->name, QStringLiteral("Team look v2")) << "an empty name is refused";

    button(id, "settings.presets.export")->click();
    settle();
    EXPECT_EQ(suggestedName, QStringLiteral("Team look v2.vistrelpreset"));
    EXPECT_TRUE(QFile::exists(support.filePath(suggestedName)));

    button(id, "settings.presets.duplicate")->click();
    settle();
    ASSERT_EQ(library->customPresets().size(), 2u);
    button(id, "settings.presets.delete")->click();
    settle();
    EXPECT_EQ(library->customPresets().size(), 1u);
    EXPECT_FALSE(library->preset(id));

    pane->findChild<QAbstractButton*>(QStringLiteral("settings.presets.showFolder"))->click();
    EXPECT_EQ(revealed, ProjectStore::supportFolder());
}

} // namespace
} // namespace vistrel
