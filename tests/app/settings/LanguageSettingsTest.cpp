// The language section: the choice is stored at once, a language other than the one in force
// asks to relaunch, and a take under way holds the relaunch back.

#include "Vistrel/settings/LanguageSettings.h"
#include "Vistrel/services/AppLanguage.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/QStringPrinter.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class LanguageSettingsTest : public ::testing::Test {
protected:
    std::shared_ptr<InMemorySettingsSuite> defaults = std::make_shared<InMemorySettingsSuite>();
    bool idle = true;
    int relaunches = 0;

    std::unique_ptr<LanguageSettings> make() {
        auto section = std::make_unique<LanguageSettings>(
            LanguageSettings::Services{.settings = defaults,
                                       .recorderIdle = [this] { return idle; },
                                       .relaunch = [this] { ++relaunches; }});
        section->show();
        return section;
    }
    static void choose(LanguageSettings& section, const QString& code) {
        section.picker()->setCurrentIndex(section.picker()->findData(code));
    }
};

TEST_F(LanguageSettingsTest, OffersTheLanguagesInTheirOwnNamesAndShowsTheStoredOne) {
    const struct {
        std::optional<QString> stored;
        QString shown;
    } cases[] = {
        {std::nullopt, "Same as this computer"}, {"fr", "Same as this computer"}, {"zh-Hans-CN", "简体中文"}};
    for (const auto& c : cases) {
        if (c.stored) defaults->setText(AppLanguage::settingsKey, *c.stored);
        const auto section = make();
        EXPECT_EQ(section->picker()->currentText(), c.shown);
        QStringList items;
        for (int i = 0; i < section->picker()->count(); ++i)
            items << section->picker()->itemText(i);
        EXPECT_EQ(items, (QStringList{"Same as this computer", "English", "日本語", "简体中文", "繁體中文"}));
    }
}

TEST_F(LanguageSettingsTest, ChoosingALanguageStoresItAndAsksToRelaunch) {
    const auto section = make();
    choose(*section, QStringLiteral("ja"));
    EXPECT_EQ(defaults->text(AppLanguage::settingsKey), QStringLiteral("ja")) << "stored before any answer";
    QMessageBox* prompt = section->relaunchPrompt();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text(),
              QStringLiteral("Your edits are already saved. Vistrel reopens in the new language."));
    EXPECT_TRUE(section->relaunchNowButton()->isEnabled());
    section->relaunchNowButton()->click();
    EXPECT_EQ(relaunches, 1);

    // Back to the language in force: stored, and nothing to relaunch for.
    choose(*section, QString());
    EXPECT_FALSE(defaults->contains(AppLanguage::settingsKey));
    EXPECT_FALSE(section->relaunchPrompt());
}

TEST_F(LanguageSettingsTest, ATakeUnderWayHoldsTheRelaunchBackButLaterKeepsTheChoice) {
    idle = false;
    const auto section = make();
    choose(*section, QStringLiteral("zh-Hant"));
    QMessageBox* prompt = section->relaunchPrompt();
    ASSERT_TRUE(prompt);
    EXPECT_FALSE(section->relaunchNowButton()->isEnabled());
    EXPECT_EQ(
        prompt->text(),
        QStringLiteral("Finish the recording first. The new language is used the next time Vistrel opens."));
    prompt->findChild<QPushButton*>(QStringLiteral("settings.general.relaunchLater"))->click();
    EXPECT_FALSE(section->relaunchPrompt());
    EXPECT_EQ(relaunches, 0);
    EXPECT_EQ(defaults->text(AppLanguage::settingsKey), QStringLiteral("zh-Hant"));

    // Opened again after "Later": the stored choice counts as the one in force.
    const auto reopened = make();
    EXPECT_EQ(reopened->picker()->currentText(), QStringLiteral("繁體中文"));
    choose(*reopened, QStringLiteral("zh-Hant"));
    EXPECT_FALSE(reopened->relaunchPrompt());
}

} // namespace
} // namespace vistrel
