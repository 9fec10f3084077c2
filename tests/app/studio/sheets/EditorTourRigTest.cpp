// The first Studio of a fresh installation under a window manager: the application opens the
// sample over its welcome tour; the editor tour waits while the welcome tour shows, then opens
// above the Studio once the Studio is in front, and answers clicks through to its last card.
// Pictures of every card over the Studio are written for review.

#include "tests/app/studio/StudioFixture.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QString kStudio = QStringLiteral("Create a project in Parq");
const QString kWelcome = QStringLiteral("Welcome to Vistrel");
const QString kTour = QStringLiteral("Editor tour");

class EditorTourRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        package = home.filePath(QStringLiteral("Sample.vistrel"));
        copySampleProject(package);
    }
    void TearDown() override {
        if (app.state() == QProcess::NotRunning) return;
        app.terminate();
        if (!app.waitForFinished(10000)) app.kill();
    }

    // What a user sees of the Studio: its window and what lies over it.
    void save(const X11Windows& screen, const X11Windows::Window& studio, const QString& name) const {
        const QImage shot = screen.grabScreen().copy(studio.geometry.adjusted(-20, -40, 20, 20));
        EXPECT_TRUE(shot.save(studioScreenshotFolder() + QStringLiteral("/rig-tour-%1.png").arg(name)));
    }

    DesktopRig rig{DesktopRig::Options{.sound = false, .windowManager = true}};
    QTemporaryDir home;
    QString package;
    LaunchedApp launcher{rig, home.path(), {.uiTesting = false}};
    QProcess& app = launcher.process();
};

TEST_F(EditorTourRigTest, TheFirstTourWaitsForTheWelcomeThenOpensAboveTheStudioAndAnswersClicks) {
    // A first launch: no settings, and not a test run, so both tours are due.
    ASSERT_TRUE(launcher.start({package}));

    X11Windows screen(rig.display());
    const auto welcome = screen.waitFor(kWelcome, 30000);
    ASSERT_TRUE(welcome) << "the welcome tour never showed";
    const auto studio = screen.waitFor(kStudio, 30000);
    ASSERT_TRUE(studio) << "the Studio never showed";
    // The Studio came up in front, over the welcome tour; its own tour still waits.
    QThread::msleep(2500);
    EXPECT_FALSE(screen.find(kTour)) << "the editor tour was stacked on the welcome tour";
    ASSERT_TRUE(screen.find(kWelcome));

    screen.requestClose(*screen.find(kWelcome));
    ASSERT_TRUE(screen.waitFor(kWelcome, 10000, false)) << "the welcome tour did not close";
    // Back to the Studio, by its title bar, as a user would.
    SyntheticInput input(rig.display());
    input.moveTo(studio->geometry.topLeft() + QPoint(studio->geometry.width() / 2, -8));
    input.click();
    const auto tour = screen.waitFor(kTour, 15000);
    ASSERT_TRUE(tour) << "the editor tour never opened";
    QThread::msleep(600);
    const auto front = screen.find(kStudio);
    const auto shown = screen.find(kTour);
    ASSERT_TRUE(front && shown);
    EXPECT_GT(shown->stackingOrder, front->stackingOrder) << "the tour opened below the Studio";
    EXPECT_TRUE(front->geometry.contains(shown->geometry.center())) << "the tour stands over its Studio";

    // Next four times, then "Start editing": each click turns the card, the last one closes it.
    // The forward button ends the row, 28 points in from the tour's right and bottom edges.
    const QPoint forward = shown->geometry.bottomRight() - QPoint(28 + 24, 28 + 12);
    QImage before = screen.grabScreen().copy(shown->geometry);
    for (int card = 1; card <= 5; ++card) {
        save(screen, *front, QStringLiteral("step-%1").arg(card));
        input.moveTo(forward);
        input.click();
        if (card == 5) break;
        const QDeadlineTimer deadline(5000);
        QImage after;
        do {
            QThread::msleep(100);
            after = screen.grabScreen().copy(shown->geometry);
        } while (after == before && !deadline.hasExpired());
        EXPECT_NE(after, before) << "the click on card " << card << " did not reach the tour";
        before = after;
    }
    EXPECT_TRUE(screen.waitFor(kTour, 10000, false)) << "Start editing did not close the tour";
    EXPECT_TRUE(screen.find(kStudio));
}

} // namespace
} // namespace vistrel
