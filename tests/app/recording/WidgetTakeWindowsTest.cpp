// Our windows around a take: ordinary windows are put away and come back, panels stay, and the
// panels a take is started from (the tray's panel, the record panel) go as the capture begins.

#include "Vistrel/recording/WidgetTakeWindows.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(WidgetTakeWindowsTest, ThePanelsATakeStartsFromGoAndOtherPanelsStay) {
    QWidget hub;
    QWidget hud(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    QWidget trayPanel(nullptr, Qt::Popup | Qt::FramelessWindowHint);
    QWidget recordPanel(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    WidgetTakeWindows::markStartPanel(recordPanel);
    for (QWidget* window : {&hub, &hud, &trayPanel, &recordPanel}) {
        window->resize(200, 100);
        window->show();
    }
    WidgetTakeWindows windows;
    windows.hideForTake();
    EXPECT_FALSE(hub.isVisible());
    EXPECT_TRUE(hud.isVisible());
    EXPECT_TRUE(trayPanel.isVisible()) << "the panel shows the countdown until the capture begins";
    EXPECT_TRUE(recordPanel.isVisible());
    windows.putAwayForCapture();
    EXPECT_FALSE(trayPanel.isVisible());
    EXPECT_FALSE(recordPanel.isVisible());
    EXPECT_TRUE(hud.isVisible()) << "the HUD collapses by itself";
    windows.restoreToFront();
    EXPECT_TRUE(hub.isVisible());
}

} // namespace
} // namespace vistrel
