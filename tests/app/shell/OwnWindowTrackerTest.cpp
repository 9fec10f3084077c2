// Every top-level window the application shows joins the registry the screen grabber leaves out,
// wherever it was made, and leaves it when it is destroyed.

#include "Vistrel/shell/OwnWindowTracker.h"
#include "Vistrel/shell/HubWindow.h"
#include "Vistrel/shell/ShellApplication.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

namespace vistrel {
namespace {

TEST(OwnWindowTrackerTest, TopLevelWindowsJoinWhenShownAndLeaveWhenDestroyed) {
    OwnWindows registry;
    auto early = std::make_unique<QWidget>();
    early->show();
    OwnWindowTracker tracker(registry);
    EXPECT_TRUE(registry.contains(early->winId())) << "a window already shown";

    auto panel = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    auto* child = new QWidget(panel.get());
    child->setAttribute(Qt::WA_NativeWindow);
    panel->show();
    const WId panelID = panel->winId();
    EXPECT_TRUE(registry.contains(panelID));
    EXPECT_FALSE(registry.contains(child->winId())) << "only top-level windows";

    panel->hide();
    EXPECT_TRUE(registry.contains(panelID)) << "hidden, the id stays ours";
    panel.reset();
    EXPECT_FALSE(registry.contains(panelID));
    EXPECT_EQ(registry.ids().size(), 1u);
}

// Where the desktop records our windows, a take waits while one shows and for a moment after the
// last one left.
TEST(OwnWindowTrackerTest, ItKnowsWhetherOneOfOursShowsAndWhenTheLastLeft) {
    OwnWindows registry;
    OwnWindowTracker tracker(registry);
    EXPECT_FALSE(registry.anyShown());
    EXPECT_FALSE(registry.secondsSinceLeft());
    QWidget hub;
    hub.resize(200, 100);
    QWidget panel(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    panel.resize(100, 50);
    hub.show();
    panel.show();
    EXPECT_TRUE(registry.anyShown());
    hub.hide();
    EXPECT_TRUE(registry.anyShown()) << "the panel still shows";
    ASSERT_TRUE(registry.secondsSinceLeft());
    EXPECT_LT(*registry.secondsSinceLeft(), 5.0);
    panel.hide();
    EXPECT_FALSE(registry.anyShown());
    panel.show();
    EXPECT_TRUE(registry.anyShown());
    panel.close();
    EXPECT_FALSE(registry.anyShown());
}

// The window system hears of a hide only once the event loop sends it on, as it goes idle: a
// take's start that hides a panel and goes on working has the panel leave from then on. A window
// shown again meanwhile has not left.
TEST(OwnWindowTrackerTest, AWindowLeavesOnceTheWindowSystemIsToldOfItsHide) {
    OwnWindows registry;
    OwnWindowTracker tracker(registry);
    const auto idle = [] {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    };
    QWidget panel(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    panel.resize(100, 50);
    panel.show();
    idle();

    panel.hide();
    const std::optional<std::chrono::steady_clock::time_point> hidden = registry.lastLeft();
    ASSERT_TRUE(hidden);
    const auto workedOn = std::chrono::steady_clock::now();
    idle();
    ASSERT_TRUE(registry.lastLeft());
    EXPECT_GT(*registry.lastLeft(), workedOn) << "the panel left when it was hidden, before the window system knew";
    EXPECT_FALSE(registry.anyShown());

    panel.show();
    panel.hide();
    panel.show();
    const std::optional<std::chrono::steady_clock::time_point> hiddenAgain = registry.lastLeft();
    idle();
    EXPECT_TRUE(registry.anyShown());
    EXPECT_EQ(registry.lastLeft(), hiddenAgain) << "shown again before the window system knew, it never left";
}

TEST(OwnWindowTrackerTest, TheShellsWindowsAreOursFromTheFirstOne) {
    ShellApplication shell(true);
    shell.hub().show();
    EXPECT_TRUE(OwnWindows::shared().contains(shell.hub().winId()));
}

} // namespace
} // namespace vistrel
