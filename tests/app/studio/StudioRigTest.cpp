// The Studio on a private desktop: the application opened on a package shows the editor window,
// and the title, undo and redo, the export shortcut and the Captions lane work through real keys
// and clicks; what they change reaches the project file by autosave. A picture of the desktop is
// written for review.

#include "StudioFixture.h"

#include "VistrelCore/project/ProjectPackage.h"
#include "tests/support/AtspiReader.h"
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

constexpr std::uint32_t kControl = 0xffe3, kShift = 0xffe1, kReturn = 0xff0d, kEscape = 0xff1b,
                        kBackSpace = 0xff08, kE = 0x65, kZ = 0x7a;

bool waitFor(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    return true;
}

class StudioRigTest : public ::testing::Test {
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

    // The autosaved project; none while it is mid-write.
    std::optional<Project> saved() const {
        try {
            return ProjectPackage(package).load();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    QString savedName() const {
        const std::optional<Project> project = saved();
        return project ? project->name : QString();
    }

    // The first element of the app a screen reader finds so, once it is on the screen.
    std::optional<AtspiReader::Element> waitForElement(const AtspiReader::Match& match, int milliseconds) const {
        std::optional<AtspiReader::Element> found;
        waitFor(
            [&] {
                for (const AtspiReader::Element& e : AtspiReader(app.processId()).elements())
                    if (match(e) && !e.rect.isEmpty()) {
                        found = e;
                        return true;
                    }
                return false;
            },
            milliseconds);
        return found;
    }

    void typeText(SyntheticInput& input, const QString& text) {
        for (QChar c : text)
            input.keys({c.unicode()});
    }

    DesktopRig rig{DesktopRig::Options{.sound = true, .accessibility = true}};
    QTemporaryDir home;
    QString package;
    LaunchedApp launcher{rig, home.path()};
    QProcess& app = launcher.process();
};

TEST_F(StudioRigTest, OpeningAPackageShowsTheStudioWhereTheTitleRenamesUndoesAndExports) {
    ASSERT_TRUE(launcher.start({package}));

    const QString original = savedName();
    X11Windows screen(rig.display());
    // The window is titled after the video's title, which the sample has.
    const auto studio = screen.waitFor(QStringLiteral("Create a project in Parq"), 30000);
    ASSERT_TRUE(studio) << "the Studio never showed";
    EXPECT_EQ(studio->geometry.size(), QSize(1440, 900));
    EXPECT_EQ(studio->minimumSize, QSize(1240, 820));
    QThread::msleep(800);

    SyntheticInput input(rig.display());
    // The title sits after the Hub button (12 + 36 + 8 points in), on the upper line of the top bar,
    // which lies under the window's menu bar.
    const QPoint title = studio->geometry.topLeft() + QPoint(80, 22 + 19);
    auto rename = [&](const QString& text, std::uint32_t finish) {
        input.moveTo(title);
        input.click();
        QThread::msleep(400);
        for (int i = 0; i < 40; ++i)
            input.keys({kBackSpace});
        typeText(input, text);
        input.keys({finish});
    };

    rename(QStringLiteral("dropped"), kEscape);
    rename(QStringLiteral("renamed"), kReturn);
    screen.grabScreen().save(studioScreenshotFolder() + QStringLiteral("/rig-studio.png"));
    ASSERT_TRUE(waitFor([&] { return savedName() == "renamed"; }, 10000)) << "the rename was not autosaved";

    input.keys({kControl, kZ});
    ASSERT_TRUE(waitFor([&] { return savedName() == original; }, 10000)) << "undo was not autosaved";
    input.keys({kControl, kShift, kZ});
    ASSERT_TRUE(waitFor([&] { return savedName() == "renamed"; }, 10000)) << "redo was not autosaved";

    input.keys({kControl, kE});
    EXPECT_TRUE(screen.waitFor(QStringLiteral("Export"), 10000)) << "Ctrl+E opened no export sheet";

    app.terminate();
    ASSERT_TRUE(app.waitForFinished(15000));
    EXPECT_EQ(app.exitCode(), 0);
}

// A take whose captions are off says so on its Captions lane, "click to turn them on": a click on
// the lane turns them on in the saved project and opens the Captions tool.
TEST_F(StudioRigTest, ClickingTheCaptionsLaneOfATakeWithCaptionsOffTurnsThemOn) {
    {
        Project project = ProjectPackage(package).load();
        ASSERT_TRUE(project.transcript) << "the sample has a transcript for its captions";
        project.captions.burnIn = false;
        ProjectPackage(package).save(project);
    }
    ASSERT_TRUE(rig.switchAccessibilityOn());
    ASSERT_TRUE(launcher.start({package}));
    X11Windows screen(rig.display());
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Create a project in Parq"), 30000)) << "the Studio never showed";

    const std::optional<AtspiReader::Element> lane = waitForElement(
        [](const AtspiReader::Element& e) { return e.name == QStringLiteral("Captions track"); }, 30000);
    ASSERT_TRUE(lane) << "the timeline shows no Captions lane";
    // The lane's words sit at its start.
    SyntheticInput input(rig.display());
    input.moveTo(QPoint(lane->rect.left() + 40, lane->rect.center().y()));
    QThread::msleep(250);
    input.click();
    EXPECT_TRUE(waitFor(
        [&] {
            const std::optional<Project> project = saved();
            return project && project->captions.burnIn;
        },
        10000))
        << "the click left the captions off";
    EXPECT_TRUE(waitForElement(
        [](const AtspiReader::Element& e) {
            return e.role == QStringLiteral("push button") && e.name == QStringLiteral("Translate to");
        },
        10000))
        << "the click opened no Captions tool";
    screen.grabScreen().save(studioScreenshotFolder() + QStringLiteral("/rig-studio-captions-on.png"));
}

} // namespace
} // namespace vistrel
