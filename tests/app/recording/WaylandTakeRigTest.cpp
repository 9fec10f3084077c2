// A take on a Wayland desktop, the application started as a user starts it there (the rig's sway
// and weston, a stand-in ScreenCast portal): the compositor draws our windows into the screen stream, so the
// first frame counts only once the HUD, the countdown and the Hub have left the picture, and the
// take is not named after our windows' text. The stream here is the compositor's own picture,
// relayed as a portal would send it (a little late), over the rig's plain background.

#include "Render/media/MediaTime.h"
#include "Render/media/VideoDecoder.h"
#include "Render/media/VideoFrame.h"
#include "VistrelCore/project/ProjectStore.h"

#include "tests/support/PipeWireFrameSource.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScreenCastPortalStandIn.h"
#include "tests/support/WaylandApp.h"
#include "tests/support/WaylandPointer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace vistrel {
namespace {

const QRect kOutput(0, 0, WaylandRig::kWidth, WaylandRig::kHeight);
const QRgb kBackground = qRgb(0x2a, 0x5d, 0x8f);
// What the encoder's colour rounding may move a channel by.
constexpr int kEncodingTolerance = 12;

// Plays the compositor's picture into the frame source, one picture after another, until it ends:
// the screen-cast stream of this desktop, late by a grab or two as a portal's is, each picture
// stamped with when it was drawn as a portal's are.
class CompositorRelay {
public:
    CompositorRelay(const WaylandRig& rig, PipeWireFrameSource& source)
        : thread_([this, &rig, &source] { relay(rig, source); }) {}
    ~CompositorRelay() {
        stopping_ = true;
        thread_.join();
    }

private:
    void relay(const WaylandRig& rig, PipeWireFrameSource& source) {
        while (!stopping_) {
            // The compositor draws what it shows once asked, after this.
            const auto asked = std::chrono::steady_clock::now();
            const QImage shown = rig.screenshot();
            if (!shown.isNull()) source.show(shown, asked);
        }
    }

    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

// Where the pointer rests during the take: the compositor draws it into its picture.
const QPoint kPointerRest(WaylandRig::kWidth - 1, WaylandRig::kHeight - 1);
const QRect kPointerDrawn(kPointerRest - QPoint(32, 32), QSize(64, 64));

// The first pixel that is not the background, as "x,y #rrggbb", the pointer left aside; none when
// every one is.
std::optional<std::string> notBackground(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (kPointerDrawn.contains(x, y)) continue;
            const QRgb seen = picture.pixel(x, y);
            if (std::abs(qRed(seen) - qRed(kBackground)) > kEncodingTolerance ||
                std::abs(qGreen(seen) - qGreen(kBackground)) > kEncodingTolerance ||
                std::abs(qBlue(seen) - qBlue(kBackground)) > kEncodingTolerance)
                return QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(QColor(seen).name()).toStdString();
        }
    return std::nullopt;
}

// Where a user starts a take from: the HUD's record button (the HUD counts down itself, then
// collapses as the capture begins), the hot key with the HUD open, or the tray's panel, opened
// from the Hub's Window menu on a desktop without a tray (it shows the countdown, then goes).
// The Hub's buttons and menus from its top right and top left corners.
const QPoint kNewRecording(-84, 58);
// The HUD's record button, the reactor, from the HUD's centre.
const QPoint kReactorAboveCentre(0, 20);
const QPoint kWindowMenu(115, 10);
const QPoint kShowTrayPanel(162, 34);
const QPoint kPanelStartRecording(-170, 98);

QRect hub(const WaylandApp& desktop) {
    const std::optional<Placed> placed = desktop.window(titled(QStringLiteral("Vistrel")));
    return placed ? placed->rect : QRect();
}
QPoint fromTopRight(const QRect& window, QPoint offset) { return QPoint(window.x() + window.width(), window.y()) + offset; }

bool startFromTheHUD(WaylandApp& desktop, WaylandPointer& pointer) {
    pointer.click(fromTopRight(hub(desktop), kNewRecording));
    const std::optional<Placed> hud = desktop.waitForWindow(titled(QStringLiteral("Vistrel HUD")), 30000);
    if (!hud || !desktop.waitUntilDrawn(hud->rect.center(), 10000)) return false;
    // Its fade-in over.
    QThread::msleep(1000);
    desktop.keepScreenshot(QStringLiteral("take-hud-before"));
    pointer.click(hud->rect.center() - kReactorAboveCentre);
    return true;
}

bool startFromHotKeyWithTheHUDOpen(WaylandApp& desktop, WaylandPointer&) {
    if (!desktop.shortcut(QStringLiteral("show-hud"))) return false;
    const std::optional<Placed> hud = desktop.waitForWindow(titled(QStringLiteral("Vistrel HUD")), 30000);
    if (!hud || !desktop.waitUntilDrawn(hud->rect.center(), 10000)) return false;
    desktop.keepScreenshot(QStringLiteral("take-hotkey-before"));
    return desktop.shortcut(QStringLiteral("toggle-recording"));
}

bool startFromTheTrayPanel(WaylandApp& desktop, WaylandPointer& pointer) {
    const QRect window = hub(desktop);
    pointer.click(window.topLeft() + kWindowMenu);
    QThread::msleep(500);
    pointer.click(window.topLeft() + kShowTrayPanel);
    const QPoint start = fromTopRight(window, kPanelStartRecording);
    if (!desktop.waitUntilDrawn(start, 10000)) return false;
    desktop.keepScreenshot(QStringLiteral("take-tray-before"));
    // All of the panel on the output, wherever the Hub it pops up from is.
    if (const std::optional<std::vector<QRect>> popups = desktop.popups()) {
        EXPECT_EQ(popups->size(), 1u);
        for (const QRect& popup : *popups)
            EXPECT_TRUE(kOutput.contains(popup)) << "the panel is cut off the output: " << popup.x() << "," << popup.y() << " "
                                                 << popup.width() << "×" << popup.height();
    }
    pointer.click(start);
    return true;
}

class WaylandTakeRigTest : public testing::TestWithParam<WaylandRig::Compositor> {};

TEST_P(WaylandTakeRigTest, ATakesFirstFrameShowsNoneOfOurWindowsAndItsTitleNoneOfOurText) {
    const struct {
        const char* name;
        bool (*start)(WaylandApp&, WaylandPointer&);
        // Counted down in a window of its own, else in the HUD's console.
        bool countdownWindow;
    } roads[] = {{"hud", &startFromTheHUD, false},
                 {"hotkey", &startFromHotKeyWithTheHUDOpen, true},
                 {"tray", &startFromTheTrayPanel, true}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        const QString name = QString::fromLatin1(road.name);
        WaylandApp desktop(WaylandRig::Options{.compositor = GetParam(), .desktopPortal = false, .soundServer = true});
        PipeWireFrameSource source(kOutput.size(), 30);
        source.show(desktop.rig.screenshot());
        const ScreenCastPortalStandIn portal(source.nodeID(), desktop.rig.runtimeDir() + QStringLiteral("/pipewire-0"));
        const CompositorRelay relay(desktop.rig, source);
        WaylandPointer pointer(desktop.rig);
        ASSERT_TRUE(desktop.launch()) << "the Hub";
        ASSERT_TRUE(desktop.skipTour(pointer)) << "the tour was not skipped";

        ASSERT_TRUE(road.start(desktop, pointer)) << "the take was not started";
        pointer.moveTo(kPointerRest);
        if (road.countdownWindow) {
            const auto counting = [](const QString& title) { return title.startsWith(u"Recording starts in"); };
            const std::optional<Placed> countdown = desktop.waitForWindow(counting, 30000);
            ASSERT_TRUE(countdown) << "no countdown";
            EXPECT_TRUE(desktop.waitUntilDrawn(countdown->rect.center(), 3000)) << "the countdown is not drawn";
            desktop.keepScreenshot(QStringLiteral("take-%1-countdown").arg(name));
            ASSERT_TRUE(desktop.waitUntilGone(counting, 30000)) << "the countdown stays";
        } else {
            QThread::msleep(1000);
            desktop.keepScreenshot(QStringLiteral("take-%1-countdown").arg(name));
            ASSERT_TRUE(desktop.waitUntilGone(titled(QStringLiteral("Vistrel HUD")), 30000)) << "the HUD stays";
        }
        QThread::msleep(3000);
        desktop.keepScreenshot(QStringLiteral("take-%1-recording").arg(name));
        ASSERT_TRUE(desktop.shortcut(QStringLiteral("toggle-recording")));

        std::vector<ProjectPackage> takes;
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            takes = ProjectStore::listProjectsOrEmpty(desktop.projects());
            if (takes.size() == 1 && takes.front().load().state == RecordingState::ready) break;
            QThread::msleep(200);
        }
        ASSERT_EQ(takes.size(), 1u);
        const Project project = takes.front().load();
        ASSERT_EQ(project.state, RecordingState::ready);

        VideoDecoder decoder(takes.front().fileURL(QStringLiteral("screen.mov")));
        const std::shared_ptr<const VideoFrame> first = decoder.frameAt(*MediaTime::fromSeconds(0));
        ASSERT_TRUE(first);
        const QImage picture = first->image().convertToFormat(QImage::Format_RGB32);
        picture.save(desktop.screenshotPath(QStringLiteral("take-%1-first-frame").arg(name)));
        ASSERT_EQ(picture.size(), kOutput.size());
        const std::optional<std::string> ours = notBackground(picture);
        EXPECT_FALSE(ours) << "the first frame shows more than the desktop, at " << *ours;

        for (const QString& title : {project.name, project.meta.title})
            for (const char* word : {"Vistrel", "HUD", "Hub", "Recording starts", "Start Recording"})
                EXPECT_FALSE(title.contains(QLatin1String(word), Qt::CaseInsensitive)) << title.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Compositors, WaylandTakeRigTest,
                         testing::Values(WaylandRig::Compositor::sway, WaylandRig::Compositor::weston),
                         [](const auto& info) { return std::string(WaylandRig::name(info.param)); });

} // namespace
} // namespace vistrel
