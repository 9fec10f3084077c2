// The Permissions tab: one row per capability and check, saying what the probe found and, while
// it is missing, how to put it right here.

#include "Vistrel/settings/PermissionsSettings.h"
#include "Vistrel/platform/testing/FakePermissionProbes.h"
#include "Vistrel/services/Permissions.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class PermissionsSettingsTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePermissionProbes> probes = std::make_shared<FakePermissionProbes>();
    Permissions permissions{probes};
};

TEST_F(PermissionsSettingsTest, EachRowSaysWhatWasFoundAndHowToFixIt) {
    probes->granted = {{PermissionKind::microphone, true}};
    probes->passing = {{DesktopCheck::inputGroup, true}};
    PermissionsSettings pane(permissions);
    pane.show();
    const struct {
        const char* word;
        const char* status;
        const char* found;
        bool fix;
    } rows[] = {
        {"screen", "Not allowed, required",
         "This display lacks the Composite or MIT-SHM extension, or this is not an X11 session.", true},
        {"accessibility", "Not allowed",
         "Assistive technologies are off, or no accessibility bus runs in this session.", true},
        {"microphone", "Allowed", "The sound server lists a microphone.", false},
        {"camera", "Not allowed", "No video device in /dev can be read.", true},
        {"inputGroup", "Allowed", "Your account may read the input devices.", false},
        {"secretService", "Not allowed", "No secret service answers on the session bus.", true},
        {"soundServer", "Not allowed", "No sound server is running: no microphone can be recorded.", true},
    };
    for (const auto& row : rows) {
        const QString word = QString::fromLatin1(row.word);
        EXPECT_EQ(pane.statusOf(word), QString::fromLatin1(row.status)) << row.word;
        EXPECT_EQ(pane.findingOf(word), QString::fromUtf8(row.found)) << row.word;
        EXPECT_EQ(pane.showsFix(word), row.fix) << row.word;
    }
}

TEST_F(PermissionsSettingsTest, AccessibilityCanBeTurnedOnAndCheckAgainRereads) {
    PermissionsSettings pane(permissions);
    pane.show();
    auto* turnOn =
        pane.findChild<QAbstractButton*>(QStringLiteral("settings.permissions.allow.accessibility"));
    ASSERT_TRUE(turnOn);
    EXPECT_FALSE(turnOn->isHidden());
    EXPECT_FALSE(pane.findChild<QAbstractButton*>(QStringLiteral("settings.permissions.allow.camera")))
        << "nothing to press where Vistrel cannot change it";
    turnOn->click();
    EXPECT_EQ(probes->accessibilityRequests, 1);
    EXPECT_EQ(pane.statusOf(QStringLiteral("accessibility")), QStringLiteral("Allowed"));
    EXPECT_TRUE(turnOn->isHidden());

    probes->granted[PermissionKind::camera] = true;
    EXPECT_EQ(pane.statusOf(QStringLiteral("camera")), QStringLiteral("Not allowed"));
    pane.findChild<QAbstractButton*>(QStringLiteral("settings.permissions.recheck"))->click();
    EXPECT_EQ(pane.statusOf(QStringLiteral("camera")), QStringLiteral("Allowed"));
}

} // namespace
} // namespace vistrel
