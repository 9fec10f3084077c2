// Our panels and layers on a tiling Wayland compositor (the rig's sway) and a stacking one (weston),
// the application started as a user starts it there and driven as a user drives it: the desktop's
// shortcuts run `vistrel-app --shortcut …`, a pointer drags and clicks. The HUD, the countdown and the
// shot capsule are floating windows of their own size, not tiles; the area selector is each
// output's full-screen window, and the shot is of the area dragged on it (the screen comes
// through a stand-in ScreenCast portal playing a known picture).

#include "VistrelCore/shots/ShotStore.h"

#include "Vistrel/recording/hud/HUDController.h"
#include "Vistrel/recording/overlays/PanelPlacement.h"
#include "Vistrel/shots/ShotCapsuleView.h"
#include "tests/support/PipeWireFrameSource.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScreenCastPortalStandIn.h"
#include "tests/support/WaylandApp.h"
#include "tests/support/WaylandPointer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace vistrel {
namespace {

const QRect kOutput(0, 0, WaylandRig::kWidth, WaylandRig::kHeight);

class WaylandPanelsRigTest : public testing::TestWithParam<WaylandRig::Compositor> {};

TEST_P(WaylandPanelsRigTest, TheHUDFloatsAtItsOwnSize) {
    WaylandApp desktop({.compositor = GetParam()}, WaylandApp::Content::samples);
    ASSERT_TRUE(desktop.launch()) << "the Hub";
    ASSERT_TRUE(desktop.shortcut(QStringLiteral("show-hud")));
    const std::optional<Placed> hud = desktop.waitForWindow(titled(QStringLiteral("Vistrel HUD")), 30000);
    ASSERT_TRUE(hud);
    desktop.keepScreenshot(QStringLiteral("hud"));
    EXPECT_TRUE(hud->floating) << describe(*hud);
    EXPECT_EQ(hud->rect.size(), HUDController::kSize);
}

// A picture whose every area is told from every other: a colour ramp over both axes, with a grid.
QImage ramp(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), (x / 40 + y / 40) % 2 ? 200 : 60));
    return picture;
}

// Where on `screen` the picture `part` was taken from, to say how far a wrong shot is off.
std::string whereIn(const QImage& screen, const QImage& part) {
    if (part.isNull()) return "an empty picture";
    for (int y = 0; y + part.height() <= screen.height(); ++y)
        for (int x = 0; x + part.width() <= screen.width(); ++x)
            if (screen.pixel(x, y) == part.pixel(0, 0) && screen.pixel(x + part.width() - 1, y + part.height() - 1) ==
                                                             part.pixel(part.width() - 1, part.height() - 1))
                if (screen.copy(x, y, part.width(), part.height()) == part)
                    return QStringLiteral("the area at %1,%2").arg(x).arg(y).toStdString();
    return "no area of the screen";
}

// The screen the portal shares is the ramp: the area shot must be the ramp's part under the
// rectangle dragged, to the pixel, whatever the compositor did with the selector's window.
TEST_P(WaylandPanelsRigTest, TheAreaSelectorCoversTheOutputAndTheShotIsOfTheAreaDragged) {
    WaylandApp desktop(WaylandRig::Options{.compositor = GetParam(), .desktopPortal = false});
    const QImage screen = ramp(kOutput.size());
    PipeWireFrameSource source(kOutput.size(), 30);
    source.show(screen);
    const ScreenCastPortalStandIn portal(source.nodeID(), desktop.rig.runtimeDir() + QStringLiteral("/pipewire-0"));
    WaylandPointer pointer(desktop.rig);
    ASSERT_TRUE(desktop.launch()) << "the Hub";

    ASSERT_TRUE(desktop.shortcut(QStringLiteral("shot-area")));
    // As the compositor places it once it has settled (a new window may be drawn at another size first).
    const std::optional<Placed> selector = desktop.waitForWindow(
        titled(QStringLiteral("Select an area to take a shot of")), 30000,
        [](const Placed& placed) { return placed.fullScreen && placed.rect == kOutput; });
    ASSERT_TRUE(selector);
    EXPECT_TRUE(selector->fullScreen) << describe(*selector);
    EXPECT_EQ(selector->rect, kOutput) << describe(*selector);

    // Near the far corner, where a selector that is a tile would not reach.
    const QRect area(QPoint(900, 420), QPoint(1239, 679));
    pointer.drag(area.topLeft(), area.bottomRight() + QPoint(1, 1));
    QThread::msleep(300);
    desktop.keepScreenshot(QStringLiteral("area-selector"));
    pointer.doubleClick(area.center());

    // On a stacking desktop, in front of our windows that stepped aside for the shot and came
    // back (sway floats it over them whatever the order).
    const bool stacking = GetParam() == WaylandRig::Compositor::weston;
    const std::optional<Placed> capsule =
        desktop.waitForWindow(titled(QStringLiteral("Shot taken")), 30000, [&](const Placed& placed) {
            return !stacking || (placed.focused && desktop.window(titled(QStringLiteral("Vistrel"))));
        });
    ASSERT_TRUE(capsule) << "no capsule after the shot";
    QThread::msleep(500);
    desktop.keepScreenshot(QStringLiteral("shot-capsule"));
    if (stacking) {
        const std::optional<Placed> shown = desktop.window(titled(QStringLiteral("Shot taken")));
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->focused) << "the capsule is behind our other windows: " << describe(*shown);
    }
    EXPECT_TRUE(capsule->floating) << describe(*capsule);
    EXPECT_EQ(capsule->rect.size(), ShotCapsuleView::kPanelSize) << describe(*capsule);

    std::vector<ShotListing> listed;
    const QDeadlineTimer deadline(10000);
    while (listed.empty() && !deadline.hasExpired()) {
        listed = ShotStore::listings(QDir(desktop.projects()).filePath(QStringLiteral("Shots")));
        QThread::msleep(100);
    }
    ASSERT_EQ(listed.size(), 1u);
    const QImage taken = QImage(listed.front().package.originalURL()).convertToFormat(QImage::Format_RGB32);
    taken.save(desktop.screenshotPath(QStringLiteral("area-shot")));
    EXPECT_EQ(taken.size(), area.size());
    EXPECT_EQ(taken, screen.copy(area)) << "the shot is of another area than the one dragged: " << whereIn(screen, taken);
}

// The countdown before a take floats at its own size over the output it counts down on.
TEST_P(WaylandPanelsRigTest, TheCountdownFloatsAtItsOwnSize) {
    WaylandApp desktop(WaylandRig::Options{.compositor = GetParam(), .desktopPortal = false, .soundServer = true});
    PipeWireFrameSource source(kOutput.size(), 30);
    source.show(ramp(kOutput.size()));
    const ScreenCastPortalStandIn portal(source.nodeID(), desktop.rig.runtimeDir() + QStringLiteral("/pipewire-0"));
    WaylandPointer pointer(desktop.rig);
    ASSERT_TRUE(desktop.launch()) << "the Hub";
    // A new user's first launch opens the tour, which holds the take until it is skipped.
    ASSERT_TRUE(desktop.skipTour(pointer)) << "the tour was not skipped";

    ASSERT_TRUE(desktop.shortcut(QStringLiteral("toggle-recording")));
    const std::optional<Placed> countdown = desktop.waitForWindow(
        [](const QString& name) { return name.startsWith(u"Recording starts in"); }, 30000);
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(desktop.waitUntilDrawn(countdown->rect.center(), 3000)) << "the countdown is not drawn";
    desktop.keepScreenshot(QStringLiteral("countdown"));
    EXPECT_TRUE(countdown->floating) << describe(*countdown);
    EXPECT_EQ(countdown->rect.size(), PanelPlacement::countdown(kOutput).size()) << describe(*countdown);
}

INSTANTIATE_TEST_SUITE_P(Compositors, WaylandPanelsRigTest,
                         testing::Values(WaylandRig::Compositor::sway, WaylandRig::Compositor::weston),
                         [](const auto& info) { return std::string(WaylandRig::name(info.param)); });

} // namespace
} // namespace vistrel
