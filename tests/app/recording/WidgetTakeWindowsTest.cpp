// Our windows around a take: ordinary windows are put away and come back, panels stay, and the
// pop-up a take was started from (the tray's panel) closes as the capture begins.

#include "Vistrel/recording/WidgetTakeWindows.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(WidgetTakeWindowsTest, PopUpsCloseAndPanelsStay) {
    QWidget hub;
    QWidget hud(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    QWidget trayPanel(nullptr, Qt::Popup | Qt::FramelessWindowHint);
    for (QWidget* window : {&hub, &hud, &trayPanel}) {
        window->resize(200, 100);
        window->show();
    }
    WidgetTakeWindows windows;
    windows.hideForTake();
    EXPECT_FALSE(hub.isVisible());
    EXPECT_TRUE(hud.isVisible());
    EXPECT_TRUE(trayPanel.isVisible()) << "the panel shows the countdown until the capture begins";
    windows.closePopUps();
    EXPECT_FALSE(trayPanel.isVisible());
    EXPECT_TRUE(hud.isVisible());
    windows.restoreToFront();
    EXPECT_TRUE(hub.isVisible());
}

} // namespace
} // namespace vistrel
