// Without a recorder HUD, opening the HUD from the shell (tray panel, New Recording, its hot key)
// opens the record panel's window, and the hot key's toggle closes it again.

#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/recording/panel/RecordPanelWindow.h"
#include "Vistrel/shell/ShellApplication.h"
#include "Vistrel/shell/ShellCommands.h"

#include "tests/app/recording/panel/PanelFixture.h"

#include <QAction>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(RecordPanelShellTest, OpeningTheHUDOpensTheRecordPanel) {
    paneltest::PanelFixture fixture;
    OwnWindows own;
    RecordPanelWindow panel({.model = fixture.services()}, own);
    ShellApplication shell(true);
    shell.setRecordPanel(panel);

    shell.openHUD();
    EXPECT_TRUE(panel.isVisible());
    shell.toggleHUD();
    EXPECT_FALSE(panel.isVisible());
    shell.commands().newRecording->trigger();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(own.ids().empty());
    // The list read on the pool reaches the panel before the made-up desktop goes.
    EXPECT_TRUE(paneltest::waitUntil([&] { return panel.panel().model().windows().size() == 2; }));
}

} // namespace
} // namespace vistrel
