// The window the user works in stays in front, with the keyboard, when our windows come back from
// stepping aside: after an area shot taken with the hot key and after a take discarded with its
// hot key, both while another application's window lies over the Hub and has the keyboard. The
// Hub comes back below it, under openbox.

#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kReturn = 0xff0d, kEscape = 0xff1b;
constexpr std::uint32_t kD = 0x64, k4 = 0x34;
constexpr std::uint16_t kControlAltSuper = 4 | 8 | 64;
const QString kHub = QStringLiteral("Vistrel");
const QString kOther = QStringLiteral("Other app");
const QString kTour = QStringLiteral("Welcome to Vistrel");

class UsersWindowInFrontRigTest : public RigAppFixture {
protected:
    UsersWindowInFrontRigTest() : RigAppFixture(DesktopRig::Options{.windowManager = true}) {}

    // Another application's window over the Hub, pressed on so that it has the keyboard.
    void putOtherWindowOverTheHub() {
        launch();
        const std::optional<X11Windows::Window> hub = screen.waitFor(kHub, 20000);
        ASSERT_TRUE(hub);
        // The welcome tour of a first launch, closed as a user does before working.
        if (const std::optional<X11Windows::Window> tour = screen.waitFor(kTour, 5000)) {
            input.moveTo(tour->geometry.center());
            input.click();
            // Escape skips the welcome's animation first, then closes the tour.
            bool closed = false;
            for (int press = 0; press < 4 && !closed; ++press) {
                input.keys({kEscape});
                closed = pollUntil([&] { return !screen.find(kTour); }, 2000);
            }
            ASSERT_TRUE(closed) << "the tour stayed";
        }
        other.emplace(rig.display(), PatternWindow::Options{.frame = QRect(0, 0, 640, 420), .title = kOther});
        std::optional<X11Windows::Window> shown = screen.waitFor(kOther, 5000);
        ASSERT_TRUE(shown);
        screen.move(shown->id, hub->frame().center() - QPoint(320, 210));
        ASSERT_TRUE(pollUntil(
            [&] {
                shown = screen.find(kOther);
                return shown && shown->frame().intersects(hub->frame()) && shown->geometry.width() > 0;
            },
            5000));
        input.moveTo(shown->geometry.center());
        QThread::msleep(200);
        input.click();
        ASSERT_TRUE(pollUntil([&] { return otherInFrontWithTheKeyboard(); }, 5000))
            << "the other window never came over the Hub with the keyboard";
    }

    bool otherInFrontWithTheKeyboard() const {
        const std::optional<X11Windows::Window> hub = screen.find(kHub);
        const std::optional<X11Windows::Window> shown = screen.find(kOther);
        return hub && shown && shown->stackingOrder > hub->stackingOrder &&
               screen.activeWindow() == shown->id;
    }

    // Once the Hub is back: the other window over it with the keyboard, and so it stays while our
    // windows settle (a window manager stacks a window it maps when it maps it, and our restacking
    // waits up to two seconds for every window to show).
    void expectOtherStillInFront(const char* after) {
        ASSERT_TRUE(pollUntil([&] { return screen.find(kHub).has_value(); }, 20000))
            << "the Hub never came back " << after;
        const QDeadlineTimer settled(3000);
        bool held = pollUntil([&] { return otherInFrontWithTheKeyboard(); }, 5000);
        while (held && !settled.hasExpired()) {
            held = otherInFrontWithTheKeyboard();
            QThread::msleep(50);
        }
        const std::optional<X11Windows::Window> hub = screen.find(kHub);
        const std::optional<X11Windows::Window> shown = screen.find(kOther);
        std::string windows;
        for (const X11Windows::Window& window : screen.windows())
            if (window.viewable)
                windows += " [" + window.name.toStdString() + " " + std::to_string(window.id) + " at " +
                           std::to_string(window.stackingOrder) + "]";
        EXPECT_TRUE(held) << "after " << after << ": Hub at " << (hub ? hub->stackingOrder : -1)
                          << ", the other at " << (shown ? shown->stackingOrder : -1)
                          << ", the keyboard with " << screen.activeWindow() << " (the other is "
                          << (shown ? shown->id : 0) << "); shown:" << windows;
    }

    const X11Windows screen{rig.display()};
    SyntheticInput input{rig.display()};
    std::optional<PatternWindow> other;
};

TEST_F(UsersWindowInFrontRigTest, AfterAnAreaShot) {
    putOtherWindowOverTheHub();
    ASSERT_TRUE(pollUntil([&] { return input.chordGrabbed(k4, kControlAltSuper); }, 60000))
        << "the area hot key was never grabbed";
    input.keys({kControl, kAlt, kSuper, k4});
    // The Hub steps aside for the pick.
    ASSERT_TRUE(pollUntil([&] { return !screen.find(kHub); }, 10000)) << "the Hub never stepped aside";
    QThread::msleep(800); // the selection layers come up over the screen
    const QPoint from = screen.find(kOther)->geometry.topLeft() + QPoint(40, 30);
    input.moveTo(from);
    input.press();
    for (int step = 1; step <= 10; ++step) {
        input.moveTo(from + QPoint(step * 30, step * 18));
        QThread::msleep(30);
    }
    input.release();
    QThread::msleep(300);
    input.keys({kReturn});
    expectOtherStillInFront("an area shot");
}

TEST_F(UsersWindowInFrontRigTest, AfterADiscardedTake) {
    putOtherWindowOverTheHub();
    ASSERT_TRUE(pollUntil([&] { return input.chordGrabbed(kD, kControlAltSuper); }, 60000))
        << "the discard hot key was never grabbed";
    // Started as a desktop action (or a link) starts it, the other window keeping the keyboard.
    ASSERT_EQ(callAction(QStringLiteral("StartRecording")).toStdString(), "('Recording started.',)");
    ASSERT_TRUE(waitForPackage(RecordingState::recording, 20000)) << "no take was prepared";
    ASSERT_TRUE(launcher.waitForWindow(QStringLiteral("Recording controls"), 180000))
        << "the take never recorded";
    ASSERT_FALSE(screen.find(kHub)) << "the Hub stays out of the take";
    input.keys({kControl, kAlt, kSuper, kD});
    ASSERT_TRUE(pollUntil([&] { return packages().empty(); }, 30000)) << "the discarded take stayed";
    expectOtherStillInFront("a discarded take");
}

} // namespace
} // namespace vistrel
