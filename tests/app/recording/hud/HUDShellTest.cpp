// The shell's ways into the recorder (tray panel, New Recording, the show-HUD hot key) open the
// HUD once there is one, and the hot key's toggle closes it again.

#include "Vistrel/recording/hud/HUDPanel.h"
#include "Vistrel/shell/ShellApplication.h"
#include "Vistrel/shell/ShellCommands.h"

#include "tests/app/recording/hud/HUDFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"

#include <QAction>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class HUDShellTest : public storetest::StoreTest, protected hudtest::HUDFixture {};

TEST_F(HUDShellTest, OpeningTheHUDOpensTheConsole) {
    HUDController hud({.model = modelServices()});
    ShellApplication shell(true);
    shell.setHUD(hud);

    shell.openHUD();
    EXPECT_TRUE(hud.isShown());
    shell.toggleHUD();
    EXPECT_FALSE(hud.isShown());
    shell.commands().newRecording->trigger();
    EXPECT_TRUE(hud.isShown());
    EXPECT_TRUE(hud.model().isVisible());
}

} // namespace
} // namespace vistrel
