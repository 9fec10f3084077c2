#include "HubFixture.h"

#include "Vistrel/shell/HubWindow.h"
#include "Vistrel/shell/IdleRecorder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

struct TrackingFixture : HubFixture {
    HubWindow window{*state, HubView::Options{.dialogs = HubDialogs::desktop()}};
    QWidget hud;
    IdleRecorder recorder;

    TrackingFixture() {
        window.setAttribute(Qt::WA_DontShowOnScreen);
        hud.setAttribute(Qt::WA_DontShowOnScreen);
        state->setHubWindow(&window);
        window.showHub();
    }
    ~TrackingFixture() { state->setHubWindow(nullptr); }
    void openHUD() {
        window.openHUDFlow(&hud, recorder);
        hud.show();
    }
};

TEST(HubWindowTrackingTest, TheHubMakesRoomForTheHUDAndComesBackInFront) {
    TrackingFixture fixture;
    EXPECT_TRUE(fixture.window.isOnScreen());
    fixture.openHUD();
    EXPECT_TRUE(fixture.window.minimizedForHUD());
    EXPECT_FALSE(fixture.window.isOnScreen());
    fixture.hud.hide();
    ASSERT_TRUE(waitUntil([&] { return fixture.window.isOnScreen(); }));
    EXPECT_FALSE(fixture.window.minimizedForHUD());
}

TEST(HubWindowTrackingTest, ASavedTakeBringsTheHubBackBehindTheStudio) {
    TrackingFixture fixture;
    fixture.openHUD();
    const QString package = fixture.makeProject({.name = QStringLiteral("Fresh take")});
    fixture.state->takeFinished(package);
    fixture.hud.hide();
    ASSERT_TRUE(waitUntil([&] { return !fixture.window.isMinimized(); }));
    EXPECT_FALSE(fixture.window.minimizedForHUD());
    EXPECT_TRUE(fixture.state->editorToOpen());
}

TEST(HubWindowTrackingTest, AHiddenHubStaysHiddenAfterTheFlow) {
    TrackingFixture fixture;
    fixture.window.hide();
    fixture.openHUD();
    EXPECT_FALSE(fixture.window.minimizedForHUD());
    fixture.hud.hide();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(fixture.window.isVisible());
}

} // namespace
} // namespace vistrel
