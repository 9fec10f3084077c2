// The input monitor on the desktop rig, fed by XInput2 and XFixes, driven by XTest.

#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"
#include "Vistrel/platform/linux/x11/XcbInputSource.h"
#include "Vistrel/capture/InputMonitor.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/SyntheticInput.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <thread>

namespace vistrel {
namespace {

void pauseFor(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

TEST(InputMonitorRigTest, SyntheticInputBecomesTheInputLog) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    QTemporaryDir package;
    XcbInputSource source(rig.display());
    ASSERT_EQ(source.screenSize(), QSize(DesktopRig::kWidth, DesktopRig::kHeight));
    AtspiElementLocator locator;
    InputMonitor monitor(package.path(), source, &locator);
    SyntheticInput input(rig.display());
    input.moveTo({960, 540});

    RecordingClock clock;
    monitor.start();
    clock.startIfNeeded(RecordingClock::hostTime());
    pauseFor(100);

    input.click(1);                 // a single click in the middle
    pauseFor(500);
    input.moveTo({480, 270});
    input.click(1);                 // a double click, slower than the duplicate window
    pauseFor(200);
    input.click(1);
    pauseFor(500);
    input.moveTo({1440, 810});
    input.click(3);                 // a right click
    pauseFor(100);
    input.type(QStringLiteral("hi"));
    input.keys({0xffe3, 0xffe1, 's'}); // Control+Shift+S
    input.keys({0xffeb, 0xff0d});      // Super+Return

    // A pointer moving for half a second is sampled at about 120 Hz.
    const double moveStart = RecordingClock::hostTime();
    for (int step = 0; step < 100; ++step) {
        input.moveTo({100 + step * 5, 100});
        pauseFor(5);
    }
    const double moveEnd = RecordingClock::hostTime();

    // Nothing is sampled while paused.
    monitor.setPaused(true);
    clock.pause();
    const double pauseStart = RecordingClock::hostTime();
    for (int step = 0; step < 40; ++step) {
        input.moveTo({100 + step * 5, 300});
        pauseFor(5);
    }
    const double pauseEnd = RecordingClock::hostTime();
    clock.resume();
    monitor.setPaused(false);
    pauseFor(100);
    monitor.stop();

    const std::vector<InputMonitor::RawCursor> samples = monitor.cursorSamples();
    int moving = 0;
    for (const InputMonitor::RawCursor& sample : samples) {
        if (sample.host >= moveStart && sample.host <= moveEnd) ++moving;
        EXPECT_FALSE(sample.host > pauseStart + 0.01 && sample.host < pauseEnd) << "a sample while paused";
    }
    const double expectedMoving = (moveEnd - moveStart) * 120;
    EXPECT_GT(moving, expectedMoving * 0.7);
    EXPECT_LT(moving, expectedMoving * 1.1 + 2);

    const InputLog log = monitor.snapshot(clock, QRectF(0, 0, DesktopRig::kWidth, DesktopRig::kHeight));
    struct ExpectedClick {
        double x, y;
        MouseButton button;
        int count;
    };
    const ExpectedClick expectedClicks[] = {{0.5, 0.5, MouseButton::left, 1},
                                            {0.25, 0.25, MouseButton::left, 1},
                                            {0.25, 0.25, MouseButton::left, 2},
                                            {0.75, 0.75, MouseButton::right, 1}};
    ASSERT_EQ(log.clicks.size(), std::size(expectedClicks));
    for (std::size_t i = 0; i < log.clicks.size(); ++i) {
        EXPECT_DOUBLE_EQ(log.clicks[i].x, expectedClicks[i].x) << i;
        EXPECT_DOUBLE_EQ(log.clicks[i].y, expectedClicks[i].y) << i;
        EXPECT_EQ(log.clicks[i].button, expectedClicks[i].button) << i;
        EXPECT_EQ(log.clicks[i].clickCount, expectedClicks[i].count) << i;
        EXPECT_FALSE(log.clicks[i].element) << "accessibility is off on the rig";
    }
    std::vector<std::optional<QString>> shortcuts;
    for (const KeyEvent& key : log.keys) {
        EXPECT_EQ(key.isTyping, !key.shortcut.has_value());
        shortcuts.push_back(key.shortcut);
    }
    EXPECT_EQ(shortcuts, (std::vector<std::optional<QString>>{std::nullopt, std::nullopt, QStringLiteral("⌃⇧S"),
                                                               QStringLiteral("⌘↩")}));
    for (std::size_t i = 1; i < log.cursor.size(); ++i) EXPECT_GE(log.cursor[i].t, log.cursor[i - 1].t);

    ASSERT_FALSE(log.cursorShapes.empty()) << "the root window's cursor";
    EXPECT_EQ(log.cursorShapes[0].imageFile, QStringLiteral("cursor-0.png"));
    EXPECT_FALSE(QImage(QDir(package.path()).filePath(QStringLiteral("cursor-0.png"))).isNull());

    EXPECT_EQ(monitor.statusLine(),
              QStringLiteral("input: tap=mouse+keyboard accessibility=false clicks=4 (tap 4, monitor 0) keys=4 "
                             "tapDisabled=0 cursorSamples=%1")
                  .arg(samples.size()));
}

} // namespace
} // namespace vistrel
