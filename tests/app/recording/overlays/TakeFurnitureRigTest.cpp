// The take's furniture on a private desktop, driven like a user: the application starts a take,
// the countdown badge counts 3-2-1 in the middle of the screen, the control bar (the recording pill)
// appears at the top and is left out of the recorded frames, and a click on its Stop button ends
// the take as a ready package. And area selection by real drags: a drag larger than 40 points answers, a smaller one
// is refused and the layer stays, a drag past the screen's edge ends at the edge, Escape cancels.

#include "Render/media/MediaTime.h"
#include "Render/media/VideoDecoder.h"
#include "Render/media/VideoFrame.h"
#include "Vistrel/platform/linux/x11/XcbDesktopCompositing.h"
#include "Vistrel/recording/overlays/AreaSelector.h"
#include "VistrelCore/project/ProjectStore.h"

#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// What the desktop showed, for review under the build folder.
void saveForReview(const QImage& picture, const char* name) {
    const QString folder = vistrel::testpaths::build(u"/overlay-screenshots");
    QDir().mkpath(folder);
    picture.save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
}

using TakeFurnitureRigTest = RigAppFixture;

TEST_F(TakeFurnitureRigTest, ATakeCountsDownShowsTheBarOutsideTheRecordingAndStopsFromIt) {
    launch();
    PatternWindow pattern(rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight)});
    EXPECT_EQ(callAction(QStringLiteral("StartRecording")), QStringLiteral("('Recording started.',)"));

    // The badges, as the desktop shows them.
    const X11Windows screen(rig.display());
    QStringList badges;
    std::optional<X11Windows::Window> bar;
    const QDeadlineTimer deadline(30000);
    while (!bar && !deadline.hasExpired()) {
        for (const X11Windows::Window& window : screen.windows()) {
            if (!window.viewable) continue;
            if (window.name.startsWith(QStringLiteral("Recording starts in "))) {
                if (badges.isEmpty())
                    saveForReview(screen.grabScreen().copy(740, 320, 440, 440), "rig-countdown");
                if (badges.isEmpty() || badges.back() != window.name) badges << window.name;
                EXPECT_EQ(window.geometry, QRect(850, 430, 220, 220));
            }
            if (window.name == u"Recording controls") bar = window;
        }
        QThread::msleep(40);
    }
    EXPECT_EQ(badges,
              (QStringList{QStringLiteral("Recording starts in 3"), QStringLiteral("Recording starts in 2"),
                           QStringLiteral("Recording starts in 1")}));
    ASSERT_TRUE(bar) << "the control bar never showed";
    // The take runs in the recording pill, the default style.
    EXPECT_EQ(bar->geometry, QRect(740, 12, 440, 56));
    ASSERT_TRUE(waitForPackage(RecordingState::recording, 10000));
    QThread::msleep(2500);

    // The bar is on the screen, but not in the recording.
    const QImage shown = screen.grabScreen();
    saveForReview(shown.copy(bar->geometry.adjusted(-40, -12, 40, 30)), "rig-control-bar");
    const QPoint onBar(bar->geometry.left() + 60, bar->geometry.center().y());
    EXPECT_NE(shown.pixel(onBar), PatternWindow::colourAt(onBar));

    // Stop sits at the right end of the bar.
    SyntheticInput input(rig.display());
    input.moveTo(QPoint(bar->geometry.right() - 14 - 30, bar->geometry.center().y()));
    input.click();
    const std::optional<ProjectPackage> take = waitForPackage(RecordingState::ready, 90000);
    ASSERT_TRUE(take) << "the take never became ready";
    EXPECT_TRUE(recordingLogLines(*take).contains(QStringLiteral("stopped via: appWindow")));
    EXPECT_TRUE(X11Windows(rig.display()).waitFor(QStringLiteral("Recording controls"), 10000, false))
        << "the bar stayed after the take was saved";

    VideoDecoder decoder(take->fileURL(QStringLiteral("screen.mov")));
    const std::shared_ptr<const VideoFrame> frame = decoder.frameAt(*MediaTime::fromSeconds(1.5));
    ASSERT_TRUE(frame);
    const QImage picture = frame->image();
    for (const QPoint point :
         {onBar, bar->geometry.center(), QPoint(bar->geometry.right() - 30, bar->geometry.center().y())}) {
        const QPoint sample = PatternWindow::cellCentre(point);
        const QColor expected(PatternWindow::colourAt(sample));
        const QColor seen = picture.pixelColor(sample);
        EXPECT_NEAR(seen.red(), expected.red(), 12) << point.x() << "," << point.y();
        EXPECT_NEAR(seen.green(), expected.green(), 12) << point.x() << "," << point.y();
        EXPECT_NEAR(seen.blue(), expected.blue(), 12) << point.x() << "," << point.y();
    }
}

// ---- Area selection ------------------------------------------------------------------------------

const char* const kAreaAnswerVariable = "VISTREL_AREA_ANSWER_FILE";

// Runs in a child process on the rig's display (see below): opens the selection and writes the
// answer ("cancelled" or "display x y width height") to the file named by the variable.
TEST(AreaSelectionRigChild, AnswersOneSelection) {
    const QString answerFile = qEnvironmentVariable(kAreaAnswerVariable);
    if (answerFile.isEmpty()) GTEST_SKIP() << "runs only as the area selection rig's child";
    std::vector<ScreenDisplay> displays;
    QStringList names;
    for (QScreen* screen : QGuiApplication::screens()) {
        displays.push_back({std::uint32_t(names.size()), screen->name(), screen->geometry(),
                            screen == QGuiApplication::primaryScreen()});
        names << screen->name();
    }
    const DisplayScreens screens([displays] { return displays; });
    const XcbDesktopCompositing compositing;
    QEventLoop loop;
    QString answerText;
    AreaSelector::select(screens, compositing, [&](std::optional<AreaSelector::Answer> answer) {
        answerText = answer ? QStringLiteral("%1 %2 %3 %4 %5")
                                  .arg(names.value(int(answer->displayID)))
                                  .arg(answer->rect.x())
                                  .arg(answer->rect.y())
                                  .arg(answer->rect.width())
                                  .arg(answer->rect.height())
                            : QStringLiteral("cancelled");
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    QFile file(answerFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(answerText.toUtf8());
}

class AreaSelectionRigTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    void TearDown() override {
        if (child.state() == QProcess::NotRunning) return;
        child.kill();
        child.waitForFinished(10000);
    }

    // Starts the child and waits until its layer is on screen.
    void open() {
        QProcessEnvironment env = rig.environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QString::fromLatin1(kAreaAnswerVariable), answerPath());
        QFile::remove(answerPath());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=AreaSelectionRigChild.*"});
        ASSERT_TRUE(child.waitForStarted(5000));
        const std::optional<X11Windows::Window> layer =
            X11Windows(rig.display()).waitFor(QStringLiteral("Select an area to record"), 20000);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->geometry, QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight));
        // The layer takes its still picture of the desktop and grabs the keyboard as it opens.
        QThread::msleep(500);
    }

    void drag(QPoint from, QPoint to) {
        input.moveTo(from);
        input.press();
        for (int step = 1; step <= 8; ++step)
            input.moveTo(from + (to - from) * step / 8);
        input.release();
    }

    QString answer() {
        if (!child.waitForFinished(30000)) return QStringLiteral("no answer");
        QFile file(answerPath());
        if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("no file");
        return QString::fromUtf8(file.readAll());
    }

    QString answerPath() const { return folder.filePath(QStringLiteral("answer.txt")); }

    DesktopRig rig{DesktopRig::Options{.sound = false}};
    SyntheticInput input{rig.display()};
    QTemporaryDir folder;
    QProcess child;
};

TEST_F(AreaSelectionRigTest, ADragAnswersAndASmallOneIsRefused) {
    open();
    drag({1200, 300}, {1230, 600}); // 30 wide: refused, the layer stays
    QThread::msleep(300);
    EXPECT_TRUE(X11Windows(rig.display()).find(QStringLiteral("Select an area to record")));
    EXPECT_EQ(child.state(), QProcess::Running);
    drag({1700, 800}, {1100, 300}); // from the bottom right
    EXPECT_EQ(answer(), QStringLiteral("screen 1100 300 600 500"));
    EXPECT_FALSE(X11Windows(rig.display()).find(QStringLiteral("Select an area to record")));
}

TEST_F(AreaSelectionRigTest, ADragPastTheScreensEdgeEndsAtTheEdge) {
    open();
    // The server holds the pointer at the last pixel, so the rectangle ends there.
    drag({1700, 900}, {2400, 1500});
    EXPECT_EQ(answer(), QStringLiteral("screen 1700 900 219 179"));
}

TEST_F(AreaSelectionRigTest, EscapeCancels) {
    open();
    input.keys({0xff1b});
    EXPECT_EQ(answer(), QStringLiteral("cancelled"));
}

} // namespace
} // namespace vistrel
