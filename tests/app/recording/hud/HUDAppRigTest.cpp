// The application itself on a private desktop: its show-HUD hot key brings up the console on the
// X server (a picture of it is written for review), the console takes the keyboard, and Escape
// puts it away again.

#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kH = 0x68, kEscape = 0xff1b;

using HUDAppRigTest = RigAppFixture;

TEST_F(HUDAppRigTest, TheHotKeyShowsTheConsoleAndEscapePutsItAway) {
    launch();
    const X11Windows screen(rig.display());
    SyntheticInput input(rig.display());
    // The hot keys are grabbed once the launch's recovery is done; press until the console shows.
    std::optional<X11Windows::Window> hud;
    for (int attempt = 0; attempt < 20 && !hud; ++attempt) {
        input.keys({kControl, kAlt, kSuper, kH});
        hud = screen.waitFor(QStringLiteral("Vistrel HUD"), 500);
    }
    ASSERT_TRUE(hud) << "the show-HUD hot key never brought the console up";
    EXPECT_EQ(hud->geometry.size(), QSize(680, 404));
    QThread::msleep(600); // the dial settles
    const QString folder = QStringLiteral(VISTREL_BUILD_DIR "/screenshots/hud");
    QDir().mkpath(folder);
    screen.grabScreen().copy(hud->geometry.adjusted(-20, -20, 20, 20)).save(folder + QStringLiteral("/hud-on-x11.png"));

    input.keys({kEscape});
    EXPECT_TRUE(screen.waitFor(QStringLiteral("Vistrel HUD"), 5000, false)) << "Escape left the console up";
}

} // namespace
} // namespace vistrel
