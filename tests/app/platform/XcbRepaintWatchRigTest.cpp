// The wait for windows to draw what was uncovered, on the rig's X server: a watch over a part of
// the root settles once a window draws all of it there, and once drawing in it stops when only
// some of it is drawn; never while nothing is drawn (the longest wait is far away here).

#include "Vistrel/platform/linux/x11/XcbRepaintWatch.h"
#include "Vistrel/capture/RecordingClock.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace vistrel {
namespace {

constexpr double kNever = 600;

bool settlesWithin(XcbRepaintWatch& watch, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (watch.settled(RecordingClock::hostTime())) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(XcbRepaintWatchRigTest, SettlesWhenTheWindowsThereHaveDrawnNotBefore) {
    const DesktopRig rig(DesktopRig::Options{.sound = false});
    XcbConnection connection(rig.display());
    // Each in a part of its own, away from the windows of the others.
    const struct {
        QRect part;
        QRect drawn;
        const char* why;
    } cases[] = {
        {QRect(100, 100, 400, 300), QRect(80, 80, 440, 340), "a window drawn over all of the part"},
        {QRect(700, 100, 400, 300), QRect(700, 100, 200, 100), "a window over some of it: settled once it is drawn"},
    };
    std::vector<std::unique_ptr<PatternWindow>> windows;
    for (const auto& c : cases) {
        XcbRepaintWatch watch(connection, connection.root(), c.part, RecordingClock::hostTime(), kNever);
        EXPECT_FALSE(watch.settled(RecordingClock::hostTime())) << c.why;
        // The server draws a mapped window's background in its place.
        windows.push_back(std::make_unique<PatternWindow>(rig.display(), PatternWindow::Options{.frame = c.drawn}));
        EXPECT_TRUE(settlesWithin(watch, std::chrono::seconds(10))) << c.why;
    }
    // Drawing elsewhere is not what a part waits for.
    XcbRepaintWatch watch(connection, connection.root(), QRect(100, 600, 400, 300), RecordingClock::hostTime(), kNever);
    windows.push_back(std::make_unique<PatternWindow>(rig.display(), PatternWindow::Options{.frame = {1200, 600, 200, 200}}));
    EXPECT_FALSE(settlesWithin(watch, std::chrono::seconds(1)));
}

} // namespace
} // namespace vistrel
