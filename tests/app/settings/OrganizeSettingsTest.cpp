// The Organise tab: its switches write the organiser's settings at once; switching organising
// off makes the switches that depend on it and organising everything again unusable, but not the
// assistants' switch; the engine and the number of organised items are shown.

#include "Vistrel/settings/OrganizeSettings.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/services/OrganizerSettings.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/search/LibrarySearchAccess.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

struct InstalledSettings {
    std::shared_ptr<InMemorySettingsSuite> standard = std::make_shared<InMemorySettingsSuite>();
    std::shared_ptr<InMemorySettingsSuite> shared = std::make_shared<InMemorySettingsSuite>();
    InstalledSettings() {
        installStandardSettingsSuite(standard);
        installSharedSettingsSuite(shared);
    }
    ~InstalledSettings() {
        installStandardSettingsSuite(nullptr);
        installSharedSettingsSuite(nullptr);
    }
};

TEST(OrganizeSettingsTest, SwitchesWriteTheirSettingsAndOrganisingOffLocksWhatDependsOnIt) {
    InstalledSettings settings;
    int changes = 0, again = 0;
    OrganizeSettings page({.organisedCount = [] { return 0; },
                           .enabledChanged = [&changes] { ++changes; },
                           .reorganizeAll = [&again] { ++again; },
                           .modelAvailable = [] { return false; }});
    const auto control = [&page](const char* name) {
        return page.findChild<QAbstractButton*>(QString::fromLatin1(name));
    };
    EXPECT_EQ(page.findChild<VLabel*>(QStringLiteral("settings.organize.count"))->text(),
              QStringLiteral("0 items"));
    EXPECT_EQ(page.findChild<VLabel*>(QStringLiteral("settings.organize.engine"))->text(),
              OrganizeSettings::engineText(false));
    EXPECT_FALSE(control("settings.organize.onBattery")->isChecked());

    control("settings.organize.summaries")->click();
    EXPECT_FALSE(OrganizerSettings::summaries());
    control("settings.organize.onBattery")->click();
    EXPECT_TRUE(OrganizerSettings::onBattery());
    EXPECT_EQ(changes, 0) << "only the main switch asks the organiser to act";
    control("settings.organize.again")->click();
    EXPECT_EQ(again, 1);

    control("settings.organize.enabled")->click();
    EXPECT_FALSE(OrganizerSettings::enabled());
    EXPECT_EQ(changes, 1);
    for (const char* name :
         {"settings.organize.smartNames", "settings.organize.autoTags", "settings.organize.summaries",
          "settings.organize.onBattery", "settings.organize.again"})
        EXPECT_FALSE(control(name)->isEnabled()) << name;
    QAbstractButton* assistants = control("settings.organize.assistantsSearch");
    ASSERT_TRUE(assistants->isEnabled());
    assistants->click();
    EXPECT_FALSE(LibrarySearchAccess::assistantsMaySearch());
}

} // namespace
} // namespace vistrel
