// The general tab: the projects folder, the recorder's settings, the `vistrel` command and the
// assistant's standing rules.

#include "Vistrel/settings/GeneralSettings.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/platform/testing/FakeHotKeyGrabber.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/settings/NiloAlwaysSettings.h"
#include "Vistrel/services/TellingSettingsSuite.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"
#include "core/support/FullDisk.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class GeneralSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousShared_ = sharedSettingsSuite();
        previousStandard_ = standardSettingsSuite();
        installSharedSettingsSuite(shared);
        installStandardSettingsSuite(defaults);
        previousProjects_ = qgetenv("VISTREL_PROJECTS");
        qunsetenv("VISTREL_PROJECTS");
    }
    void TearDown() override {
        installSharedSettingsSuite(previousShared_);
        installStandardSettingsSuite(previousStandard_);
        if (!previousProjects_.isEmpty()) qputenv("VISTREL_PROJECTS", previousProjects_);
    }

    std::unique_ptr<GeneralSettings> make(HotKeys* keys = nullptr, std::shared_ptr<SettingsSuite> settings = {}) {
        auto pane = std::make_unique<GeneralSettings>(
            GeneralSettings::Services{.settings = settings ? settings : defaults,
                                      .hotKeys = keys,
                                      .language = {.settings = defaults},
                                      .chooseFolder = [this](const QString&) { return chosen; },
                                      .libraryChanged = [this] { ++libraryChanges; },
                                      .toolPath = QStringLiteral("/opt/it's \"here\"/vistrel"),
                                      .linkPath = home.filePath(QStringLiteral(".local/bin/vistrel"))});
        pane->show();
        return pane;
    }
    template <typename T> static T* find(const QWidget& pane, const char* name) {
        return pane.findChild<T*>(QString::fromLatin1(name));
    }

    std::shared_ptr<InMemorySettingsSuite> shared = std::make_shared<InMemorySettingsSuite>();
    std::shared_ptr<InMemorySettingsSuite> defaults = std::make_shared<InMemorySettingsSuite>();
    QTemporaryDir home;
    std::optional<QString> chosen;
    int libraryChanges = 0;

private:
    std::shared_ptr<SettingsSuite> previousShared_, previousStandard_;
    QByteArray previousProjects_;
};

TEST_F(GeneralSettingsTest, ChangingTheProjectsFolderStoresItForTheToolAndRelistsTheLibrary) {
    const auto pane = make();
    const QString before = pane->shownProjectsFolder();
    find<QAbstractButton>(*pane, "settings.general.projectsFolder")->click();
    EXPECT_EQ(pane->shownProjectsFolder(), before) << "cancelled: nothing changes";
    EXPECT_EQ(libraryChanges, 0);

    chosen = home.filePath(QStringLiteral("Walkthroughs"));
    find<QAbstractButton>(*pane, "settings.general.projectsFolder")->click();
    EXPECT_EQ(pane->shownProjectsFolder(), *chosen);
    EXPECT_EQ(shared->text(QStringLiteral("projectsRoot")), *chosen);
    EXPECT_EQ(ProjectStore::projectsRoot(), *chosen);
    EXPECT_EQ(libraryChanges, 1);
}

TEST_F(GeneralSettingsTest, TheRecorderSettingsWriteWhatTheRecorderReads) {
    defaults->setText(GeneralSettings::recorderStyleKey, QStringLiteral("fancy"));
    const auto pane = make();
    auto* style = find<VChipGroup>(*pane, "settings.general.recorderStyle");
    for (const VChip* chip : style->chips())
        EXPECT_FALSE(chip->isChecked()) << "an unknown style picks neither";
    style->chips().at(1)->click();
    EXPECT_EQ(defaults->text(GeneralSettings::recorderStyleKey), QStringLiteral("classic"));

    auto* boot = find<VToggle>(*pane, "settings.general.bootSound");
    EXPECT_FALSE(boot->isChecked());
    boot->setChecked(true);
    EXPECT_TRUE(defaults->flag(GeneralSettings::bootSoundKey));

    auto* notice = find<VToggle>(*pane, "settings.remoteCaptureNotice");
    EXPECT_TRUE(notice->isChecked()) << "missing means on";
    EXPECT_FALSE(defaults->contains(GeneralSettings::remoteNoticeKey)) << "the default is not written back";
    notice->setChecked(false);
    EXPECT_FALSE(defaults->flag(GeneralSettings::remoteNoticeKey));
}

TEST_F(GeneralSettingsTest, ASettingTheFileCannotTakeIsSaidToBeUnsaved) {
    const testing::FullDisk disk;
    if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
    // Through the suite the application writes with, which says it once elsewhere too.
    QStringList toldElsewhere;
    const auto pane = make(nullptr, std::make_shared<TellingSettingsSuite>(
                                        std::make_shared<IniSettingsSuite>(disk.filePath(QStringLiteral("vistrel.ini"))),
                                        [&toldElsewhere](const QString& text) { toldElsewhere << text; }));
    auto* failure = find<VLabel>(*pane, "settings.general.saveFailure");
    ASSERT_TRUE(failure);
    find<VToggle>(*pane, "settings.general.bootSound")->setChecked(true);
    EXPECT_FALSE(failure->isVisible());
    disk.fill();
    find<VToggle>(*pane, "settings.general.bootSound")->setChecked(false);
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->text(), QStringLiteral("Couldn't save this setting: the settings file can't be written."));
    EXPECT_EQ(toldElsewhere, QStringList()) << "said once, in the tab";
}

TEST_F(GeneralSettingsTest, TheRecorderNoteNamesTheHUDShortcutOrADash) {
    HotKeys hotKeys(defaults, std::make_shared<FakeHotKeyGrabber>());
    const auto pane = make(&hotKeys);
    const auto note = [&] { return find<VLabel>(*pane, "settings.general.recorderNote")->text(); };
    EXPECT_TRUE(note().endsWith(QStringLiteral("with Ctrl+Alt+Super+H."))) << note().toStdString();
    hotKeys.set(std::nullopt, HotKeys::Action::showHUD);
    EXPECT_TRUE(note().endsWith(QStringLiteral("with —."))) << note().toStdString();
}

TEST_F(GeneralSettingsTest, InstallsTheCommandAndCopiesTheMCPConfig) {
    const auto pane = make();
    find<QAbstractButton>(*pane, "settings.general.installCLI")->click();
    const QString link = home.filePath(QStringLiteral(".local/bin/vistrel"));
    EXPECT_EQ(pane->cliMessage(), QStringLiteral("Installed: ") + link);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QStringLiteral("/opt/it's \"here\"/vistrel"));

    find<QAbstractButton>(*pane, "settings.general.copyMCP")->click();
    EXPECT_EQ(pane->cliMessage(),
              QStringLiteral("MCP server config copied. Paste it into your agent's MCP settings."));
    const QJsonDocument copied = QJsonDocument::fromJson(QApplication::clipboard()->text().toUtf8());
    EXPECT_EQ(copied[u"mcpServers"][u"vistrel"][u"command"].toString(),
              QStringLiteral("/opt/it's \"here\"/vistrel"));
}

TEST_F(GeneralSettingsTest, StandingRulesSwitchOffAndAreForgotten) {
    NiloAlwaysRule first;
    first.title = QStringLiteral("Add captions");
    NiloAlwaysRule second;
    second.title = QStringLiteral("Trim silences");
    NiloAlwaysRule::save({first, second});
    const auto pane = make();
    auto* rules = pane->findChild<NiloAlwaysSettings*>();
    ASSERT_TRUE(rules);
    EXPECT_TRUE(find<QWidget>(*pane, "settings.general.nilo.note")->isHidden());
    const QString id = first.id.toString(QUuid::WithoutBraces);
    pane->findChild<VToggle*>(QStringLiteral("settings.general.nilo.rule.") + id)->setChecked(false);
    EXPECT_FALSE(NiloAlwaysRule::load().at(0).enabled);
    EXPECT_EQ(NiloAlwaysRule::load().size(), 2u) << "a rule switched off stays listed";

    for (const NiloAlwaysRule& rule : std::vector{first, second}) {
        pane->findChild<QAbstractButton*>(QStringLiteral("settings.general.nilo.forget.") +
                                          rule.id.toString(QUuid::WithoutBraces))
            ->click();
        QApplication::processEvents();
    }
    EXPECT_TRUE(NiloAlwaysRule::load().empty());
    EXPECT_FALSE(find<QWidget>(*pane, "settings.general.nilo.note")->isHidden()) << "the note is back";

    // A rule the Studio adds while the window is open shows when the section comes back.
    NiloAlwaysRule::save({second});
    rules->reload();
    EXPECT_EQ(rules->rules().size(), 1u);
}

TEST_F(GeneralSettingsTest, UnreadableRulesShowNothingAndAreNotOverwritten) {
    defaults->setData(QString::fromLatin1(NiloAlwaysRule::settingsKey), "not json");
    const auto pane = make();
    EXPECT_TRUE(pane->findChild<NiloAlwaysSettings*>()->rules().empty());
    EXPECT_EQ(defaults->data(QString::fromLatin1(NiloAlwaysRule::settingsKey)), QByteArray("not json"));
}

} // namespace
} // namespace vistrel
