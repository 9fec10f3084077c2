// The application itself on a private desktop: its show-HUD hot key brings up the console on the
// X server (a picture of it is written for review), the console takes the keyboard, and Escape
// puts it away again. A window locked from the console is recorded while the console shrinks
// into the pill over it, and no frame of the take shows either of them.

#include "Render/media/MediaTime.h"
#include "Render/media/VideoDecoder.h"
#include "Render/media/VideoFrame.h"

#include "tests/app/recording/hud/SummonHUD.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <algorithm>
#include <functional>
#include <cmath>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kP = 0x70, kR = 0x72, kEscape = 0xff1b,
                        kOne = 0x31, kTwo = 0x32, kReturn = 0xff0d;

// The pattern cells of `picture` (a full-screen pattern window's) inside `within` that differ
// from the pattern, sampled every half cell.
int cellsOffPattern(const QImage& picture, std::optional<QRect> within = std::nullopt) {
    int off = 0;
    for (int y = PatternWindow::kCellHeight / 2; y < picture.height(); y += PatternWindow::kCellHeight / 2)
        for (int x = PatternWindow::kCellWidth / 2; x < picture.width(); x += PatternWindow::kCellWidth / 2) {
            const QPoint local = PatternWindow::cellCentre({x, y});
            if (within && !within->contains(local)) continue;
            const QColor expected(PatternWindow::colourAt(local));
            const QColor seen = picture.pixelColor(local);
            if (std::max({std::abs(seen.red() - expected.red()), std::abs(seen.green() - expected.green()),
                          std::abs(seen.blue() - expected.blue())}) > 16)
                ++off;
        }
    return off;
}

using HUDAppRigTest = RigAppFixture;

TEST_F(HUDAppRigTest, TheHotKeyShowsTheConsoleAndEscapePutsItAway) {
    launch();
    const X11Windows screen(rig.display());
    SyntheticInput input(rig.display());
    const std::optional<X11Windows::Window> hud = hudtest::summonHUD(rig);
    ASSERT_TRUE(hud) << "the show-HUD hot key never brought the console up";
    EXPECT_EQ(hud->geometry.size(), QSize(680, 404));
    const QString folder = vistrel::testpaths::build(u"/screenshots/hud");
    QDir().mkpath(folder);
    screen.grabScreen().copy(hud->geometry.adjusted(-20, -20, 20, 20)).save(folder + QStringLiteral("/hud-on-x11.png"));

    input.keys({kEscape});
    EXPECT_TRUE(screen.waitFor(QStringLiteral("Vistrel HUD"), 5000, false)) << "Escape left the console up";
}

TEST_F(HUDAppRigTest, ADisplayTakeStartedFromTheConsoleOpensOnTheDesktopBehindIt) {
    // The desktop is a pattern from edge to edge, so any box where the console stood shows.
    PatternWindow helper(rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight),
                                         .title = QStringLiteral("Pattern")});
    launch();
    const X11Windows screen(rig.display());
    SyntheticInput input(rig.display());
    const std::optional<X11Windows::Window> hud = hudtest::summonHUD(rig);
    ASSERT_TRUE(hud) << "the show-HUD hot key never brought the console up";
    input.keys({kOne});
    QThread::msleep(300);
    input.keys({kReturn});
    ASSERT_TRUE(waitForPackage(RecordingState::recording, 20000)) << "the take never started";
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Recording controls"), 10000)) << "no pill";
    QThread::msleep(1500);
    input.keys({kControl, kAlt, kSuper, kR});
    const std::optional<ProjectPackage> take = waitForPackage(RecordingState::ready, 90000);
    ASSERT_TRUE(take) << "the take never became ready";
    const Project project = take->load();
    ASSERT_EQ(project.capture.pixelWidth, DesktopRig::kWidth);

    VideoDecoder decoder(take->fileURL(QStringLiteral("screen.mov")));
    const std::shared_ptr<const VideoFrame> first = decoder.frameAt(*MediaTime::fromSeconds(0));
    ASSERT_TRUE(first);
    const QImage picture = first->image();
    const QString folder = vistrel::testpaths::build(u"/screenshots/hud");
    QDir().mkpath(folder);
    picture.save(folder + QStringLiteral("/hud-take-first-frame.png"));
    EXPECT_EQ(cellsOffPattern(picture, hud->geometry), 0) << "the first frame shows a box where the console stood";
    EXPECT_EQ(cellsOffPattern(picture), 0) << "the first frame is not the desktop behind the console";
    // Nor does any frame of the take's first second.
    for (double t = 1.0 / 30; t < std::min(1.0, project.sourceDuration - 0.05); t += 1.0 / 30) {
        const std::shared_ptr<const VideoFrame> frame = decoder.frameAt(*MediaTime::fromSeconds(t));
        ASSERT_TRUE(frame) << t;
        ASSERT_EQ(cellsOffPattern(frame->image()), 0) << "the frame at " << t << " s is not the desktop";
    }
}

TEST_F(HUDAppRigTest, ALockedWindowIsRecordedWithoutTheConsoleOrThePillInAnyFrame) {
    // The window to record fills the screen, so the console and the pill sit over it.
    PatternWindow helper(rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight),
                                         .title = QStringLiteral("Pattern")});
    launch();
    const X11Windows screen(rig.display());
    SyntheticInput input(rig.display());
    ASSERT_TRUE(hudtest::summonHUD(rig)) << "the show-HUD hot key never brought the console up";

    // 2 chooses a window: the lock comes up, a click on the pattern locks it, the console returns.
    input.keys({kTwo});
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Target lock"), 15000)) << "no target lock";
    input.moveTo({300, 900});
    QThread::msleep(400);
    input.click();
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel HUD"), 5000)) << "the console did not come back";
    QThread::msleep(300);
    input.keys({kReturn});
    ASSERT_TRUE(waitForPackage(RecordingState::recording, 20000)) << "the take never started";
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Recording controls"), 10000)) << "no pill";
    EXPECT_TRUE(screen.waitFor(QStringLiteral("Vistrel HUD"), 5000, false)) << "the console stayed up";
    QThread::msleep(2500);
    input.keys({kControl, kAlt, kSuper, kP}); // pause
    QThread::msleep(800);
    input.keys({kControl, kAlt, kSuper, kP}); // resume
    QThread::msleep(1500);
    input.keys({kControl, kAlt, kSuper, kR});
    const std::optional<ProjectPackage> take = waitForPackage(RecordingState::ready, 90000);
    ASSERT_TRUE(take) << "the take never became ready";
    const Project project = take->load();
    EXPECT_EQ(project.capture.pixelWidth, DesktopRig::kWidth);
    EXPECT_TRUE(project.capture.targetDescription.contains(QStringLiteral("Pattern")))
        << project.capture.targetDescription.toStdString();

    VideoDecoder decoder(take->fileURL(QStringLiteral("screen.mov")));
    int frames = 0;
    for (double t = 0; t < project.sourceDuration - 0.05; t += 1.0 / 30, ++frames) {
        const std::shared_ptr<const VideoFrame> frame = decoder.frameAt(*MediaTime::fromSeconds(t));
        ASSERT_TRUE(frame) << t;
        const QImage picture = frame->image();
        for (int y = PatternWindow::kCellHeight / 2; y < picture.height(); y += PatternWindow::kCellHeight / 2)
            for (int x = PatternWindow::kCellWidth / 2; x < picture.width(); x += PatternWindow::kCellWidth / 2) {
                const QPoint local = PatternWindow::cellCentre({x, y});
                const QColor expected(PatternWindow::colourAt(local));
                const QColor seen = picture.pixelColor(local);
                const int off = std::max({std::abs(seen.red() - expected.red()),
                                          std::abs(seen.green() - expected.green()),
                                          std::abs(seen.blue() - expected.blue())});
                ASSERT_LE(off, 16) << "frame at " << t << " s shows something over the window at " << local.x()
                                   << "," << local.y();
            }
    }
    EXPECT_GT(frames, 90);
}

// Photo mode under a window manager, with the console read as a screen reader reads it.
class HUDPhotoRigTest : public RigAppFixture {
protected:
    HUDPhotoRigTest() : RigAppFixture(DesktopRig::Options{.sound = false, .accessibility = true, .windowManager = true}) {}

    // The console's status line; empty while it cannot be read.
    QString status() const {
        for (const AtspiReader::Element& element : AtspiReader(app.processId()).elements())
            if (element.name.startsWith(QStringLiteral("PHOTO")) || element.name == QStringLiteral("SYS NOMINAL") ||
                element.name == QStringLiteral("AWAITING TARGET"))
                return element.name;
        return {};
    }

    QString waitForStatus(const QString& wanted, int milliseconds) const {
        return waitForStatus([&wanted](const QString& now) { return now == wanted; }, milliseconds);
    }
    QString waitForStatus(const std::function<bool(const QString&)>& wanted, int milliseconds) const {
        const QDeadlineTimer deadline(milliseconds);
        QString now;
        do {
            now = status();
            if (wanted(now)) break;
            QThread::msleep(200);
        } while (!deadline.hasExpired());
        return now;
    }

    // Presses the Hub's button of that name as a screen reader does, asking again while the Hub
    // is still being built.
    bool pressInHub(const QString& name) const {
        const AtspiReader::Match hub = [](const AtspiReader::Element& e) { return e.name == QStringLiteral("Vistrel"); };
        const QDeadlineTimer deadline(20000);
        do {
            if (AtspiReader(app.processId(), hub)
                    .perform([&name](const AtspiReader::Element& e) { return e.role == u"push button" && e.name == name; },
                             QStringLiteral("Press")))
                return true;
            QThread::msleep(200);
        } while (!deadline.hasExpired());
        return false;
    }
    // Whether the Hub's capture strip reads as in photo mode, waiting up to the time for it to.
    bool hubShowsPhoto(bool photo, int milliseconds) const {
        const AtspiReader::Match hub = [](const AtspiReader::Element& e) { return e.name == QStringLiteral("Vistrel"); };
        const QString subtitle = photo ? QStringLiteral("Choose what to capture, then take the shot")
                                       : QStringLiteral("Used by the next recording");
        const QDeadlineTimer deadline(milliseconds);
        do {
            for (const AtspiReader::Element& element : AtspiReader(app.processId(), hub).elements())
                if (element.name == subtitle && element.states.contains(QStringLiteral("showing"))) return true;
            QThread::msleep(200);
        } while (!deadline.hasExpired());
        return false;
    }
    static bool isPhoto(const QString& status) { return status.startsWith(QStringLiteral("PHOTO · ")); }
    static bool isVideo(const QString& status) {
        return status == QStringLiteral("SYS NOMINAL") || status == QStringLiteral("AWAITING TARGET");
    }
};

TEST_F(HUDPhotoRigTest, EveryTargetKeyKeepsPhotoModeAndItsWording) {
    ASSERT_TRUE(rig.switchAccessibilityOn());
    launch();
    const X11Windows screen(rig.display());
    SyntheticInput input(rig.display());
    ASSERT_TRUE(hudtest::summonHUD(rig)) << "the show-HUD hot key never brought the console up";
    input.keys({kP});
    ASSERT_TRUE(isPhoto(waitForStatus(QStringLiteral("PHOTO · AREA"), 10000)));
    const std::vector<std::pair<std::uint32_t, QString>> keys = {
        {kTwo, QStringLiteral("PHOTO · WINDOW")},
        {0x33, QStringLiteral("PHOTO · AREA")},
        {kOne, QStringLiteral("PHOTO · DISPLAY")},
        {kTwo, QStringLiteral("PHOTO · WINDOW")},
    };
    for (const auto& [key, wanted] : keys) {
        input.keys({key});
        EXPECT_EQ(waitForStatus(wanted, 10000), wanted);
        EXPECT_FALSE(screen.find(QStringLiteral("Click a window to record it"))) << wanted.toStdString();
        EXPECT_TRUE(screen.find(QStringLiteral("Vistrel HUD"))) << "the key put the console away: " << wanted.toStdString();
    }
}

// Photo mode is one choice of the Hub and the console: the console opens in the mode the Hub's
// switch shows, and the Hub's switch follows the console's P.
TEST_F(HUDPhotoRigTest, TheConsoleOpensInTheModeTheHubShowsAndTheHubFollowsTheConsole) {
    ASSERT_TRUE(rig.switchAccessibilityOn());
    launch();
    SyntheticInput input(rig.display());
    const X11Windows screen(rig.display());
    ASSERT_TRUE(hubShowsPhoto(false, 20000)) << "the Hub starts in video mode";

    ASSERT_TRUE(pressInHub(QStringLiteral("Photo")));
    ASSERT_TRUE(hubShowsPhoto(true, 10000));
    ASSERT_TRUE(hudtest::summonHUD(rig)) << "the show-HUD hot key never brought the console up";
    const QString opened = waitForStatus(isPhoto, 10000);
    EXPECT_TRUE(isPhoto(opened)) << "the Hub is set to Photo; the console reads " << opened.toStdString();
    input.keys({kEscape});
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel HUD"), 10000, false)) << "Escape left the console up";

    ASSERT_TRUE(pressInHub(QStringLiteral("Video")));
    ASSERT_TRUE(hubShowsPhoto(false, 10000));
    ASSERT_TRUE(hudtest::summonHUD(rig));
    const QString reopened = waitForStatus(isVideo, 10000);
    EXPECT_TRUE(isVideo(reopened)) << "the Hub is set to Video; the console reads " << reopened.toStdString();

    // P in the console switches the Hub too.
    input.keys({kP});
    EXPECT_TRUE(isPhoto(waitForStatus(isPhoto, 10000)));
    input.keys({kEscape});
    EXPECT_TRUE(hubShowsPhoto(true, 10000)) << "the Hub still shows Video after P in the console";
}

} // namespace
} // namespace vistrel
