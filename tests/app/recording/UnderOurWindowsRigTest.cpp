// A take recorded in the launched app as a user records one (the hot key, openbox managing a
// window that fills the screen and changes colour every 120 ms), with the recording pill and then
// the Classic bar over it, without a compositing manager and under one: every frame of the saved
// take shows the window's colour of that moment where our bar stands, and nothing of the bar.

#include "Render/media/MediaTime.h"
#include "Render/media/VideoDecoder.h"
#include "Render/media/VideoFrame.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/project/ProjectPackage.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace vistrel {
namespace {

constexpr QRgb kColours[] = {0xffe53935, 0xff43a047, 0xff1e88e5, 0xfffdd835,
                             0xff00acc1, 0xfffb8c00, 0xff8e24aa, 0xffffffff};
constexpr int kColourCount = int(std::size(kColours));
constexpr int kStepMilliseconds = 120;
constexpr int kFrameRate = 30;
// How far the window's colour beneath our bar may be from the colour beside it, in frames: a
// little behind, or ahead by what a compositing manager may lag on a busy machine. Well short of
// the colours' round, so a picture kept from earlier fails in most frames.
constexpr int kBehindFrames = 2;
constexpr int kAheadFrames = 10;
static_assert((kBehindFrames + kAheadFrames) * 1000 / kFrameRate < kColourCount * kStepMilliseconds / 2);

// Which of the colours `seen` is, within what the encoder changes; -1 for none.
int colourIndex(QRgb seen) {
    for (int i = 0; i < kColourCount; ++i)
        if (std::max({std::abs(qRed(seen) - qRed(kColours[i])), std::abs(qGreen(seen) - qGreen(kColours[i])),
                      std::abs(qBlue(seen) - qBlue(kColours[i]))}) <= 28)
            return i;
    return -1;
}

// Whether the screen's compositing manager selection has an owner.
bool compositorRuns(const QString& display) {
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const QByteArray name = QByteArrayLiteral("_NET_WM_CM_S0");
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.constData()), nullptr);
    bool owned = false;
    if (atom) {
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_NONE;
        std::free(owner);
        std::free(atom);
    }
    xcb_disconnect(c);
    return owned;
}

struct Case {
    const char* name;
    const char* style; // recorder.style
    bool compositor;
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class UnderOurWindowsRigTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        IniSettingsSuite settings(home.filePath(QStringLiteral("config/vistrel.ini")));
        for (const auto& [key, value] : {std::pair{"onboarding.done", "true"},
                                         {"rec.countdown", "0"},
                                         {"rec.useMic", "false"},
                                         {"rec.systemAudio", "false"},
                                         {"rec.h264", "true"}})
            settings.setText(QString::fromLatin1(key), QString::fromLatin1(value));
        settings.setText(QStringLiteral("rec.fps"), QString::number(kFrameRate));
        settings.setText(QStringLiteral("recorder.style"), QString::fromLatin1(GetParam().style));
        if (GetParam().compositor) {
            compositor.setProcessEnvironment(rig.environment());
            compositor.setProcessChannelMode(QProcess::MergedChannels);
            compositor.start(QStringLiteral("xcompmgr"), {});
            ASSERT_TRUE(compositor.waitForStarted(10000)) << "xcompmgr did not start";
            ASSERT_TRUE(pollUntil([&] { return compositorRuns(rig.display()); }, 15000))
                << "xcompmgr never took the screen: " << compositor.readAll().toStdString();
        }
    }
    void TearDown() override {
        app.quit();
        if (compositor.state() != QProcess::NotRunning) {
            compositor.terminate();
            if (!compositor.waitForFinished(5000)) compositor.kill();
            compositor.waitForFinished(5000);
        }
    }

    DesktopRig rig{DesktopRig::Options{.sound = false, .windowManager = true}};
    QTemporaryDir home;
    // A full launch, as a user starts the app: its hot keys are live (a testing launch has none).
    LaunchedApp app{
        rig, home.path(), {.uiTesting = false, .projects = home.filePath(QStringLiteral("Projects"))}};
    QProcess compositor;
};

TEST_P(UnderOurWindowsRigTest, EveryFrameShowsTheWindowBeneathOurBarAsItIsThen) {
    ASSERT_TRUE(app.launch(QStringLiteral("Vistrel"), 60000)) << "the Hub never showed";
    PatternWindow clock(rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight),
                                        .title = QStringLiteral("Clock"),
                                        .plain = kColours[0]});
    const X11Windows windows(rig.display());
    std::optional<X11Windows::Window> shown = windows.waitFor(QStringLiteral("Clock"), 15000);
    ASSERT_TRUE(shown) << "the window never showed";

    std::optional<QRect> ours;
    const std::optional<ProjectPackage> take = app.recordTake([&] {
        if (const std::optional<X11Windows::Window> bar = windows.find(QStringLiteral("Recording controls")))
            ours = bar->frame();
        QElapsedTimer elapsed;
        elapsed.start();
        for (int step = 1; elapsed.elapsed() < 4000; ++step) {
            clock.setPlain(kColours[step % kColourCount]);
            QThread::msleep(kStepMilliseconds);
        }
    });
    ASSERT_TRUE(take);
    ASSERT_TRUE(ours) << "no bar showed during the take";
    shown = windows.find(QStringLiteral("Clock"));
    ASSERT_TRUE(shown);
    // Points of the bar over the window (inside its frame, clear of the window manager's title),
    // kept from the edges, which the encoder blends with what lies next to them.
    const QRect client = shown->geometry.adjusted(6, 6, -6, -6);
    const QRect inside = ours->adjusted(6, 6, -6, -6);
    std::vector<QPoint> under;
    for (int y = inside.top(); y <= inside.bottom(); y += 6)
        for (int x = inside.left(); x <= inside.right(); x += 6)
            if (client.contains(x, y)) under.emplace_back(x, y);
    ASSERT_GT(under.size(), 40u) << "the bar stands over too little of the window to tell";
    // Where the frame shows the window's colour of that moment, away from our bar.
    QPoint beside(ours->center().x(), ours->bottom() + 200);
    if (!client.contains(beside)) beside = QPoint(ours->center().x(), ours->top() - 200);
    ASSERT_TRUE(client.contains(beside));

    const Project project = take->load();
    ASSERT_EQ(project.capture.pixelWidth, DesktopRig::kWidth);
    VideoDecoder decoder(take->fileURL(QStringLiteral("screen.mov")));
    // The colour of each frame beside our bar and at each point beneath it.
    std::vector<int> seenBeside;
    std::vector<std::vector<int>> seenUnder;
    const int frames = int(project.sourceDuration * kFrameRate) - 1;
    ASSERT_GT(frames, 3 * kFrameRate);
    const auto frameAt = [&](int i) {
        return decoder.frameAt(*MediaTime::fromSeconds((i + 0.5) / kFrameRate));
    };
    for (int i = 0; i < frames; ++i) {
        const std::shared_ptr<const VideoFrame> frame = frameAt(i);
        ASSERT_TRUE(frame) << "frame " << i;
        const QImage picture = frame->image();
        seenBeside.push_back(colourIndex(picture.pixel(beside)));
        std::vector<int>& points = seenUnder.emplace_back();
        for (const QPoint& point : under)
            points.push_back(colourIndex(picture.pixel(point)));
    }
    // For review: the middle frame around our bar.
    const QString folder = testpaths::build(u"/screenshots/recording");
    QDir().mkpath(folder);
    frameAt(frames / 2)
        ->image()
        .copy(ours->adjusted(-120, -40, 120, 40))
        .save(folder +
              QStringLiteral("/under-our-bar-%1-middle.png").arg(QString::fromLatin1(GetParam().name)));
    std::set<int> shownUnder;
    int stale = 0;
    for (int i = 0; i < frames && stale <= 3; ++i) {
        // What lies beneath our bar is read from the window itself, a moment after the rest of
        // the frame, and the screen shows the window's drawing only once the server (or the
        // compositing manager) has come round to it: the colours beside it a little before or
        // after count too.
        std::set<int> now;
        for (int j = std::max(0, i - kBehindFrames); j <= std::min(frames - 1, i + kAheadFrames); ++j)
            now.insert(seenBeside[std::size_t(j)]);
        now.erase(-1);
        ASSERT_FALSE(now.empty()) << "frame " << i << " does not show the window beside our bar";
        for (std::size_t k = 0; k < under.size(); ++k) {
            const int index = seenUnder[std::size_t(i)][k];
            if (now.count(index)) {
                shownUnder.insert(index);
                continue;
            }
            if (++stale == 1) {
                frameAt(i)
                    ->image()
                    .copy(ours->adjusted(-40, -40, 40, 40))
                    .save(folder +
                          QStringLiteral("/under-our-bar-%1.png").arg(QString::fromLatin1(GetParam().name)));
            }
            std::string around;
            for (int j = std::max(0, i - kBehindFrames); j <= std::min(frames - 1, i + kAheadFrames); ++j)
                around += std::to_string(seenBeside[std::size_t(j)]) + " ";
            ADD_FAILURE() << "frame " << i << " at " << under[k].x() << "," << under[k].y()
                          << " shows something other than the window beneath our bar: colour " << index
                          << ", beside it from frame " << std::max(0, i - kBehindFrames) << ": " << around;
            break;
        }
    }
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(int(shownUnder.size()), kColourCount)
        << "the window's colours did not all show beneath our bar";
}

INSTANTIATE_TEST_SUITE_P(Styles, UnderOurWindowsRigTest,
                         ::testing::Values(Case{"pill", "hud", false}, Case{"classic", "classic", false},
                                           Case{"pillComposited", "hud", true},
                                           Case{"classicComposited", "classic", true}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace vistrel
