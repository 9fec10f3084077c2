#include "Vistrel/capture/InputMonitor.h"

#include "Vistrel/platform/testing/FakeInputEventSource.h"

#include <QDir>
#include <QTemporaryDir>

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vistrel {
namespace {

using ButtonPress = InputEventSource::ButtonPress;

// Keysyms used below.
constexpr std::uint32_t kA = 'a', kE = 'e', kS = 's', k1 = '1', kSpace = ' ', kReturn = 0xff0d,
                        kLeft = 0xff51, kF5 = 0xffc2;

struct MonitorFixture : ::testing::Test {
    QTemporaryDir package;
    FakeInputEventSource source;
    InputMonitor monitor{package.path(), source, nullptr};
};

TEST(KeyNamesTest, ChordsAreBuiltFromModifiersAndTheUnshiftedKey) {
    using M = KeyNames::Modifiers;
    struct Case {
        M modifiers;
        std::uint32_t keysym;
        const char* expected;
    };
    const Case cases[] = {
        {{.shift = true, .super = true}, kS, "⇧⌘S"},
        {{.control = true, .alt = true}, kLeft, "⌃⌥←"},
        {{.super = true}, kSpace, "⌘Space"},
        {{.super = true}, kReturn, "⌘↩"},
        {{.super = true}, k1, "⌘1"},
        {{.control = true, .shift = true}, kS, "⌃⇧S"},
        {{.control = true}, kF5, "⌃F5"},
        {{.control = true}, 0xff09, "⌃⇥"},
        {{.control = true}, 0xff1b, "⌃⎋"},
        {{.control = true}, 0xff08, "⌃⌫"},
        {{.control = true}, 0xffff, "⌃⌦"},
        {{.control = true}, 0xff52, "⌃↑"},
        {{.control = true}, 0xff54, "⌃↓"},
        {{.control = true}, 0xff53, "⌃→"},
        {{.control = true}, 0xffeb, "⌃"},
        {{.control = true}, 0xe9, "⌃É"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyNames::chordText(c.modifiers, c.keysym), QString::fromUtf8(c.expected)) << c.expected;
    EXPECT_TRUE(KeyNames::isModifier(0xffe1));
    EXPECT_FALSE(KeyNames::isModifier(kA));
}

TEST_F(MonitorFixture, OnlyControlOrSuperMakeAKeyPressAShortcut) {
    struct Case {
        KeyNames::Modifiers modifiers;
        std::uint32_t keysym;
        std::optional<QString> shortcut;
    };
    const Case cases[] = {
        {{.shift = true}, kA, std::nullopt},
        {{.alt = true}, kE, std::nullopt},
        {{}, kA, std::nullopt},
        {{.shift = true, .super = true}, kS, QStringLiteral("⇧⌘S")},
        {{.control = true}, kS, QStringLiteral("⌃S")},
    };
    for (const Case& c : cases)
        monitor.recordKey({1.0, c.keysym, c.modifiers});
    const std::vector<InputMonitor::RawKey> keys = monitor.keys();
    ASSERT_EQ(keys.size(), std::size(cases));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].shortcut, cases[i].shortcut) << i;
        EXPECT_EQ(keys[i].typing, !cases[i].shortcut.has_value()) << i;
    }
}

// The take's Stop button is ours, not the user's content: presses on our windows that stay on
// top never reach the input log, so no zoom is planned on them; a hidden one takes none.
TEST(InputMonitorOwnWindowsTest, PressesOnOurTopWindowsAreLeftOut) {
    QTemporaryDir package;
    FakeInputEventSource source;
    OwnWindows own;
    own.add(7);
    own.setTopFrame(7, QRect(810, 12, 300, 46)); // the control bar
    InputMonitor monitor(package.path(), source, nullptr, &own);
    monitor.recordClick({1.0, {400, 500}, MouseButton::left, 1});
    monitor.recordClick({2.0, {900, 30}, MouseButton::left, 1}); // Stop
    monitor.recordClick({3.0, {1109.5, 57.5}, MouseButton::left, 1});
    monitor.recordClick({4.0, {1111, 30}, MouseButton::left, 1}); // just beside it
    own.setTopFrame(7, std::nullopt);
    monitor.recordClick({5.0, {900, 30}, MouseButton::left, 1});
    own.setTopFrame(7, QRect(810, 12, 300, 46));
    own.remove(7);
    monitor.recordClick({6.0, {950, 30}, MouseButton::left, 1});
    std::vector<double> kept;
    for (const InputMonitor::RawClick& click : monitor.clicks())
        kept.push_back(click.host);
    EXPECT_EQ(kept, (std::vector<double>{1.0, 4.0, 5.0, 6.0}));
}

TEST_F(MonitorFixture, PressesCloseInTimeAndSpaceAreOnePress) {
    monitor.recordClick({10.0, {100, 100}, MouseButton::left, 0});
    struct Case {
        const char* name;
        ButtonPress press;
        bool kept;
    };
    const Case cases[] = {
        {"0.1 s later, 3 px away", {10.1, {103, 100}, MouseButton::right, 2}, false},
        {"6 px away", {10.1, {106, 100}, MouseButton::left, 1}, true},
        {"0.15 s later at the same spot", {10.25, {100, 100}, MouseButton::left, 2}, true},
    };
    std::size_t expected = 1;
    for (const Case& c : cases) {
        monitor.recordClick(c.press);
        if (c.kept) ++expected;
        EXPECT_EQ(monitor.clicks().size(), expected) << c.name;
    }
    EXPECT_EQ(monitor.clicks().front().count, 1) << "a count of 0 is stored as 1";
    EXPECT_EQ(monitor.clicks().back().count, 2);
}

// A quick double click's second press is the same press, and counts it as a double click.
TEST_F(MonitorFixture, AQuickSecondPressCountsTheClickItRepeats) {
    monitor.recordClick({10.0, {100, 100}, MouseButton::left, 1});
    monitor.recordClick({10.08, {101, 100}, MouseButton::left, 2});
    ASSERT_EQ(monitor.clicks().size(), 1u);
    EXPECT_EQ(monitor.clicks().front().count, 2);
}

TEST_F(MonitorFixture, SnapshotNormalisesToTheCapturedAreaAndDropsWhatTheClockDrops) {
    RecordingClock clock;
    clock.startIfNeeded(100);
    clock.pause(110);
    clock.resume(115);
    const QRectF area(100, 50, 1200, 800);
    struct Case {
        const char* name;
        double host;
        QPointF point;
        std::optional<QPointF> expected; // none: dropped
    };
    const Case clicks[] = {
        {"in the middle", 101, {700, 450}, QPointF(0.5, 0.5)},
        {"just outside, within the margin", 102, {95, 450}, QPointF(-5.0 / 1200, 0.5)},
        {"outside the margin", 103, {80, 450}, std::nullopt},
        {"before the first frame", 99, {700, 450}, std::nullopt},
        {"inside the pause", 112, {900, 450}, std::nullopt},
    };
    for (const Case& c : clicks)
        monitor.recordClick({c.host, c.point, MouseButton::left, 1});
    monitor.sampleCursor(103, {80, 450});
    monitor.sampleCursor(112, {80, 450});
    monitor.sampleCursor(120, {700, 450});
    monitor.recordKey({99, kA, {}});
    monitor.recordKey({116, kA, {}});

    const InputLog log = monitor.snapshot(clock, area);
    std::vector<QPointF> expectedClicks;
    for (const Case& c : clicks)
        if (c.expected) expectedClicks.push_back(*c.expected);
    ASSERT_EQ(log.clicks.size(), expectedClicks.size());
    for (std::size_t i = 0; i < expectedClicks.size(); ++i) {
        EXPECT_NEAR(log.clicks[i].x, expectedClicks[i].x(), 1e-9);
        EXPECT_NEAR(log.clicks[i].y, expectedClicks[i].y(), 1e-9);
    }
    ASSERT_EQ(log.cursor.size(), 2u);
    EXPECT_NEAR(log.cursor[0].x, -20.0 / 1200, 1e-9) << "cursor samples keep positions outside the area";
    EXPECT_DOUBLE_EQ(log.cursor[1].t, 15.0) << "times after a pause continue without a gap";
    ASSERT_EQ(log.keys.size(), 1u);
    EXPECT_DOUBLE_EQ(log.keys[0].t, 11.0);

    // A captured area narrower than a pixel divides by 1.
    const InputLog thin = monitor.snapshot(clock, QRectF(699.5, 449.5, 0.5, 0.5));
    ASSERT_EQ(thin.clicks.size(), 1u);
    EXPECT_DOUBLE_EQ(thin.clicks[0].x, 0.5);
    EXPECT_DOUBLE_EQ(thin.clicks[0].y, 0.5);
}

TEST_F(MonitorFixture, PositionsFollowTheAreaWhereItWasWhenTheyHappened) {
    RecordingClock clock;
    clock.startIfNeeded(100);
    // A recorded window 400 × 200 at (100, 100), moved to (500, 300) at 102 s, then back at 104 s.
    CaptureAreas areas(QRectF(100, 100, 400, 200));
    areas.moveTo(101, QRectF(100, 100, 400, 200));
    areas.moveTo(102, QRectF(500, 300, 400, 200));
    areas.moveTo(104, QRectF(100, 100, 400, 200));
    monitor.recordClick({101.5, {300, 200}, MouseButton::left, 1});
    monitor.recordClick({102, {700, 400}, MouseButton::left, 1});
    monitor.recordClick({103, {300, 200}, MouseButton::left, 1}); // where the window was: outside now
    monitor.recordClick({105, {300, 200}, MouseButton::left, 1});
    monitor.sampleCursor(103, {600, 350});

    const InputLog log = monitor.snapshot(clock, areas);
    ASSERT_EQ(log.clicks.size(), 3u);
    for (const ClickEvent& click : log.clicks) {
        EXPECT_DOUBLE_EQ(click.x, 0.5) << click.t;
        EXPECT_DOUBLE_EQ(click.y, 0.5) << click.t;
    }
    ASSERT_EQ(log.cursor.size(), 1u);
    EXPECT_DOUBLE_EQ(log.cursor[0].x, 0.25);
    EXPECT_DOUBLE_EQ(log.cursor[0].y, 0.25);
}

struct FixedLocator : ElementLocator {
    bool isAvailable() override { return true; }
    std::optional<Element> elementAt(QPointF) override {
        return Element{QStringLiteral("AXButton"), std::nullopt, QStringLiteral("Save"),
                       QStringLiteral("Editor"), QRectF(700, 450, 120, 40)};
    }
    // The caret moves 10 px right at each question.
    std::optional<QRectF> typingSpot() override { return QRectF(699 + 10 * asked++, 440, 2, 20); }
    std::atomic<int> asked = 0;
};

TEST_F(MonitorFixture, ElementsBecomeNormalisedElementInfo) {
    RecordingClock clock;
    clock.startIfNeeded(0);
    const QRectF area(100, 50, 1200, 800);
    FixedLocator locator;
    InputMonitor looking(package.path(), source, &locator);
    looking.start();
    looking.recordClick({1, {700, 450}, MouseButton::left, 1});
    looking.stop();
    const InputLog log = looking.snapshot(clock, area);
    ASSERT_EQ(log.clicks.size(), 1u);
    ASSERT_TRUE(log.clicks[0].element);
    EXPECT_EQ(log.clicks[0].element->role, QStringLiteral("AXButton"));
    EXPECT_EQ(log.clicks[0].element->label, QStringLiteral("Save"));
    EXPECT_EQ(log.clicks[0].element->appName, QStringLiteral("Editor"));
    EXPECT_EQ(log.clicks[0].element->frame, (NRect{0.5, 0.5, 0.1, 0.05}));
    EXPECT_TRUE(looking.statusLine().startsWith(
        QStringLiteral("input: tap=mouse+keyboard accessibility=true clicks=1 (tap 1, monitor 0) keys=0")));
}

// A window whose application has a desktop entry beside one whose application has none; the
// bus names both by their programs.
struct EntryNamedLocator : ElementLocator {
    bool isAvailable() override { return true; }
    std::optional<WindowStack::Window> topWindowAt(QPointF point) override {
        WindowStack::Window window;
        window.pid = point.x() < 700 ? 10 : 20;
        window.frame = point.x() < 700 ? QRect(100, 50, 600, 800) : QRect(700, 50, 600, 800);
        window.appName = point.x() < 700 ? QStringLiteral("Acme-edit") : QStringLiteral("Yad");
        if (point.x() < 700) window.entryName = QStringLiteral("Acme Editor");
        return window;
    }
    std::optional<Element> elementAt(QPointF point) override {
        return Element{QStringLiteral("AXButton"), std::nullopt, QStringLiteral("Save"),
                       point.x() < 700 ? QStringLiteral("acme-edit") : QStringLiteral("yad"), std::nullopt};
    }
    std::optional<QRectF> typingSpot() override { return std::nullopt; }
};

TEST_F(MonitorFixture, AClicksApplicationIsNamedByTheDesktopEntryOfTheWindowOnTop) {
    RecordingClock clock;
    clock.startIfNeeded(0);
    EntryNamedLocator locator;
    InputMonitor looking(package.path(), source, &locator);
    looking.start();
    looking.recordClick({1, {300, 450}, MouseButton::left, 1});
    looking.recordClick({2, {900, 450}, MouseButton::left, 1});
    looking.stop();
    const InputLog log = looking.snapshot(clock, QRectF(100, 50, 1200, 800));
    ASSERT_EQ(log.clicks.size(), 2u);
    std::vector<std::optional<QString>> apps;
    for (const ClickEvent& click : log.clicks)
        apps.push_back(click.element ? click.element->appName : std::nullopt);
    EXPECT_EQ(apps, (std::vector<std::optional<QString>>{QStringLiteral("Acme Editor"), QStringLiteral("yad")}));
}

// A browser started before the desktop's accessibility was on: off the bus at the press, it joins
// later (at a key press) and then answers nothing for a few reads while it builds its page's tree.
struct LateJoiningLocator : ElementLocator {
    bool isAvailable() override { return true; }
    std::optional<WindowStack::Window> topWindowAt(QPointF) override {
        WindowStack::Window window;
        window.pid = 10;
        window.frame = QRect(100, 50, 1200, 800);
        return window;
    }
    bool applicationListed(std::int64_t processID) override { return processID == 10 && joined; }
    std::optional<Element> elementAt(QPointF) override {
        ++reads;
        if (!joined || readsAfterJoining++ < 3) return std::nullopt;
        return Element{QStringLiteral("AXTextField"), std::nullopt, QStringLiteral("Work email"),
                       QStringLiteral("Chromium"), QRectF(600, 400, 300, 40)};
    }
    std::optional<QRectF> typingSpot() override { return std::nullopt; }
    std::atomic<bool> joined = false;
    std::atomic<int> reads = 0;
    std::atomic<int> readsAfterJoining = 0;
};

TEST_F(MonitorFixture, APressInAnApplicationThatJoinsTheBusLateIsReadOnceItHas) {
    RecordingClock clock;
    clock.startIfNeeded(0);
    LateJoiningLocator locator;
    InputMonitor looking(package.path(), source, &locator);
    looking.start();
    looking.recordClick({RecordingClock::hostTime(), {700, 450}, MouseButton::left, 1});
    for (int waited = 0; locator.reads == 0 && waited < 10000; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GT(locator.reads, 0) << "the press was never read";
    locator.joined = true;
    looking.stop();
    const InputLog log = looking.snapshot(clock, QRectF(100, 50, 1200, 800));
    ASSERT_EQ(log.clicks.size(), 1u);
    ASSERT_TRUE(log.clicks[0].element) << locator.reads << " reads";
    EXPECT_EQ(log.clicks[0].element->label, QStringLiteral("Work email"));
}

// Answers only once the test lets it: the look-ups of a flush's records end after that flush.
struct GatedLocator : ElementLocator {
    bool isAvailable() override { return true; }
    std::optional<Element> elementAt(QPointF) override {
        opened.wait();
        return Element{QStringLiteral("AXButton"), std::nullopt, QStringLiteral("Save"), QStringLiteral("Editor"),
                       QRectF(700, 450, 120, 40)};
    }
    std::optional<QRectF> typingSpot() override {
        opened.wait();
        return QRectF(699, 440, 2, 20);
    }
    std::shared_future<void> opened;
};

// The journal a take's flushes append holds what the final log would at each flush: records that
// waited for the first frame, clicks whose element and double click came after their flush, keys
// whose typing spot did, and nothing of a pause.
TEST_F(MonitorFixture, TheJournalsFlushesBuildTheSnapshotOfTheSameMoment) {
    RecordingClock clock;
    std::promise<void> answer;
    GatedLocator locator;
    locator.opened = answer.get_future().share();
    InputMonitor looking(package.path(), source, &locator);
    looking.start();
    const CaptureAreas areas(QRectF(100, 50, 1200, 800));
    QByteArray journal;
    const auto flush = [&] { journal += InputLogJournal::encode(looking.journalEntries(clock, areas)); };

    looking.sampleCursor(100.5, {700, 450});
    looking.recordClick({101, {700, 450}, MouseButton::left, 1});
    flush();
    EXPECT_TRUE(journal.isEmpty()) << "before the first frame no record has its time";

    clock.startIfNeeded(100);
    looking.recordKey({102, kS, {}});
    looking.recordKey({102.1, kS, {.control = true}});
    flush();
    const InputLog early = InputLogJournal::rebuild(journal);
    EXPECT_EQ(early, looking.snapshot(clock, areas));
    ASSERT_EQ(early.clicks.size(), 1u);
    EXPECT_FALSE(early.clicks[0].element) << "its look-up still waits";

    looking.recordClick({101.08, {701, 450}, MouseButton::left, 2});
    clock.pause(103);
    clock.resume(104);
    looking.sampleCursor(103.5, {10, 10});
    looking.recordScroll({104.5, {700, 450}, 0, 1});
    looking.sampleCursor(105, {900, 650});
    answer.set_value();
    looking.stop();
    flush();
    flush();

    const InputLog log = InputLogJournal::rebuild(journal);
    EXPECT_EQ(log, looking.snapshot(clock, areas));
    ASSERT_EQ(log.clicks.size(), 1u);
    EXPECT_EQ(log.clicks[0].clickCount, 2);
    EXPECT_TRUE(log.clicks[0].element);
    ASSERT_EQ(log.keys.size(), 2u);
    EXPECT_TRUE(log.keys[0].textFocus);
    EXPECT_EQ(log.cursor.size(), 2u) << "the sample in the pause is dropped";
    EXPECT_EQ(log.scrolls.size(), 1u);
}

TEST_F(MonitorFixture, TypingAsksWhereTheTextGoesAtItsStartAndEveryHalfSecond) {
    RecordingClock clock;
    clock.startIfNeeded(0);
    const QRectF area(100, 50, 1200, 800);
    FixedLocator locator;
    InputMonitor looking(package.path(), source, &locator);
    looking.start();
    for (const double host : {1.0, 1.1, 1.2, 1.6, 1.7})
        looking.recordKey({host, kS, {}});
    looking.recordKey({1.8, kS, {.control = true}}); // a shortcut is not typing
    looking.stop();
    const InputLog log = looking.snapshot(clock, area);
    ASSERT_EQ(log.keys.size(), 6u);
    std::vector<bool> asked;
    for (const KeyEvent& key : log.keys)
        asked.push_back(key.textFocus.has_value());
    EXPECT_EQ(asked, (std::vector<bool>{true, false, false, true, false, false}));
    ASSERT_TRUE(log.keys[0].textFocus && log.keys[3].textFocus);
    EXPECT_NEAR(log.keys[0].textFocus->x, 0.5, 1e-9);
    EXPECT_NEAR(log.keys[0].textFocus->y, 0.5, 1e-9);
    EXPECT_NEAR(log.keys[3].textFocus->x, 610.0 / 1200, 1e-9) << "the second answer";
}

TEST_F(MonitorFixture, CursorPicturesAreWrittenOnceAndKeepTheirIds) {
    QImage arrow(16, 24, QImage::Format_ARGB32_Premultiplied);
    arrow.fill(Qt::black);
    QImage hand(20, 20, QImage::Format_ARGB32_Premultiplied);
    hand.fill(Qt::white);
    monitor.recordCursorImage({arrow, {1, 1}, 7});
    monitor.sampleCursor(1.0, {10, 10});
    monitor.recordCursorImage({hand, {5, 0}, 9});
    monitor.sampleCursor(1.01, {10, 10});
    QFile::remove(QDir(package.path()).filePath(QStringLiteral("cursor-0.png")));
    monitor.recordCursorImage({arrow, {1, 1}, 7});
    monitor.sampleCursor(1.02, {10, 10});

    const std::vector<CursorShape> shapes = monitor.shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0], (CursorShape{0, QStringLiteral("cursor-0.png"), 1, 1, 16, 24}));
    EXPECT_EQ(shapes[1], (CursorShape{1, QStringLiteral("cursor-1.png"), 5, 0, 20, 20}));
    EXPECT_FALSE(QFile::exists(QDir(package.path()).filePath(QStringLiteral("cursor-0.png"))))
        << "a known picture is not written again";
    EXPECT_TRUE(QImage(QDir(package.path()).filePath(QStringLiteral("cursor-1.png"))).size() ==
                QSize(20, 20));
    std::vector<int> sampleShapes;
    for (const InputMonitor::RawCursor& sample : monitor.cursorSamples())
        sampleShapes.push_back(sample.shape);
    EXPECT_EQ(sampleShapes, (std::vector<int>{0, 1, 0}))
        << "a new shape makes a resting pointer's sample anew";
}

TEST_F(MonitorFixture, ARestingPointerIsSampledFourTimesASecondAndNotWhilePaused) {
    for (int tick = 0; tick < 120; ++tick)
        monitor.sampleCursor(10 + tick / 120.0, {50, 50});
    EXPECT_EQ(monitor.cursorSamples().size(), 4u);
    monitor.setPaused(true);
    for (int tick = 0; tick < 120; ++tick)
        monitor.sampleCursor(12 + tick / 120.0, QPointF(60 + tick, 50));
    EXPECT_EQ(monitor.cursorSamples().size(), 4u);
}

TEST_F(MonitorFixture, StoppingTwiceDoesNothingMore) {
    monitor.start();
    monitor.stop();
    monitor.stop();
    EXPECT_EQ(monitor.statusLine(),
              QStringLiteral("input: tap=mouse+keyboard accessibility=false clicks=0 (tap 0, monitor 0) "
                             "keys=0 tapDisabled=0 cursorSamples=0"));
}

// A field under every press, once the answers given first (nothing, as a busy application's
// time-outs give, or the page a browser names before it can tell what lies at the point) are used up.
struct FieldLocator : ElementLocator {
    bool isAvailable() override { return true; }
    std::optional<Element> elementAt(QPointF) override {
        {
            std::lock_guard lock(mutex);
            askedAt.push_back(RecordingClock::hostTime());
        }
        const std::size_t at = std::size_t(asked++);
        if (at < firstAnswers.size()) return firstAnswers[at];
        return Element{QStringLiteral("AXTextField"), std::nullopt, QStringLiteral("Full name"),
                       QStringLiteral("Chromium"), QRectF(700, 450, 120, 40)};
    }
    std::optional<QRectF> typingSpot() override { return std::nullopt; }
    std::vector<double> asksBegun() {
        std::lock_guard lock(mutex);
        return askedAt;
    }
    std::atomic<int> asked = 0;
    std::vector<std::optional<Element>> firstAnswers;
    std::mutex mutex;
    std::vector<double> askedAt;
};

// A look-up that found no control is tried again from what the press noted, a few times in all;
// a read that finds nothing keeps what an earlier one found. An answer of the page or the window
// around the point is asked again at once within the same try, as a browser names the control
// only when asked a second time.
TEST_F(MonitorFixture, ALookUpThatFoundNoControlIsTriedAgain) {
    using Element = ElementLocator::Element;
    RecordingClock clock;
    clock.startIfNeeded(0);
    const Element page{QStringLiteral("AXUnknown"), std::nullopt, QStringLiteral("Acme Admin – New user"),
                       QStringLiteral("Chromium")};
    const Element window{QStringLiteral("AXWindow"), std::nullopt, QStringLiteral("Acme Admin – New user - Chromium"),
                         QStringLiteral("Chromium")};
    const struct {
        const char* name;
        std::vector<std::optional<Element>> firstAnswers;
        QString label;
        int asks;
    } cases[] = {
        {"nothing found twice", {std::nullopt, std::nullopt}, QStringLiteral("Full name"), 3},
        {"the page, then the field when asked again", {page}, QStringLiteral("Full name"), 2},
        {"the page, then the window", {page, window}, QStringLiteral("Full name"), 3},
        {"the page, then nothing to the last", {page, std::nullopt, std::nullopt, std::nullopt}, page.label.value(), 4},
    };
    for (const auto& c : cases) {
        FieldLocator locator;
        locator.firstAnswers = c.firstAnswers;
        FakeInputEventSource events;
        InputMonitor looking(package.path(), events, &locator);
        looking.start();
        looking.recordClick({1, {700, 450}, MouseButton::left, 1});
        looking.stop();
        const InputLog log = looking.snapshot(clock, QRectF(0, 0, 1920, 1080));
        ASSERT_EQ(log.clicks.size(), 1u) << c.name;
        ASSERT_TRUE(log.clicks[0].element) << c.name;
        EXPECT_EQ(log.clicks[0].element->label.value_or(QString()), c.label) << c.name;
        EXPECT_EQ(locator.asked, c.asks) << c.name;
    }
}

// A drop-down under one point and the entry of its open list under another; the entry is read
// first as `firstEntryAnswers` give (a list that could not be read in time names the box again).
struct ListLocator : ElementLocator {
    static constexpr QPointF kBox{300, 100};
    static constexpr QPointF kEntry{300, 160};
    bool isAvailable() override { return true; }
    std::optional<Element> elementAt(QPointF point) override {
        std::lock_guard lock(mutex);
        if (point == kBox) return boxReads++ < int(firstBoxAnswers.size()) ? firstBoxAnswers[std::size_t(boxReads - 1)] : box;
        if (entryReads++ < int(firstEntryAnswers.size())) return firstEntryAnswers[std::size_t(entryReads - 1)];
        return Element{QStringLiteral("AXMenuItem"), std::nullopt, QStringLiteral("Editor"), QStringLiteral("Chromium")};
    }
    std::optional<QRectF> typingSpot() override { return std::nullopt; }
    Element box;
    std::vector<std::optional<Element>> firstBoxAnswers;
    std::vector<std::optional<Element>> firstEntryAnswers;
    std::mutex mutex;
    int boxReads = 0;
    int entryReads = 0;
};

// A choice from a drop-down's list is never named after the drop-down: an entry read with the
// name of the box whose press opened the list is the box read again, and the press is read
// until it names the entry, also when the box's own press is read only after it (a busy
// application answered nothing at first). An entry that shares the name of a button pressed
// before it, or of another drop-down, is one.
TEST_F(MonitorFixture, AnEntryIsNeverNamedAfterTheDropDownItWasChosenFrom) {
    using Element = ElementLocator::Element;
    const Element roleBox{QStringLiteral("AXPopUpButton"), std::nullopt, QStringLiteral("Role"), QStringLiteral("Chromium")};
    const Element roleButton{QStringLiteral("AXButton"), std::nullopt, QStringLiteral("Role"), QStringLiteral("Chromium")};
    const Element planBox{QStringLiteral("AXPopUpButton"), std::nullopt, QStringLiteral("Plan"), QStringLiteral("Chromium")};
    const Element roleEntry{QStringLiteral("AXMenuItem"), std::nullopt, QStringLiteral("Role"), QStringLiteral("Chromium")};
    const struct {
        const char* name;
        Element box;
        std::vector<std::optional<Element>> firstBoxAnswers;
        std::vector<std::optional<Element>> firstEntryAnswers;
        QString label;
    } cases[] = {
        {"the box's name read for the entry", roleBox, {}, {roleEntry}, QStringLiteral("Editor")},
        {"the box's name read twice", roleBox, {}, {roleEntry, roleEntry}, QStringLiteral("Editor")},
        {"the box read only after its entry", roleBox, {std::nullopt}, {roleEntry}, QStringLiteral("Editor")},
        {"an entry named like the button pressed before", roleButton, {}, {roleEntry}, QStringLiteral("Role")},
        {"an entry named like another drop-down", planBox, {}, {roleEntry}, QStringLiteral("Role")},
        {"one named like a button read after it", roleButton, {std::nullopt}, {roleEntry}, QStringLiteral("Role")},
    };
    for (const auto& c : cases) {
        ListLocator locator;
        locator.box = c.box;
        locator.firstBoxAnswers = c.firstBoxAnswers;
        locator.firstEntryAnswers = c.firstEntryAnswers;
        FakeInputEventSource events;
        InputMonitor looking(package.path(), events, &locator);
        looking.start();
        // Stamped ahead, so each is read as it comes, the box before its entry.
        const double now = RecordingClock::hostTime();
        looking.recordClick({now + 60, ListLocator::kBox, MouseButton::left, 1});
        looking.recordClick({now + 61, ListLocator::kEntry, MouseButton::left, 1});
        looking.stop();
        const std::vector<InputMonitor::RawClick> clicks = looking.clicks();
        ASSERT_EQ(clicks.size(), 2u) << c.name;
        ASSERT_TRUE(clicks[1].element) << c.name;
        EXPECT_EQ(clicks[1].element->label.value_or(QString()), c.label) << c.name;
    }
}

// A look-up that found only what lies around the control (the page a browser names before it
// can tell what lies at the point, the group a toolkit answers while the press opens its list)
// or nothing at all (a busy application's time-outs) reads once more while the take runs: by its
// end the presses after it may have closed the dialog the control was in. After nothing it
// gives the application a while first.
TEST_F(MonitorFixture, ALookUpThatFoundNoControlIsReadAgainWhileTheTakeRuns) {
    using Element = ElementLocator::Element;
    const Element page{QStringLiteral("AXUnknown"), std::nullopt, QStringLiteral("Acme Admin – New user"),
                       QStringLiteral("Chromium")};
    const Element group{QStringLiteral("AXGroup"), std::nullopt, std::nullopt, QStringLiteral("yad")};
    const struct {
        const char* name;
        std::optional<Element> first;
        double pause;
    } cases[] = {
        {"the page", page, InputMonitor::kPageAnswerRepeatSeconds},
        {"a group", group, 0},
        {"nothing", std::nullopt, InputMonitor::kRetryAfterNothingSeconds},
    };
    for (const auto& c : cases) {
        FieldLocator locator;
        locator.firstAnswers = {c.first};
        FakeInputEventSource events;
        InputMonitor looking(package.path(), events, &locator);
        looking.start();
        // Stamped ahead: however slowly this machine starts the look-up, it counts as in time.
        looking.recordClick({RecordingClock::hostTime() + 60, {700, 450}, MouseButton::left, 1});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        bool named = false;
        while (!named && std::chrono::steady_clock::now() < deadline) {
            const std::vector<InputMonitor::RawClick> clicks = looking.clicks();
            named = !clicks.empty() && clicks[0].element && clicks[0].element->label == QStringLiteral("Full name");
            if (!named) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        looking.stop();
        EXPECT_TRUE(named) << c.name << ": read again only at the take's end";
        const std::vector<double> asks = locator.asksBegun();
        ASSERT_EQ(asks.size(), 2u) << c.name;
        EXPECT_GE(asks[1] - asks[0], c.pause) << c.name;
    }
}

// Under (700, 450) one element until the press's effect (a dialog closing, an open list closing)
// and another once it has happened, and that other everywhere else, as a busy desktop's bus
// answers a look-up that runs late. A read answers from the tree as it was when the read began;
// reads of the resting pointer and of presses can each be held, as a stalled application holds
// them, and the first rest reads can answer nothing, as calls that time out do.
struct ClosingLocator : ElementLocator {
    using Element = ElementLocator::Element;
    static constexpr QPointF kRested{700, 450};
    ClosingLocator(Element before, std::optional<Element> after) : before(std::move(before)), after(std::move(after)) {}
    bool isAvailable() override { return true; }
    std::optional<Element> elementAt(QPointF point) override { return read(point, false); }
    LookUp restingAt(QPointF point, std::function<bool()>) override {
        return [this, point] { return read(point, true); };
    }
    std::optional<QRectF> typingSpot() override { return std::nullopt; }

    std::optional<Element> read(QPointF point, bool resting) {
        std::unique_lock lock(mutex);
        std::optional<Element> answer = closed || point != kRested ? after : before;
        if (resting && restsBegun++ < restMisses) answer.reset();
        const QString where = QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
        if (!resting) {
            ++pressesBegun;
            order.push_back(QStringLiteral("press ") + where);
        }
        changed.notify_all();
        changed.wait(lock, [&] { return !(resting ? holdRests : holdPresses); });
        if (resting) order.push_back(QStringLiteral("rest ") + where);
        if (resting && point == kRested) ++restsReadHere;
        if (!resting) ++pressesRead;
        changed.notify_all();
        return answer;
    }
    // Whether `holds` came to hold within a limit a slow machine meets.
    bool waitFor(const std::function<bool()>& holds) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), holds);
    }
    void set(bool& field, bool value) {
        std::lock_guard lock(mutex);
        field = value;
        changed.notify_all();
    }
    // Lets every held read go when it ends, so a failed check leaves no look-up stuck.
    struct Releases {
        ClosingLocator& locator;
        ~Releases() {
            locator.set(locator.holdRests, false);
            locator.set(locator.holdPresses, false);
        }
    };

    const Element before;
    const std::optional<Element> after;
    std::mutex mutex;
    std::condition_variable changed;
    bool closed = false;
    bool holdRests = false;
    bool holdPresses = false;
    int restMisses = 0;
    int restsBegun = 0;
    int restsReadHere = 0;
    int pressesBegun = 0;
    int pressesRead = 0;
    // Presses as their reads begin, rests as theirs end.
    std::vector<QString> order;
};

const ElementLocator::Element kConnect{QStringLiteral("AXButton"), std::nullopt, QStringLiteral("Connect"),
                                       QStringLiteral("yad"), QRectF(660, 435, 80, 30)};
const ElementLocator::Element kBareWindow{QStringLiteral("AXGroup"), std::nullopt, QString(), QStringLiteral("yad")};

// A press names what lay under it before its effect: what the pointer rested on just before at
// the same point names it, however soon its own look-up could begin (that one would read the
// effect at best); a press elsewhere keeps its own, and so does one whose rest read only the
// page or the window around the point. A rest still being read at the press is waited for, and
// one that found nothing is read again while the pointer stays.
TEST_F(MonitorFixture, APressNamesWhatLayUnderItBeforeItsEffect) {
    using Element = ElementLocator::Element;
    RecordingClock clock;
    clock.startIfNeeded(0);
    const Element editor{QStringLiteral("AXMenuItem"), std::nullopt, QStringLiteral("Editor"), QStringLiteral("Chromium")};
    const Element beneath{QStringLiteral("AXCheckBox"), std::nullopt, QStringLiteral("Send welcome email"),
                          QStringLiteral("Chromium")};
    const Element admin{QStringLiteral("AXMenuItem"), std::nullopt, QStringLiteral("Admin"), QStringLiteral("Chromium")};
    const Element field{QStringLiteral("AXTextField"), std::nullopt, QStringLiteral("Server address"),
                        QStringLiteral("yad")};
    const Element otherField{QStringLiteral("AXTextField"), std::nullopt, QStringLiteral("Port"), QStringLiteral("yad")};
    // What a browser answers for a point while it cannot yet tell what lies there.
    const Element page{QStringLiteral("AXUnknown"), std::nullopt, QStringLiteral("Acme Admin – New user"),
                       QStringLiteral("Chromium")};
    const Element browserWindow{QStringLiteral("AXWindow"), std::nullopt, QStringLiteral("Acme Admin – New user - Chromium"),
                                QStringLiteral("Chromium")};
    const Element nameField{QStringLiteral("AXTextField"), std::nullopt, QStringLiteral("Full name"),
                            QStringLiteral("Chromium")};
    const struct {
        const char* name;
        Element rested, afterwards;
        QPointF pressed;
        bool inTime; // the press's look-up begins at once, or long after the press
        int restMisses;
        bool restStillReading; // at the press
        QString label;
    } cases[] = {
        {"a dialog's button looked up late", kConnect, kBareWindow, {700, 450}, false, 0, false, QStringLiteral("Connect")},
        {"a dialog's button looked up in time, read once it had closed", kConnect, kBareWindow, {700, 450}, true, 0,
         false, QStringLiteral("Connect")},
        {"a field whose tree changed once looked up in time", field, otherField, {700, 450}, true, 0, false,
         QStringLiteral("Server address")},
        {"a field looked up late", field, otherField, {701, 451}, false, 0, false, QStringLiteral("Server address")},
        {"pressed elsewhere, looked up late", kConnect, kBareWindow, {900, 450}, false, 0, false, QString()},
        {"an entry read in time over the page", editor, beneath, {700, 450}, true, 0, false, QStringLiteral("Editor")},
        {"an entry whose list changed once looked up in time", editor, admin, {700, 450}, true, 0, false,
         QStringLiteral("Editor")},
        {"an entry looked up late", editor, admin, {700, 450}, false, 0, false, QStringLiteral("Editor")},
        {"the rest still being read at the press", kConnect, kBareWindow, {700, 450}, false, 0, true,
         QStringLiteral("Connect")},
        {"the rest found nothing at first", kConnect, kBareWindow, {700, 450}, false, InputMonitor::kLookUpAttempts - 1,
         false, QStringLiteral("Connect")},
        {"the rest read the page, looked up late", page, nameField, {700, 450}, false, 0, false,
         QStringLiteral("Full name")},
        {"the rest read the window, looked up late", browserWindow, nameField, {700, 450}, false, 0, false,
         QStringLiteral("Full name")},
    };
    for (const auto& c : cases) {
        ClosingLocator locator(c.rested, c.afterwards);
        locator.restMisses = c.restMisses;
        locator.holdRests = c.restStillReading;
        FakeInputEventSource pointer;
        InputMonitor looking(package.path(), pointer, &locator);
        const ClosingLocator::Releases releases{locator};
        pointer.setPointer(ClosingLocator::kRested);
        looking.start();
        ASSERT_TRUE(locator.waitFor([&] {
            return locator.restsBegun > c.restMisses && (c.restStillReading || locator.restsReadHere > c.restMisses);
        })) << c.name << ": the rest was never read";
        // The press's effect reaches the tree before its own look-up can read, however soon that
        // begins. The press, after the rest's read began, is handed over well behind, or stamped
        // a minute ahead so that however slowly this machine starts its look-up it counts as in
        // time.
        locator.set(locator.closed, true);
        const double pressed = RecordingClock::hostTime();
        if (!c.inTime) std::this_thread::sleep_for(std::chrono::duration<double>(3 * InputMonitor::kPressReadSeconds));
        looking.recordClick({c.inTime ? pressed + 60 : pressed, c.pressed, MouseButton::left, 1});
        locator.set(locator.holdRests, false);
        looking.stop();
        const InputLog log = looking.snapshot(clock, QRectF(0, 0, 1920, 1080));
        ASSERT_EQ(log.clicks.size(), 1u) << c.name;
        ASSERT_TRUE(log.clicks[0].element) << c.name;
        EXPECT_EQ(log.clicks[0].element->label.value_or(QString()), c.label) << c.name;
    }
}

// A scroll where the pointer rests moves what the rest read from under it: a press there after
// the scroll reads for itself.
TEST_F(MonitorFixture, AScrollEndsTheRestItsPressWouldBeNamedBy) {
    const ElementLocator::Element field{QStringLiteral("AXTextField"), std::nullopt, QStringLiteral("Server address"),
                                        QStringLiteral("yad")};
    const ElementLocator::Element scrolledTo{QStringLiteral("AXTextField"), std::nullopt, QStringLiteral("Port"),
                                             QStringLiteral("yad")};
    ClosingLocator locator(field, scrolledTo);
    FakeInputEventSource pointer;
    InputMonitor looking(package.path(), pointer, &locator);
    const ClosingLocator::Releases releases{locator};
    pointer.setPointer(ClosingLocator::kRested);
    looking.start();
    ASSERT_TRUE(locator.waitFor([&] { return locator.restsReadHere > 0; })) << "the rest was never read";
    locator.set(locator.closed, true);
    const double now = RecordingClock::hostTime();
    looking.recordScroll({now, ClosingLocator::kRested, 0, 3});
    looking.recordClick({now + 60, ClosingLocator::kRested, MouseButton::left, 1});
    looking.stop();
    ASSERT_EQ(looking.clicks().size(), 1u);
    ASSERT_TRUE(looking.clicks()[0].element);
    EXPECT_EQ(looking.clicks()[0].element->label, QStringLiteral("Port"));
}

// Whether the monitor's click `index` came to have an element within a limit a slow machine meets.
bool waitForElement(const InputMonitor& monitor, std::size_t index) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::vector<InputMonitor::RawClick> clicks = monitor.clicks();
        if (clicks.size() > index && clicks[index].element) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// A page's drop-down and another below it, as the tree is once the first one's list, which
// covered the second, has closed.
struct CoveringListLocator : ElementLocator {
    static constexpr QPointF kOpener{400, 350}, kEntry{300, 420};
    bool isAvailable() override { return true; }
    std::optional<Element> elementAt(QPointF point) override {
        std::lock_guard lock(mutex);
        ++reads[point == kEntry];
        if (point == kOpener) return Element{QStringLiteral("AXPopUpButton"), std::nullopt, QStringLiteral("Data region"),
                                             QStringLiteral("Chromium"), QRectF(260, 335, 300, 30)};
        return Element{QStringLiteral("AXPopUpButton"), std::nullopt, QStringLiteral("Plan"), QStringLiteral("Chromium"),
                       QRectF(260, 405, 300, 30)};
    }
    std::optional<QRectF> typingSpot() override { return std::nullopt; }
    int readsAt(QPointF point) {
        std::lock_guard lock(mutex);
        return reads[point == kEntry];
    }
    std::mutex mutex;
    int reads[2] = {0, 0};
};

// A press on an entry of a list, handed over late with its own time, whose rest was read only
// after it, once the list had closed: neither that read nor a look-up after it names the
// drop-down the list covered.
TEST_F(MonitorFixture, APressOnAnOpenListReadOnlyAfterItClosedIsNeverNamedByWhatTheListCovered) {
    CoveringListLocator locator;
    FakeInputEventSource pointer;
    InputMonitor looking(package.path(), pointer, &locator);
    pointer.setPointer(CoveringListLocator::kOpener);
    looking.start();
    const auto readAt = [&](QPointF point, int count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (locator.readsAt(point) < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return locator.readsAt(point) >= count;
    };
    ASSERT_TRUE(readAt(CoveringListLocator::kOpener, 1)) << "the rest at the drop-down was never read";
    looking.recordClick({RecordingClock::hostTime(), CoveringListLocator::kOpener, MouseButton::left, 1});
    ASSERT_TRUE(waitForElement(looking, 0));
    // The entry is pressed as the pointer gets there; the list closes with the press.
    const double pressed = RecordingClock::hostTime();
    pointer.setPointer(CoveringListLocator::kEntry);
    ASSERT_TRUE(readAt(CoveringListLocator::kEntry, 1)) << "the rest at the entry was never read";
    std::this_thread::sleep_for(std::chrono::duration<double>(3 * InputMonitor::kPressReadSeconds));
    looking.recordClick({pressed, CoveringListLocator::kEntry, MouseButton::left, 1});
    looking.stop();
    const std::vector<InputMonitor::RawClick> clicks = looking.clicks();
    ASSERT_EQ(clicks.size(), 2u);
    ASSERT_TRUE(clicks[0].element);
    EXPECT_EQ(clicks[0].element->label, QStringLiteral("Data region"));
    EXPECT_FALSE(clicks[1].element && clicks[1].element->label == QStringLiteral("Plan"))
        << "named after the drop-down its list covered";
}

// While one press's look-up is held up by a stalled application, the pointer's next rest is
// still read before the next press, and names that press at once, ahead of its own look-up.
TEST_F(MonitorFixture, ARestIsReadAndNamesItsPressWhilePressLookUpsAreHeldUp) {
    ClosingLocator locator(kConnect, kBareWindow);
    locator.holdPresses = true;
    FakeInputEventSource pointer;
    InputMonitor looking(package.path(), pointer, &locator);
    const ClosingLocator::Releases releases{locator};
    looking.start();
    looking.recordClick({RecordingClock::hostTime(), {300, 300}, MouseButton::left, 1});
    ASSERT_TRUE(locator.waitFor([&] { return locator.pressesBegun == 1; }));
    pointer.setPointer(ClosingLocator::kRested);
    const bool restRead = locator.waitFor([&] { return locator.restsReadHere > 0; });
    locator.set(locator.closed, true);
    looking.recordClick({RecordingClock::hostTime(), ClosingLocator::kRested, MouseButton::left, 1});
    const bool named = waitForElement(looking, 1);
    locator.set(locator.holdPresses, false);
    looking.stop();
    ASSERT_TRUE(restRead) << "the rest waited behind the held press";
    ASSERT_TRUE(named) << "the press waited for its own look-up";
    EXPECT_EQ(looking.clicks()[1].element->label, QStringLiteral("Connect"));
}

// A press's look-up that fell behind with nothing read where the pointer rested lets the rests
// have the bus first, yet reads while the take runs, not at its end: by then the presses after it
// may have taken away what it pressed (closed its dialog, moved the focus from its drop-down).
TEST_F(MonitorFixture, ALookUpBehindItsPressWithNothingFromItsRestReadsAfterTheRestsWhileTheTakeRuns) {
    ClosingLocator locator(kConnect, kBareWindow);
    locator.holdPresses = true;
    locator.holdRests = true;
    FakeInputEventSource pointer;
    InputMonitor looking(package.path(), pointer, &locator);
    const ClosingLocator::Releases releases{locator};
    looking.start();
    // One press's look-up is held up while another press falls behind and the pointer comes to rest.
    looking.recordClick({RecordingClock::hostTime() + 60, {500, 500}, MouseButton::left, 1});
    ASSERT_TRUE(locator.waitFor([&] { return locator.pressesBegun == 1; }));
    looking.recordClick({RecordingClock::hostTime() - 60, {300, 300}, MouseButton::left, 1});
    pointer.setPointer(ClosingLocator::kRested);
    ASSERT_TRUE(locator.waitFor([&] { return locator.restsBegun > 0; }));
    locator.set(locator.holdPresses, false);
    ASSERT_TRUE(locator.waitFor([&] { return locator.pressesRead == 1; }));
    locator.set(locator.holdRests, false);
    // Either press may be read again after: each found only the window around its point.
    ASSERT_TRUE(locator.waitFor([&] { return locator.pressesRead >= 2; })) << "the press was left for the take's end";
    looking.stop();
    ASSERT_GE(locator.order.size(), 3u);
    EXPECT_EQ(std::vector<QString>(locator.order.begin(), locator.order.begin() + 3),
              (std::vector<QString>{QStringLiteral("press (500, 500)"), QStringLiteral("rest (700, 450)"),
                                    QStringLiteral("press (300, 300)")}));
}

// A press's look-up that found nothing twice has its last try only once the take stops: it would
// read after the press's effect either way, and meanwhile the rests have the bus.
TEST_F(MonitorFixture, ALookUpThatFoundNothingTwiceIsTriedLastOnceTheTakeStops) {
    ClosingLocator locator(kConnect, std::nullopt);
    FakeInputEventSource pointer;
    InputMonitor looking(package.path(), pointer, &locator);
    const ClosingLocator::Releases releases{locator};
    looking.start();
    looking.recordClick({RecordingClock::hostTime(), {300, 300}, MouseButton::left, 1});
    ASSERT_TRUE(locator.waitFor([&] { return locator.pressesRead == 2; }));
    pointer.setPointer(ClosingLocator::kRested);
    ASSERT_TRUE(locator.waitFor([&] { return locator.restsReadHere > 0; }));
    looking.stop();
    const QString press = QStringLiteral("press (300, 300)");
    EXPECT_EQ(locator.order, (std::vector<QString>{press, press, QStringLiteral("rest (700, 450)"), press}));
}

// A browser's window left of x = 1000 and a dialog's right of it, read over one bus that answers
// one read at a time, as the desktop's accessibility bus does. Press reads before `heldRead`
// answer the group around the control; that one is held, as a browser too busy to answer holds
// the bus, until the test lets it go or the look-up is no longer wanted (it then reads nothing).
struct TwoWindowsLocator : ElementLocator {
    static constexpr std::int64_t kBrowser = 100, kDialog = 200;
    static constexpr QPointF kConnectAt{1200, 450};
    static std::int64_t appAt(QPointF point) { return point.x() < 1000 ? kBrowser : kDialog; }
    static Element elementFor(QPointF point) {
        if (appAt(point) == kBrowser)
            return {QStringLiteral("AXButton"), std::nullopt, QStringLiteral("Create user"), QStringLiteral("Chromium")};
        if (point == kConnectAt) return kConnect;
        return {QStringLiteral("AXTextField"), std::nullopt, QStringLiteral("Server address"), QStringLiteral("yad")};
    }
    static QString where(QPointF point) { return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y()); }

    bool isAvailable() override { return true; }
    std::optional<WindowStack::Window> topWindowAt(QPointF point) override {
        WindowStack::Window window;
        window.pid = appAt(point);
        window.frame = appAt(point) == kBrowser ? QRect(0, 0, 1000, 800) : QRect(1000, 200, 400, 400);
        return window;
    }
    std::optional<Element> readWhile(const LookUp& lookUp, const std::function<bool()>& wanted) override {
        wanting = &wanted;
        std::optional<Element> element = lookUp();
        wanting = nullptr;
        return element;
    }
    std::optional<Element> elementAt(QPointF point) override {
        std::lock_guard bus(busMutex);
        std::unique_lock lock(mutex);
        const int read = pressReads++;
        order.push_back(QStringLiteral("press ") + where(point));
        changed.notify_all();
        if (read < heldRead) return Element{QStringLiteral("AXGroup"), std::nullopt, std::nullopt, elementFor(point).app};
        if (read == heldRead) {
            held = true;
            changed.notify_all();
            // The monitor's `wanted` is asked between calls: here every few milliseconds.
            while (hold && !(wanting && !(*wanting)()))
                changed.wait_for(lock, std::chrono::milliseconds(5));
            if (hold) {
                order.push_back(QStringLiteral("gave way"));
                return std::nullopt;
            }
        }
        return elementFor(point);
    }
    LookUp restingAt(QPointF point, std::function<bool()>) override {
        return [this, point] {
            {
                std::lock_guard lock(mutex);
                ++restsWaiting;
                changed.notify_all();
            }
            std::lock_guard bus(busMutex);
            std::lock_guard lock(mutex);
            order.push_back(QStringLiteral("rest ") + where(point));
            ++restsRead;
            changed.notify_all();
            return std::optional(elementFor(point));
        };
    }
    std::optional<QRectF> typingSpot() override { return std::nullopt; }
    bool waitFor(const std::function<bool()>& holds) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), holds);
    }
    void letGo() {
        std::lock_guard lock(mutex);
        hold = false;
        changed.notify_all();
    }
    // Lets a held read go when it ends, so a failed check leaves no look-up stuck.
    struct Releases {
        TwoWindowsLocator& locator;
        ~Releases() { locator.letGo(); }
    };

    std::mutex busMutex;
    std::mutex mutex;
    std::condition_variable changed;
    const std::function<bool()>* wanting = nullptr; // the look-up thread's only
    int heldRead = 1;
    bool hold = true;
    bool held = false;
    int pressReads = 0;
    int restsWaiting = 0;
    int restsRead = 0;
    std::vector<QString> order;
};

// A press's look-up made again while the take runs, or made late as its press fell behind, gives
// way between its calls once the pointer has come to rest on another application's window, and
// is made again only once the take stops: a browser too busy to answer would otherwise hold the
// bus from the dialog over it, whose closing button and fields are read only where the pointer
// rests before their presses. A look-up of the window the pointer rests on goes on, and the rest
// waits for it.
TEST_F(MonitorFixture, ALookUpMadeAgainGivesWayToTheWindowThePointerHasMovedTo) {
    const struct {
        const char* name;
        QPointF pressed;
        bool late;    // the press fell behind: its first read is the one held
        std::vector<QString> order; // the reads up to the rest's
        QString label;
        int pressReads; // by the end
    } cases[] = {
        {"a browser's press read again, then a rest on the dialog over it", {300, 300}, false,
         {QStringLiteral("press (300, 300)"), QStringLiteral("press (300, 300)"), QStringLiteral("gave way"),
          QStringLiteral("rest (1200, 450)")},
         QStringLiteral("Create user"), 3},
        {"a browser's press read late, then a rest on the dialog over it", {300, 300}, true,
         {QStringLiteral("press (300, 300)"), QStringLiteral("gave way"), QStringLiteral("rest (1200, 450)")},
         QStringLiteral("Create user"), 2},
        {"a dialog's press read again, then a rest on the same dialog", {1100, 300}, false,
         {QStringLiteral("press (1100, 300)"), QStringLiteral("press (1100, 300)"), QStringLiteral("rest (1200, 450)")},
         QStringLiteral("Server address"), 2},
    };
    for (const auto& c : cases) {
        TwoWindowsLocator locator;
        locator.heldRead = c.late ? 0 : 1;
        FakeInputEventSource pointer;
        InputMonitor looking(package.path(), pointer, &locator);
        const TwoWindowsLocator::Releases releases{locator};
        looking.start();
        // Stamped a minute behind, or a minute ahead so that however slowly this machine starts the
        // look-up it counts as in time.
        looking.recordClick({RecordingClock::hostTime() + (c.late ? -60 : 60), c.pressed, MouseButton::left, 1});
        ASSERT_TRUE(locator.waitFor([&] { return locator.held; })) << c.name << ": never read again";
        pointer.setPointer(TwoWindowsLocator::kConnectAt);
        if (TwoWindowsLocator::appAt(c.pressed) == TwoWindowsLocator::kDialog) {
            ASSERT_TRUE(locator.waitFor([&] { return locator.restsWaiting > 0; })) << c.name;
            locator.letGo();
        }
        ASSERT_TRUE(locator.waitFor([&] { return locator.restsRead > 0; })) << c.name << ": the rest was held";
        looking.recordClick({RecordingClock::hostTime(), TwoWindowsLocator::kConnectAt, MouseButton::left, 1});
        ASSERT_TRUE(waitForElement(looking, 1)) << c.name;
        locator.letGo();
        looking.stop();
        const std::vector<InputMonitor::RawClick> clicks = looking.clicks();
        ASSERT_EQ(clicks.size(), 2u) << c.name;
        ASSERT_TRUE(clicks[0].element) << c.name;
        EXPECT_EQ(clicks[0].element->label, c.label) << c.name;
        EXPECT_EQ(clicks[1].element->label, QStringLiteral("Connect")) << c.name;
        std::vector<QString> order;
        {
            std::lock_guard lock(locator.mutex);
            order = locator.order;
        }
        ASSERT_GE(order.size(), c.order.size()) << c.name;
        EXPECT_EQ(std::vector<QString>(order.begin(), order.begin() + std::ptrdiff_t(c.order.size())), c.order)
            << c.name;
        // Given way, it was made again once, when the take stopped, not over and over meanwhile.
        EXPECT_EQ(std::count(order.begin(), order.end(), QStringLiteral("press ") + TwoWindowsLocator::where(c.pressed)),
                  c.pressReads)
            << c.name;
    }
}

// A dialog whose first press (on its field) is read as asked and whose controls are read after
// it; the press that follows on its check box or its closing button reads `pressRead`, as one that
// found the dialog closed or the held button not answering does, with the window on top then at
// `pressedFrame`.
struct DialogLocator : ElementLocator {
    static constexpr QPointF kFieldAt{650, 420};
    static constexpr QRect kDialogFrame{600, 400, 200, 100};
    bool isAvailable() override { return true; }
    std::optional<WindowStack::Window> topWindowAt(QPointF) override {
        std::lock_guard lock(mutex);
        WindowStack::Window window;
        window.pid = 200;
        window.frame = pressedFrame;
        return window;
    }
    bool popupAt(QPointF) override {
        std::lock_guard lock(mutex);
        return listOpen;
    }
    std::optional<Element> elementAt(QPointF point) override {
        if (point == kFieldAt)
            return Element{QStringLiteral("AXTextField"), std::nullopt, QStringLiteral("Server address"),
                           QStringLiteral("yad")};
        return pressRead;
    }
    LookUp restingAt(QPointF, std::function<bool()>) override { return nullptr; }
    std::optional<std::vector<Element>> windowControls(QPointF, const WindowStack::Window& window,
                                                      const std::function<bool()>&) override {
        std::lock_guard lock(mutex);
        ++controlReads;
        changed.notify_all();
        if (window.pid != 200 || window.frame != kDialogFrame) return std::vector<Element>{};
        return std::vector<Element>{kSecure, kConnect};
    }
    std::optional<QRectF> typingSpot() override { return std::nullopt; }
    bool waitForControls() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return controlReads > 0; });
    }
    void moveTo(QRect frame, bool withListOpen) {
        std::lock_guard lock(mutex);
        pressedFrame = frame;
        listOpen = withListOpen;
    }

    std::optional<Element> pressRead;
    std::mutex mutex;
    std::condition_variable changed;
    QRect pressedFrame = kDialogFrame;
    bool listOpen = false;
    int controlReads = 0;
    inline static const Element kSecure{QStringLiteral("AXCheckBox"), std::nullopt,
                                        QStringLiteral("Use a secure connection"), QStringLiteral("yad"),
                                        QRectF(610, 470, 120, 20)};
};

// A press in a dialog whose own read names no control takes the name of the control read earlier
// in that very window whose frame holds the press; not in another window, not beside the
// controls, not on an open list over them, and not over a control its read did name.
TEST_F(MonitorFixture, APressThatFindsItsDialogGoneIsNamedByTheControlReadThereBefore) {
    using Element = ElementLocator::Element;
    const Element unnamedButton{QStringLiteral("AXButton"), std::nullopt, std::nullopt, QStringLiteral("yad")};
    const Element cancel{QStringLiteral("AXButton"), std::nullopt, QStringLiteral("Cancel"), QStringLiteral("yad")};
    const struct {
        const char* name;
        std::optional<Element> pressRead;
        QRect pressedFrame;
        bool listOpen; // over the dialog at the press
        QPointF pressed;
        QString label;
    } cases[] = {
        {"the dialog closed before the press was read", std::nullopt, DialogLocator::kDialogFrame, false, {700, 450},
         QStringLiteral("Connect")},
        {"the button read without its name", unnamedButton, DialogLocator::kDialogFrame, false, {700, 450},
         QStringLiteral("Connect")},
        {"only the dialog's bare window read", kBareWindow, DialogLocator::kDialogFrame, false, {700, 450},
         QStringLiteral("Connect")},
        {"a window of the same process elsewhere on top at the press", std::nullopt, QRect(100, 100, 200, 100), false,
         {700, 450}, QString()},
        {"the check box read with the dialog gone", std::nullopt, DialogLocator::kDialogFrame, false, {620, 480},
         QStringLiteral("Use a secure connection")},
        {"pressed on an open list over the check box", std::nullopt, DialogLocator::kDialogFrame, true, {620, 480},
         QString()},
        {"pressed beside the controls", std::nullopt, DialogLocator::kDialogFrame, false, {780, 490}, QString()},
        {"a read that named another button", cancel, DialogLocator::kDialogFrame, false, {700, 450},
         QStringLiteral("Cancel")},
    };
    for (const auto& c : cases) {
        DialogLocator locator;
        locator.pressRead = c.pressRead;
        FakeInputEventSource pointer;
        InputMonitor looking(package.path(), pointer, &locator);
        pointer.setPointer(QPointF(10, 10));
        looking.start();
        looking.recordClick({RecordingClock::hostTime(), DialogLocator::kFieldAt, MouseButton::left, 1});
        ASSERT_TRUE(locator.waitForControls()) << c.name << ": the dialog's controls were never read";
        locator.moveTo(c.pressedFrame, c.listOpen);
        looking.recordClick({RecordingClock::hostTime() + 60, c.pressed, MouseButton::left, 1});
        looking.stop();
        const std::vector<InputMonitor::RawClick> clicks = looking.clicks();
        ASSERT_EQ(clicks.size(), 2u) << c.name;
        EXPECT_EQ(clicks[1].element ? clicks[1].element->label.value_or(QString()) : QString(), c.label) << c.name;
    }
}

// A form in a browser too busy to answer a press: where the pointer rests the page answers only
// with itself, and a press's own read finds nothing. The form's controls come in one reply, read
// as the pointer rests in its window.
struct BusyFormLocator : ElementLocator {
    static constexpr QPointF kRestAt{500, 600};
    inline static const WindowStack::Window kForm{300, QRect(0, 0, 1000, 800), 7, false,
                                                  QStringLiteral("New user - Browser")};
    bool isAvailable() override { return true; }
    std::optional<WindowStack::Window> topWindowAt(QPointF) override {
        std::lock_guard lock(mutex);
        return window;
    }
    bool popupAt(QPointF) override {
        std::lock_guard lock(mutex);
        return listOpen;
    }
    std::optional<Element> elementAt(QPointF) override {
        std::lock_guard lock(mutex);
        ++pressReads;
        return std::nullopt;
    }
    LookUp restingAt(QPointF, std::function<bool()>) override {
        return [] { return std::optional(Element{QStringLiteral("AXUnknown"), std::nullopt, QStringLiteral("New user")}); };
    }
    std::optional<std::vector<Element>> windowControls(QPointF, const WindowStack::Window& asked,
                                                      const std::function<bool()>&) override {
        std::lock_guard lock(mutex);
        ++controlReads;
        changed.notify_all();
        if (asked.pid != kForm.pid || asked.frame != kForm.frame || asked.title != kForm.title)
            return std::vector<Element>{};
        std::vector<Element> shown = controls;
        for (Element& control : shown) control.frame = control.frame->translated(0, -scrolledBy);
        return shown;
    }
    std::optional<QRectF> typingSpot() override { return std::nullopt; }
    bool waitForControls() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return controlReads > 0; });
    }
    static Element control(const char* role, const char* label, QRectF frame) {
        return Element{QString::fromUtf8(role), std::nullopt, QString::fromUtf8(label), QStringLiteral("Browser"), frame};
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<WindowStack::Window> window = kForm;
    bool listOpen = false;
    int controlReads = 0;
    int pressReads = 0;
    // How far the page has scrolled down since the first read: a read after it finds its
    // controls moved up by as much.
    double scrolledBy = 0;
    // A row of a list holds a button of its own; the list comes first, as a tree lists them.
    std::vector<Element> controls = {control("AXTextField", "Full name", {100, 100, 300, 30}),
                                     control("AXPopUpButton", "Role", {400, 580, 300, 40}),
                                     control("AXRow", "Team", {100, 400, 600, 60}),
                                     control("AXButton", "Remove", {600, 410, 80, 40}),
                                     control("AXButton", "Create user", {100, 300, 300, 30})};
};

// A press whose own read would come after its effect is named, with no read of its own, by the
// smallest control of its window read where the pointer rested there before; not once that
// window has moved, shows another page, or has scrolled (whether or not its controls are read
// again before the take ends, the scroll has moved the field from under the press), nor on an
// open list over it (one the pointer rested on, closed before the press was noted, too), but on
// the box whose list it opened where the pointer rested.
TEST_F(MonitorFixture, APressReadLateIsNamedByTheControlsOfItsWindowReadAtARest) {
    WindowStack::Window moved = BusyFormLocator::kForm;
    moved.frame.translate(40, 0);
    WindowStack::Window otherPage = BusyFormLocator::kForm;
    otherPage.title = QStringLiteral("Users - Browser");
    const struct {
        const char* name;
        QPointF pressed;
        WindowStack::Window atPress;
        bool listOpen;
        bool scrolled;
        QString label;
        bool listOpenAtRest = false;
        // A press just before it, on the drop-down.
        bool afterTheDropDown = false;
    } cases[] = {
        {"a field", {200, 110}, BusyFormLocator::kForm, false, false, QStringLiteral("Full name")},
        {"a button", {200, 310}, BusyFormLocator::kForm, false, false, QStringLiteral("Create user")},
        {"a button in a row of a list", {640, 430}, BusyFormLocator::kForm, false, false, QStringLiteral("Remove")},
        {"the row beside its button", {300, 430}, BusyFormLocator::kForm, false, false, QStringLiteral("Team")},
        {"beside every control", {800, 700}, BusyFormLocator::kForm, false, false, QString()},
        {"the window moved since", {200, 110}, moved, false, false, QString()},
        {"the window shows another page", {200, 110}, otherPage, false, false, QString()},
        {"an open list over the field", {200, 110}, BusyFormLocator::kForm, true, false, QString()},
        {"the page scrolled since", {200, 110}, BusyFormLocator::kForm, false, true, QString()},
        {"the box whose list the press opened over it", BusyFormLocator::kRestAt, BusyFormLocator::kForm, true, false,
         QStringLiteral("Role")},
        {"an entry of the list rested on, closed before the press was noted", BusyFormLocator::kRestAt,
         BusyFormLocator::kForm, false, false, QString(), true},
        {"just after the drop-down, on its list perhaps, over the field", {200, 110}, BusyFormLocator::kForm, false,
         false, QString(), false, true},
    };
    for (const auto& c : cases) {
        BusyFormLocator locator;
        locator.listOpen = c.listOpenAtRest;
        FakeInputEventSource pointer;
        InputMonitor looking(package.path(), pointer, &locator);
        pointer.setPointer(BusyFormLocator::kRestAt);
        looking.start();
        ASSERT_TRUE(locator.waitForControls()) << c.name << ": the window's controls were never read at the rest";
        pointer.setPointer(std::nullopt);
        {
            std::lock_guard lock(locator.mutex);
            locator.window = c.atPress;
            locator.listOpen = c.listOpen;
            if (c.scrolled) locator.scrolledBy = 120;
        }
        if (c.scrolled) looking.recordScroll({RecordingClock::hostTime(), BusyFormLocator::kRestAt, 0, -120});
        // Stamped a minute behind: a read of its own would come after the press's effect.
        if (c.afterTheDropDown)
            looking.recordClick({RecordingClock::hostTime() - 61, BusyFormLocator::kRestAt, MouseButton::left, 1});
        looking.recordClick({RecordingClock::hostTime() - 60, c.pressed, MouseButton::left, 1});
        looking.stop();
        const std::vector<InputMonitor::RawClick> clicks = looking.clicks();
        ASSERT_EQ(clicks.size(), c.afterTheDropDown ? 2u : 1u) << c.name;
        const InputMonitor::RawClick& press = clicks.back();
        EXPECT_EQ((press.element ? press.element->label.value_or(QString()) : QString()).toStdString(),
                  c.label.toStdString())
            << c.name;
        std::lock_guard lock(locator.mutex);
        if (!c.label.isEmpty()) {
            EXPECT_EQ(locator.pressReads, 0) << c.name << ": the press was read all the same";
        }
    }
}

// A press handed on long after it happened (a busy desktop) finds the screen as it left it: the
// window on top then (a file chooser its OK opened) names nothing of it, and nothing there is
// read. The window the pointer rested in before the press stands for it, its controls read there
// naming it; with no rest there, or one whose window was read only after the press, it stays
// unnamed.
TEST_F(MonitorFixture, APressHandedOnLateIsNamedOnlyByWhatLayThereBeforeIt) {
    const WindowStack::Window chooser{400, QRect(0, 0, 1200, 900), 9, false, QStringLiteral("Select a file")};
    const struct {
        const char* name;
        QPointF pressed;
        double pressedAgo;
        double handedAfter;
        QString label;
        std::optional<WindowStack::Window> window;
    } cases[] = {
        {"handed on at once", BusyFormLocator::kRestAt, 0, 0.01, QString(), chooser},
        {"late, where the pointer rested", BusyFormLocator::kRestAt, 0, 2, QStringLiteral("Role"), BusyFormLocator::kForm},
        {"late, away from the rest", {200, 110}, 0, 2, QString(), std::nullopt},
        {"late, the rest's window read after it", BusyFormLocator::kRestAt, 30, 30, QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        BusyFormLocator locator;
        FakeInputEventSource pointer;
        InputMonitor looking(package.path(), pointer, &locator);
        pointer.setPointer(BusyFormLocator::kRestAt);
        looking.start();
        ASSERT_TRUE(locator.waitForControls()) << c.name << ": the window's controls were never read at the rest";
        pointer.setPointer(std::nullopt);
        {
            std::lock_guard lock(locator.mutex);
            locator.window = chooser;
        }
        InputEventSource::ButtonPress press{RecordingClock::hostTime() - c.pressedAgo, c.pressed, MouseButton::left, 1};
        press.handedAfter = c.handedAfter;
        looking.recordClick(press);
        looking.stop();
        const std::vector<InputMonitor::RawClick> clicks = looking.clicks();
        ASSERT_EQ(clicks.size(), 1u) << c.name;
        EXPECT_EQ((clicks[0].element ? clicks[0].element->label.value_or(QString()) : QString()).toStdString(),
                  c.label.toStdString())
            << c.name;
        EXPECT_EQ(clicks[0].window ? clicks[0].window->pid : 0, c.window ? c.window->pid : 0) << c.name;
        std::lock_guard lock(locator.mutex);
        if (c.handedAfter > InputMonitor::kLatePressSeconds) {
            EXPECT_EQ(locator.pressReads, 0) << c.name << ": the screen after the press was read";
        }
    }
}

// Every press answers once the test lets it; the first `misses` answers are nothing, as a busy
// application's time-outs are.
struct HeldLocator : ElementLocator {
    bool isAvailable() override { return true; }
    std::optional<Element> elementAt(QPointF) override {
        std::unique_lock lock(mutex);
        ++begun;
        changed.notify_all();
        changed.wait(lock, [&] { return answered < allowed; });
        ++answered;
        changed.notify_all();
        if (answered <= misses) return std::nullopt;
        return kConnect;
    }
    std::optional<QRectF> typingSpot() override { return std::nullopt; }
    bool waitFor(const std::function<bool()>& holds) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), holds);
    }
    void allow(int answers) {
        std::lock_guard lock(mutex);
        allowed = answers;
        changed.notify_all();
    }
    std::mutex mutex;
    std::condition_variable changed;
    int misses = 0;
    int allowed = 0;
    int begun = 0;
    int answered = 0;
};

// Look-ups still running, queued or left to be tried again when the take stops fill in their
// presses however long they take together: the stop waits for each while they keep ending, and
// the take's log, saved once it returns, has every name.
TEST_F(MonitorFixture, TheStopWaitsForEveryLookUpThatKeepsEnding) {
    RecordingClock clock;
    clock.startIfNeeded(0);
    const struct {
        const char* name;
        int presses;
        int misses;          // answers of nothing first
        int answeredInTake;  // before the stop
    } cases[] = {
        {"presses still held at the stop", 3, 0, 0},
        {"presses that found nothing in the take, tried again at its end", 2, 2, 2},
        {"a press held and another tried again", 2, 1, 1},
    };
    for (const auto& c : cases) {
        HeldLocator locator;
        locator.misses = c.misses;
        FakeInputEventSource pointer;
        InputMonitor looking(package.path(), pointer, &locator);
        looking.start();
        // Stamped ahead: however slowly this machine starts a look-up, it counts as in time.
        for (int p = 0; p < c.presses; ++p)
            looking.recordClick({RecordingClock::hostTime() + 60 + p, {700.0 + 50 * p, 450}, MouseButton::left, 1});
        locator.allow(c.answeredInTake);
        // What the take answers has been answered, and the next press, if any, is being read.
        ASSERT_TRUE(locator.waitFor([&] {
            return locator.answered == c.answeredInTake &&
                   (locator.begun > c.answeredInTake || c.answeredInTake == c.presses);
        })) << c.name;
        std::future<void> stopping = std::async(std::launch::async, [&] { looking.stop(); });
        // The look-ups left end one at a time; the stop returns only after the last.
        const int all = c.presses + c.misses;
        for (int answers = c.answeredInTake + 1; answers <= all; ++answers) {
            EXPECT_EQ(stopping.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout)
                << c.name << ": the stop returned with " << all - answers + 1 << " look-ups to end";
            locator.allow(answers);
            ASSERT_TRUE(locator.waitFor([&] { return locator.answered == answers; })) << c.name;
        }
        ASSERT_EQ(stopping.wait_for(std::chrono::seconds(20)), std::future_status::ready) << c.name;
        const InputLog log = looking.snapshot(clock, QRectF(0, 0, 1920, 1080));
        ASSERT_EQ(log.clicks.size(), std::size_t(c.presses)) << c.name;
        for (const ClickEvent& click : log.clicks) {
            ASSERT_TRUE(click.element) << c.name;
            EXPECT_EQ(click.element->label, QStringLiteral("Connect")) << c.name;
        }
    }
}

} // namespace
} // namespace vistrel
