// Presses read late keep when and where they happened: the source's thread is held on the first
// press while the pointer presses elsewhere and moves on, as on a desktop too busy to read them.

#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/platform/linux/x11/XcbInputSource.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/SyntheticInput.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace vistrel {
namespace {

TEST(XcbInputSourceRigTest, PressesReadLateKeepWhenAndWhereTheyHappened) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    XcbInputSource source(rig.display());
    SyntheticInput input(rig.display());

    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    std::vector<InputEventSource::ButtonPress> presses;
    std::vector<InputEventSource::KeyPress> keys;
    std::vector<InputEventSource::ScrollStep> steps;
    InputEventSource::Callbacks callbacks;
    callbacks.buttonPressed = [&](const InputEventSource::ButtonPress& press) {
        std::unique_lock lock(mutex);
        presses.push_back(press);
        changed.notify_all();
        // Held on the first press until the rest has happened.
        if (presses.size() == 1) changed.wait(lock, [&] { return released; });
    };
    callbacks.keyPressed = [&](const InputEventSource::KeyPress& key) {
        std::lock_guard lock(mutex);
        keys.push_back(key);
    };
    callbacks.scrolled = [&](const InputEventSource::ScrollStep& step) {
        std::lock_guard lock(mutex);
        steps.push_back(step);
    };
    ASSERT_EQ(source.start(std::move(callbacks)), InputEventSource::Coverage::mouseAndKeyboard);

    input.moveTo({100, 100});
    input.click(1);
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return !presses.empty(); }));
    }
    // Two presses 4 px and more apart within a double click's time: two single clicks.
    input.moveTo({400, 300});
    const double pressedAt = RecordingClock::hostTime();
    input.click(1);
    input.moveTo({700, 500});
    input.click(1);
    input.type(QStringLiteral("a"));
    input.moveTo({900, 600});
    input.click(5); // a wheel step down
    input.moveTo({1200, 900});
    const double movedOn = RecordingClock::hostTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const double releasedAt = RecordingClock::hostTime();
    {
        std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return presses.size() == 3; }));
    }
    // The source reads on until the step; stopping joins its thread.
    for (int tries = 0; tries < 200; ++tries) {
        {
            std::lock_guard lock(mutex);
            if (!steps.empty()) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    source.stop();

    ASSERT_EQ(presses.size(), 3u);
    EXPECT_EQ(presses[1].point, QPointF(400, 300));
    EXPECT_EQ(presses[2].point, QPointF(700, 500));
    EXPECT_EQ(presses[1].clickCount, 1);
    EXPECT_EQ(presses[2].clickCount, 1);
    // Timed as they happened, not as they were read after the hold.
    EXPECT_GE(presses[1].host, pressedAt - 0.01);
    EXPECT_LE(presses[1].host, movedOn + 0.01);
    EXPECT_LT(presses[2].host, releasedAt);
    EXPECT_LE(presses[1].host, presses[2].host);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_LE(keys[0].host, movedOn + 0.01);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].point, QPointF(900, 600));
    EXPECT_EQ(steps[0].dy, 1);
    EXPECT_LE(steps[0].host, movedOn + 0.01);
}

} // namespace
} // namespace vistrel
