// The welcome tour in the real application on a private desktop, once it has been finished: it
// stays away at launch, Help › Show Welcome Tour brings it back over the Hub, and skipping it
// puts it away again without asking for it at the next launch. Read and worked over AT-SPI.

#include "Vistrel/services/AppState.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/QStringPrinter.h"

#include <QDeadlineTimer>
#include <QThread>

#include <memory>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

bool waitFor(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(200);
    }
    return true;
}

bool shows(const AtspiReader& reader, const AtspiReader::Match& match) {
    for (const AtspiReader::Element& element : reader.elements())
        if (match(element)) return true;
    return false;
}

AtspiReader::Match named(const QString& role, const QString& name) {
    return [role, name](const AtspiReader::Element& e) { return e.role == role && e.name == name; };
}

class WelcomeTourRigTest : public RigAppFixture {
protected:
    WelcomeTourRigTest() : RigAppFixture(DesktopRig::Options{.sound = false, .accessibility = true}) {}

    void SetUp() override {
        RigAppFixture::SetUp();
        ASSERT_TRUE(rig.switchAccessibilityOn());
        settings()->setText(AppState::onboardingDoneKey, QStringLiteral("true"));
    }

    std::unique_ptr<IniSettingsSuite> settings() const {
        return std::make_unique<IniSettingsSuite>(home.filePath(QStringLiteral("config/vistrel.ini")));
    }
};

TEST_F(WelcomeTourRigTest, HelpShowWelcomeTourBringsItBackAfterItWasFinished) {
    launch();
    const AtspiReader reader(app.processId());
    const AtspiReader::Match welcome = [](const AtspiReader::Element& e) {
        return e.name == QStringLiteral("Welcome to Vistrel");
    };
    const AtspiReader::Match menuItem = named(QStringLiteral("menu item"), QStringLiteral("Show Welcome Tour"));
    ASSERT_TRUE(waitFor([&] { return shows(reader, menuItem); }, 30000)) << "no Help › Show Welcome Tour";
    EXPECT_FALSE(shows(reader, welcome)) << "a finished tour opened again by itself";

    ASSERT_TRUE(reader.perform(menuItem, QStringLiteral("Press")));
    ASSERT_TRUE(waitFor([&] { return shows(reader, welcome); }, 20000)) << "the tour did not come back";
    const AtspiReader::Match skip = named(QStringLiteral("push button"), QStringLiteral("Skip for now"));
    ASSERT_TRUE(waitFor([&] { return shows(reader, skip); }, 20000));
    ASSERT_TRUE(reader.perform(skip, QStringLiteral("Press")));
    ASSERT_TRUE(waitFor([&] { return !shows(reader, welcome); }, 20000)) << "skipping left the tour open";
    EXPECT_EQ(settings()->text(AppState::onboardingDoneKey), std::optional<QString>(QStringLiteral("true")));
}

} // namespace
} // namespace vistrel
