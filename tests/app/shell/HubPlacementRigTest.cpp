// The Hub under a window manager (openbox) on the rig's 1920 × 1080 screen: it opens inside the
// usable area with the welcome tour centred over it, and a maximised Hub stays maximised when it is
// minimised (as the HUD flow does) or hidden (as a capture does) and comes back. Pictures for
// review: shell-screenshots/hub-placed-openbox.png and hub-maximised-after-minimised.png in the
// build folder.

#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace vistrel {
namespace {

const QString kHub = QStringLiteral("Vistrel");

enum class Welcome { shown, skipped };

std::string text(const QRect& r) {
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class HubPlacementRigTest : public ::testing::Test {
protected:
    void launch(Welcome welcome) {
        ASSERT_TRUE(home.isValid());
        // Testing mode skips the first launch's welcome tour.
        launcher.emplace(rig, home.path(),
                         LaunchedApp::Options{.uiTesting = welcome == Welcome::skipped ? std::optional(true) : std::nullopt});
        ASSERT_TRUE(launcher->start());
    }

    void TearDown() override {
        if (launcher) launcher->quit();
    }

    // Polls the window named `name` until `holds` or the time runs out; the last one seen.
    std::optional<X11Windows::Window> waitUntil(const QString& name, const std::function<bool(const X11Windows::Window&)>& holds,
                                                int milliseconds) const {
        const QDeadlineTimer deadline(milliseconds);
        std::optional<X11Windows::Window> seen;
        for (;;) {
            for (const X11Windows::Window& window : screen.windows())
                if (window.name == name) seen = window;
            if ((seen && holds(*seen)) || deadline.hasExpired()) return seen;
            QThread::msleep(50);
        }
    }

    void savePicture(const QString& name) const {
        const QDir folder(vistrel::testpaths::build(u"/shell-screenshots"));
        QDir().mkpath(folder.path());
        EXPECT_TRUE(screen.grabScreen().save(folder.filePath(name)));
    }

    QString callAction(const QString& method) const { return launcher->callAction(method); }

    DesktopRig rig{DesktopRig::Options{.sound = false, .windowManager = true}};
    X11Windows screen{rig.display()};
    QTemporaryDir home;
    std::optional<LaunchedApp> launcher;
};

const auto framed = [](const X11Windows::Window& window) { return window.viewable && !window.frameExtents.isNull(); };

TEST_F(HubPlacementRigTest, TheHubOpensInsideTheScreenWithTheWelcomeCentredOverIt) {
    launch(Welcome::shown);
    const auto hub = waitUntil(kHub, framed, 20000);
    ASSERT_TRUE(hub && framed(*hub)) << "the Hub never showed in a frame";
    const auto welcome = waitUntil(QStringLiteral("Welcome to Vistrel"), framed, 10000);
    ASSERT_TRUE(welcome && framed(*welcome)) << "the welcome tour never showed";
    QThread::msleep(500); // any late move has been made
    const auto settledHub = waitUntil(kHub, framed, 1000);
    const auto settledWelcome = waitUntil(QStringLiteral("Welcome to Vistrel"), framed, 1000);
    ASSERT_TRUE(settledHub && settledWelcome);
    savePicture(QStringLiteral("hub-placed-openbox.png"));

    const QRect area(0, 0, DesktopRig::kWidth, DesktopRig::kHeight); // no panels on the rig
    EXPECT_EQ(settledHub->geometry.size(), QSize(1240, 860));
    EXPECT_TRUE(area.contains(settledHub->frame())) << text(settledHub->frame());
    EXPECT_TRUE(area.contains(settledWelcome->frame())) << text(settledWelcome->frame());
    const QPoint offset = settledWelcome->frame().center() - settledHub->frame().center();
    // Centred: within the difference between the decorations' heights.
    EXPECT_LE(std::abs(offset.x()), 2) << text(settledWelcome->frame()) << " over " << text(settledHub->frame());
    EXPECT_LE(std::abs(offset.y()), 16) << text(settledWelcome->frame()) << " over " << text(settledHub->frame());
}

TEST_F(HubPlacementRigTest, AMaximisedHubStaysMaximisedWhenMinimisedOrHiddenAndShownAgain) {
    launch(Welcome::skipped);
    const auto hub = waitUntil(kHub, framed, 20000);
    ASSERT_TRUE(hub && framed(*hub)) << "the Hub never showed in a frame";
    screen.maximize(hub->id);
    const auto maximized = [](const X11Windows::Window& window) { return window.viewable && window.maximized; };
    const auto maximizedHub = waitUntil(kHub, maximized, 5000);
    ASSERT_TRUE(maximizedHub && maximized(*maximizedHub)) << "the window manager did not maximise the Hub";

    // The HUD flow minimises the Hub and brings it back with OpenHub's road (showHub).
    screen.minimize(hub->id);
    ASSERT_TRUE(screen.waitFor(kHub, 5000, false)) << "the window manager did not minimise the Hub";
    // The desktop actions reach the session bus a little after the Hub shows.
    std::optional<X11Windows::Window> back;
    const QDeadlineTimer deadline(20000);
    while (!(back && back->viewable) && !deadline.hasExpired()) {
        callAction(QStringLiteral("OpenHub"));
        back = waitUntil(kHub, maximized, 1500);
    }
    ASSERT_TRUE(back && back->viewable) << "the Hub did not come back from minimised";
    EXPECT_TRUE(back->maximized) << "the Hub came back at its normal size, " << text(back->geometry);
    QThread::msleep(700); // painted again after coming back
    savePicture(QStringLiteral("hub-maximised-after-minimised.png"));

    // Capturing text moves the Hub out of the way (hides it); opening it again keeps its state.
    callAction(QStringLiteral("CaptureText"));
    EXPECT_TRUE(screen.waitFor(kHub, 5000, false)) << "capturing text left the Hub on screen";
    callAction(QStringLiteral("OpenHub"));
    const auto reopened = waitUntil(kHub, maximized, 5000);
    ASSERT_TRUE(reopened && reopened->viewable) << "OpenHub did not show the Hub";
    EXPECT_TRUE(reopened->maximized) << "the Hub came back at its normal size, " << text(reopened->geometry);
}

} // namespace
} // namespace vistrel
