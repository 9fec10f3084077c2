// Look-ups read the accessibility bus on their own threads while the application's main loop
// runs: what the bus brings meanwhile (an application gone, its cache) is handled by them, never
// beside them. GTK forms, each read over a bus of its own, come and go here while a look-up reads
// them without pause and the main loop turns as the app's does.

#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/X11Windows.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace vistrel {
namespace {

void turnMainLoop(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(AtspiSessionRigTest, ApplicationsLeavingTheBusWhileTheMainLoopTurnsNeverUpsetALookUp) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
    ASSERT_TRUE(rig.switchAccessibilityOn());
    AtspiElementLocator locator;
    ASSERT_TRUE(pollUntil([&] { return locator.isAvailable(); }, 5000));

    std::atomic<bool> done = false;
    // Where the form lies, or -1 while there is none.
    std::atomic<int> x = -1, y = -1;
    std::atomic<int> named = 0;
    std::thread reader([&] {
        while (!done) {
            const QPointF at(x, y);
            if (at.x() < 0 || at.y() < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            if (const std::optional<ElementLocator::Element> element = locator.elementAt(at); element && element->label)
                ++named;
        }
    });
    const X11Windows windows(rig.display());
    constexpr int kRounds = 12;
    for (int round = 0; round < kRounds; ++round) {
        QProcess form;
        form.setProcessEnvironment(rig.environment());
        const QString title = QStringLiteral("Form %1").arg(round);
        form.start(QStringLiteral("yad"), {QStringLiteral("--form"), QStringLiteral("--title=") + title,
                                           QStringLiteral("--field=Server address"), QStringLiteral("--field=Port"),
                                           QStringLiteral("--button=Connect:0")});
        ASSERT_TRUE(form.waitForStarted(10000));
        const std::optional<X11Windows::Window> window = windows.waitFor(title, 30000);
        ASSERT_TRUE(window) << "the form never showed";
        y = window->geometry.center().y();
        x = window->geometry.center().x();
        // Read while it lives, then while it leaves the bus.
        turnMainLoop(700);
        form.kill();
        form.waitForFinished(5000);
        turnMainLoop(300);
        x = -1;
        turnMainLoop(100);
    }
    done = true;
    reader.join();
    EXPECT_GT(named.load(), 0) << "no form was ever read";
}

} // namespace
} // namespace vistrel
