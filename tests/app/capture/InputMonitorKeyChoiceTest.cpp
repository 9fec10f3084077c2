// Return or Space in the open list of the drop-down pressed last is a choice from it: the key
// keeps the entry the drop-down shows once its list has closed, as a click on it would be named.

#include "Vistrel/capture/InputMonitor.h"
#include "Vistrel/capture/RecordingClock.h"

#include "Vistrel/platform/testing/FakeInputEventSource.h"

#include <QTemporaryDir>

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vistrel {
namespace {

constexpr std::uint32_t kSpace = ' ', kReturn = 0xff0d, kDown = 0xff54, kA = 'a';

// A drop-down at (300, 200) whose list shows until the key that chose from it has gone down.
struct ListLocator : ElementLocator {
    bool isAvailable() override { return true; }
    std::optional<Element> elementAt(QPointF) override {
        return Element{QStringLiteral("AXPopUpButton"), std::nullopt, QStringLiteral("Plan"), QStringLiteral("Acme"),
                       QRectF(250, 180, 100, 40)};
    }
    std::optional<QRectF> typingSpot() override { return std::nullopt; }
    std::optional<WindowStack::Window> topWindowAt(QPointF) override {
        WindowStack::Window window;
        window.pid = 10;
        window.frame = QRect(0, 0, 800, 600);
        return window;
    }
    // Open while `open` holds; asked once as the key goes down, the list closes after that.
    bool listOpen(std::int64_t processID) override { return processID == 10 && open.exchange(false); }
    // What the box shows at each read, the last one from then on.
    LookUp chosenAt(QPointF point) override {
        return [this, point] {
            // A busy desktop's first read, held until the test lets it go.
            while (holdFirstRead && reads == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const QString label = shown[std::min<std::size_t>(reads++, shown.size() - 1)];
            return point == QPointF(300, 200) ? std::optional(Element{QStringLiteral("AXMenuItem"), std::nullopt, label,
                                                                       QStringLiteral("Acme"), std::nullopt})
                                              : std::nullopt;
        };
    }
    std::atomic<bool> open = true;
    std::atomic<bool> holdFirstRead = false;
    std::atomic<int> reads = 0;
    std::vector<QString> shown = {QStringLiteral("Free"), QStringLiteral("Enterprise")};
};

TEST(InputMonitorKeyChoice, ReturnOrSpaceInAnOpenListKeepsTheEntryChosen) {
    struct Case {
        const char* what;
        std::uint32_t keysym;
        KeyNames::Modifiers modifiers;
        bool listOpen;
        std::optional<QString> choice;
    } cases[] = {
        {"Return in the open list", kReturn, {}, true, QStringLiteral("Enterprise")},
        {"Space in the open list", kSpace, {}, true, QStringLiteral("Enterprise")},
        {"Return with no list open", kReturn, {}, false, std::nullopt},
        {"a letter in the open list", kA, {}, true, std::nullopt},
        {"Ctrl+Return in the open list", kReturn, {.control = true}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        QTemporaryDir package;
        FakeInputEventSource source;
        ListLocator locator;
        locator.open = c.listOpen;
        InputMonitor monitor(package.path(), source, &locator);
        monitor.start();
        monitor.recordClick({1, {300, 200}, MouseButton::left, 1});
        monitor.recordKey({2, kDown, {}});
        monitor.recordKey({3, c.keysym, c.modifiers});
        monitor.stop();
        const std::vector<InputMonitor::RawKey> keys = monitor.keys();
        ASSERT_EQ(keys.size(), 2u) << c.what;
        EXPECT_FALSE(keys[0].choice) << c.what;
        EXPECT_EQ(keys[1].choice, c.choice) << c.what;
    }
}

// The choice reaches the take's log once two reads agree (a box read as the list closed may
// still show the entry before); a box that still shows, after Down, what it showed before the
// choice, or that tells nothing, keeps none.
TEST(InputMonitorKeyChoice, TheChoiceIsInTheLogOnceTwoReadsAgree) {
    QTemporaryDir package;
    FakeInputEventSource source;
    ListLocator locator;
    InputMonitor monitor(package.path(), source, &locator);
    monitor.start();
    monitor.recordClick({1, {300, 200}, MouseButton::left, 1});
    monitor.recordKey({2, kReturn, {}});
    monitor.stop();
    RecordingClock clock;
    clock.startIfNeeded(0);
    const InputLog log = monitor.snapshot(clock, QRectF(0, 0, 800, 600));
    ASSERT_EQ(log.keys.size(), 1u);
    EXPECT_EQ(log.keys[0].choice, QStringLiteral("Enterprise"));
    EXPECT_GE(locator.reads.load(), 2);

    // Stamped ahead, the keys go down after the box is first read, however slowly that runs.
    const double ahead = RecordingClock::hostTime() + 60;
    for (const std::vector<QString>& shown : {std::vector<QString>{QStringLiteral("Free")}, std::vector<QString>{QString()}}) {
        QTemporaryDir otherPackage;
        ListLocator stale;
        stale.shown = shown;
        InputMonitor unread(otherPackage.path(), source, &stale);
        unread.start();
        unread.recordClick({ahead, {300, 200}, MouseButton::left, 1});
        unread.recordKey({ahead + 1, kDown, {}});
        unread.recordKey({ahead + 2, kReturn, {}});
        unread.stop();
        ASSERT_EQ(unread.keys().size(), 2u);
        EXPECT_FALSE(unread.keys()[1].choice) << shown.front().toStdString();
    }
}

// On a busy desktop the box may first be read only after the choice was made, and show it
// already: that read says nothing of before, and the choice is kept.
TEST(InputMonitorKeyChoice, ABoxFirstReadAfterTheChoiceKeepsIt) {
    QTemporaryDir package;
    FakeInputEventSource source;
    ListLocator locator;
    locator.shown = {QStringLiteral("Enterprise")};
    locator.holdFirstRead = true;
    InputMonitor monitor(package.path(), source, &locator);
    monitor.start();
    const double pressed = RecordingClock::hostTime();
    monitor.recordClick({pressed, {300, 200}, MouseButton::left, 1});
    monitor.recordKey({pressed, kDown, {}});
    monitor.recordKey({pressed, kReturn, {}});
    locator.holdFirstRead = false;
    monitor.stop();
    ASSERT_EQ(monitor.keys().size(), 2u);
    EXPECT_EQ(monitor.keys()[1].choice, QStringLiteral("Enterprise"));
}

} // namespace
} // namespace vistrel
