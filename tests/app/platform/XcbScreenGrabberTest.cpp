#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"

#include "Vistrel/capture/ScreenCapture.h"
#include "Vistrel/platform/linux/x11/FramePool.h"
#include "Render/media/VideoDecoder.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/MediaProbe.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

constexpr QRgb kMagenta = 0xffff00ff;
constexpr QRgb kGreen = 0xff00ff00;
constexpr QRgb kCyan = 0xff00ffff;

// Keeps the newest picture of a running grab.
struct FrameCatcher {
    std::mutex mutex;
    std::condition_variable arrived;
    QImage latest;
    int count = 0;

    ScreenGrabStream::Callbacks callbacks() {
        ScreenGrabStream::Callbacks callbacks;
        callbacks.video = [this](const QImage& image, SampleTime) {
            {
                const std::lock_guard lock(mutex);
                latest = image;
                ++count;
            }
            arrived.notify_all();
        };
        return callbacks;
    }

    // The first picture at least `more` pictures from now that satisfies `wanted`; null after 8 s.
    QImage next(int more = 2, const std::function<bool(const QImage&)>& wanted = {}) {
        std::unique_lock lock(mutex);
        const int target = count + more;
        const bool found = arrived.wait_for(lock, 8s, [&] { return count >= target && (!wanted || wanted(latest)); });
        return found ? latest : QImage();
    }
};

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool holdsColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (near(line[x], colour, 40)) return true;
    }
    return false;
}

// Every pattern cell of `window` (window-local points `scale` apart from the picture's) inside
// `visible`, as the picture shows it at `origin`, within `tolerance`.
int mismatchedCells(const QImage& image, QPoint origin, QSize windowSize, double scale, int tolerance,
                    const QRect& skip = {}) {
    int mismatches = 0;
    for (int y = PatternWindow::kCellHeight / 2; y < windowSize.height(); y += PatternWindow::kCellHeight)
        for (int x = PatternWindow::kCellWidth / 2; x < windowSize.width(); x += PatternWindow::kCellWidth) {
            const QPoint at = origin + QPoint(int(x * scale), int(y * scale));
            if (!image.rect().contains(at) || skip.contains(at)) continue;
            if (!near(image.pixel(at), PatternWindow::colourAt({x, y}), tolerance)) ++mismatches;
        }
    return mismatches;
}

struct XcbScreenGrabberTest : ::testing::Test {
    DesktopRig rig{DesktopRig::Options{.sound = false}};
    OwnWindows own;
    XcbScreenGrabber grabber{own, rig.display()};
    const QRect helperFrame{200, 150, 640, 360};
};

TEST_F(XcbScreenGrabberTest, TargetsListTheScreenAndOtherApplicationsWindows) {
    PatternWindow helper(rig.display(), {.frame = helperFrame, .title = QStringLiteral("Pattern — 1"), .pid = 4242});
    PatternWindow ours(rig.display(), {.frame = {50, 50, 100, 100}, .className = QStringLiteral("Vistrel"), .plain = kMagenta});
    own.add(ours.id());
    PatternWindow banner(rig.display(), {.frame = {1500, 40, 300, 80},
                                         .className = QStringLiteral("Notifier"),
                                         .windowType = QStringLiteral("_NET_WM_WINDOW_TYPE_NOTIFICATION"),
                                         .plain = kGreen});

    const std::vector<ScreenDisplay> displays = grabber.displays();
    ASSERT_EQ(displays.size(), 1u);
    EXPECT_EQ(displays[0].frame, QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(displays[0].isMain);
    EXPECT_NE(displays[0].id, 0u);
    EXPECT_EQ(grabber.screenFrame(), QRect(0, 0, 1920, 1080));

    const std::vector<ScreenWindow> windows = grabber.windows();
    ASSERT_EQ(windows.size(), 1u) << "only the helper: not ours, not the notification";
    EXPECT_EQ(windows[0].id, helper.id());
    EXPECT_EQ(windows[0].title, QStringLiteral("Pattern — 1"));
    EXPECT_EQ(windows[0].appName, QStringLiteral("RigPattern"));
    EXPECT_EQ(windows[0].appID, QStringLiteral("rigpattern"));
    EXPECT_EQ(windows[0].pid, 4242);
    EXPECT_EQ(windows[0].frame, helperFrame);
}

TEST_F(XcbScreenGrabberTest, ADisplayGrabShowsThePatternWithoutOurWindowsOrNotifications) {
    PatternWindow helper(rig.display(), {.frame = helperFrame});
    ScreenGrabber::Request request;
    request.rect = QRect(0, 0, 1920, 1080);
    request.outputSize = request.rect.size();
    request.frameRate = 30;
    request.hideNotifications = true;
    request.hideDesktop = true;
    FrameCatcher frames;
    const std::unique_ptr<ScreenGrabStream> stream = grabber.open(request);
    ASSERT_TRUE(stream->start(frames.callbacks()));
    const QImage before = frames.next();
    ASSERT_EQ(before.size(), QSize(1920, 1080));
    EXPECT_EQ(mismatchedCells(before, helperFrame.topLeft(), helperFrame.size(), 1, 0), 0);

    // Shown while the grab runs: ours (registered before it is mapped, as our windows do) over
    // the pattern, a notification and a desktop window over the empty root.
    const QRect oursFrame(300, 200, 200, 150);
    auto ours = std::make_unique<PatternWindow>(
        rig.display(), PatternWindow::Options{.frame = {0, 0, 1, 1}, .className = QStringLiteral("Vistrel"), .plain = kMagenta});
    own.add(ours->id());
    ours->setFrame(oursFrame);
    PatternWindow banner(rig.display(), {.frame = {1500, 40, 300, 80},
                                         .windowType = QStringLiteral("_NET_WM_WINDOW_TYPE_NOTIFICATION"),
                                         .plain = kGreen});
    PatternWindow desktop(rig.display(), {.frame = {1000, 600, 300, 200},
                                          .windowType = QStringLiteral("_NET_WM_WINDOW_TYPE_DESKTOP"),
                                          .plain = kCyan});
    const QImage during = frames.next(4);
    ASSERT_FALSE(during.isNull());
    EXPECT_FALSE(holdsColour(during, kMagenta));
    EXPECT_FALSE(holdsColour(during, kGreen));
    // The rig's desktop publishes no wallpaper: its window stays as drawn, never a black hole.
    EXPECT_TRUE(holdsColour(during, kCyan));
    // Where our window is, the picture keeps the pattern it covered.
    EXPECT_EQ(mismatchedCells(during, helperFrame.topLeft(), helperFrame.size(), 1, 0), 0);
    during.save(QStringLiteral("xcb-display-grab.png"));
    stream->stop();
    EXPECT_FALSE(stream->isRunning());

    // A window that is not ours is recorded as it is.
    own.remove(ours->id());
    FrameCatcher unfiltered; // outlives the stream that calls it
    const std::unique_ptr<ScreenGrabStream> again = grabber.open(request);
    ASSERT_TRUE(again->start(unfiltered.callbacks()));
    EXPECT_TRUE(holdsColour(unfiltered.next(), kMagenta));
}

// Our window over the rectangle as the grab starts (a console collapsing as its take begins):
// the grab hands on nothing until it is gone, then opens on what it covered, never on black.
TEST_F(XcbScreenGrabberTest, ADisplayGrabWaitsForOurWindowToGoBeforeItsFirstPicture) {
    PatternWindow helper(rig.display(), {.frame = helperFrame});
    auto ours = std::make_unique<PatternWindow>(
        rig.display(), PatternWindow::Options{.frame = {300, 200, 200, 150}, .className = QStringLiteral("Vistrel"), .plain = kMagenta});
    own.add(ours->id());
    ScreenGrabber::Request request;
    request.rect = QRect(0, 0, 1920, 1080);
    request.outputSize = request.rect.size();
    request.frameRate = 30;
    FrameCatcher frames;
    const std::unique_ptr<ScreenGrabStream> stream = grabber.open(request);
    ASSERT_TRUE(stream->start(frames.callbacks()));
    std::this_thread::sleep_for(400ms);
    {
        const std::lock_guard lock(frames.mutex);
        EXPECT_EQ(frames.count, 0) << "a picture was handed on while our window covered the desktop";
    }
    ours.reset();
    const QImage first = frames.next(1);
    ASSERT_EQ(first.size(), QSize(1920, 1080));
    EXPECT_FALSE(holdsColour(first, kMagenta));
    EXPECT_EQ(mismatchedCells(first, helperFrame.topLeft(), helperFrame.size(), 1, 0), 0)
        << "the first picture is not what our window covered";
    stream->stop();
}

// Our window that stays over the rectangle past the wait: where a window lies beneath it, the
// picture shows that window; over the bare root (no wallpaper published) it is recorded as it is
// shown, never as a black box.
TEST_F(XcbScreenGrabberTest, OurWindowThatStaysShowsTheWindowBeneathElseItselfButNeverABlackBox) {
    PatternWindow helper(rig.display(), {.frame = helperFrame});
    const QRect overHelper(300, 200, 200, 150);
    const QRect overRoot(1200, 700, 200, 150);
    PatternWindow ours(rig.display(), {.frame = overHelper, .className = QStringLiteral("Vistrel"), .plain = kMagenta});
    PatternWindow bare(rig.display(), {.frame = overRoot, .className = QStringLiteral("Vistrel"), .plain = kMagenta});
    own.add(ours.id());
    own.add(bare.id());
    ScreenGrabber::Request request;
    request.rect = QRect(0, 0, 1920, 1080);
    request.outputSize = request.rect.size();
    request.frameRate = 30;
    FrameCatcher frames;
    const std::unique_ptr<ScreenGrabStream> stream = grabber.open(request);
    ASSERT_TRUE(stream->start(frames.callbacks()));
    const QImage first = frames.next(1);
    ASSERT_FALSE(first.isNull()) << "the grab never handed on a picture";
    EXPECT_EQ(mismatchedCells(first, helperFrame.topLeft(), helperFrame.size(), 1, 0), 0)
        << "the picture does not show the window beneath ours";
    EXPECT_TRUE(near(first.pixel(overRoot.center()), kMagenta, 0)) << "our window over the root is not shown as it is";
    EXPECT_FALSE(holdsColour(first.copy(overRoot), 0xff000000)) << "a black box stands where our window is";
    stream->stop();
}

// What lies beneath our window is read as it is now in every picture, never kept from an earlier
// one: the window beneath moves by a cell at a time, and each picture shows it where it is,
// through ours too; once it has gone, ours is recorded as it is shown.
TEST_F(XcbScreenGrabberTest, WhatLiesBeneathOurWindowIsCurrentInEveryPicture) {
    auto helper = std::make_unique<PatternWindow>(rig.display(), PatternWindow::Options{.frame = helperFrame});
    ScreenGrabber::Request request;
    request.rect = QRect(0, 0, 1920, 1080);
    request.outputSize = request.rect.size();
    request.frameRate = 30;
    FrameCatcher frames;
    const std::unique_ptr<ScreenGrabStream> stream = grabber.open(request);
    ASSERT_TRUE(stream->start(frames.callbacks()));
    ASSERT_FALSE(frames.next(1).isNull());
    // Shown after the first picture, as the take's bar is, over the middle of the window.
    const QRect oursFrame(360, 240, 240, 180);
    PatternWindow ours(rig.display(), {.frame = {0, 0, 1, 1}, .className = QStringLiteral("Vistrel"), .plain = kMagenta});
    own.add(ours.id());
    ours.setFrame(oursFrame);
    for (int step = 1; step <= 4; ++step) {
        const QRect moved = helperFrame.translated(step * PatternWindow::kCellWidth / 2, step * PatternWindow::kCellHeight / 3);
        helper->setFrame(moved);
        const QImage picture = frames.next(3);
        ASSERT_FALSE(picture.isNull());
        EXPECT_FALSE(holdsColour(picture, kMagenta)) << "step " << step;
        EXPECT_EQ(mismatchedCells(picture, moved.topLeft(), moved.size(), 1, 0), 0)
            << "step " << step << ": the picture does not show the window where it is now";
    }
    helper.reset();
    const QImage gone = frames.next(3);
    ASSERT_FALSE(gone.isNull()) << "the grab stopped when the window beneath went";
    EXPECT_TRUE(near(gone.pixel(oursFrame.center()), kMagenta, 0)) << "our window over the root is not shown as it is";
    EXPECT_TRUE(stream->isRunning());
    stream->stop();
}

// A desktop that publishes no wallpaper: where no window lies beneath ours, the picture shows the
// root as it was seen bare (the server's weave here), not our window; beside it, the window
// beneath as it is.
TEST_F(XcbScreenGrabberTest, OurWindowOverTheBareRootShowsTheRootAsItWasSeen) {
    PatternWindow helper(rig.display(), {.frame = helperFrame});
    ScreenGrabber::Request request;
    request.rect = QRect(0, 0, 1920, 1080);
    request.outputSize = request.rect.size();
    request.frameRate = 30;
    FrameCatcher frames;
    const std::unique_ptr<ScreenGrabStream> stream = grabber.open(request);
    ASSERT_TRUE(stream->start(frames.callbacks()));
    const QImage first = frames.next(1);
    ASSERT_FALSE(first.isNull());
    // Half over the window, half over the bare root.
    const QRect oursFrame(helperFrame.right() - 119, 300, 240, 120);
    const QRect overRoot = oursFrame.intersected(QRect(QPoint(helperFrame.right() + 1, 0), QPoint(1919, 1079)));
    PatternWindow ours(rig.display(), {.frame = {0, 0, 1, 1}, .className = QStringLiteral("Vistrel"), .plain = kMagenta});
    own.add(ours.id());
    ours.setFrame(oursFrame);
    for (int round = 0; round < 3; ++round) {
        const QImage picture = frames.next(3);
        ASSERT_FALSE(picture.isNull());
        EXPECT_FALSE(holdsColour(picture.copy(oursFrame), kMagenta)) << "round " << round << ": ours is in the picture";
        EXPECT_EQ(picture.copy(overRoot), first.copy(overRoot)) << "round " << round << ": the root beneath ours differs";
        EXPECT_EQ(mismatchedCells(picture, helperFrame.topLeft(), helperFrame.size(), 1, 0), 0) << "round " << round;
    }
    stream->stop();
}

// A 32-bit window with an alpha channel beneath ours shows there as the screen shows it beside
// ours (the server, with no compositing manager, draws it ignoring its alpha).
TEST_F(XcbScreenGrabberTest, ATranslucentWindowBeneathOursShowsAsTheScreenShowsIt) {
    const QRect translucentFrame(200, 150, 640, 360);
    PatternWindow translucent(rig.display(), {.frame = translucentFrame, .plain = qRgba(255, 128, 0, 160), .translucent = true});
    ScreenGrabber::Request request;
    request.rect = QRect(0, 0, 1920, 1080);
    request.outputSize = request.rect.size();
    request.frameRate = 30;
    FrameCatcher frames;
    const std::unique_ptr<ScreenGrabStream> stream = grabber.open(request);
    ASSERT_TRUE(stream->start(frames.callbacks()));
    const QImage before = frames.next(1);
    ASSERT_FALSE(before.isNull());
    const QRgb shown = before.pixel(translucentFrame.center());
    const QRect oursFrame(300, 200, 200, 150);
    PatternWindow ours(rig.display(), {.frame = {0, 0, 1, 1}, .className = QStringLiteral("Vistrel"), .plain = kMagenta});
    own.add(ours.id());
    ours.setFrame(oursFrame);
    const QImage during = frames.next(3);
    ASSERT_FALSE(during.isNull());
    EXPECT_FALSE(holdsColour(during, kMagenta));
    for (const QPoint at : {oursFrame.center(), oursFrame.topLeft() + QPoint(2, 2), oursFrame.bottomRight() - QPoint(2, 2)})
        EXPECT_TRUE(near(during.pixel(at), shown, 0)) << std::hex << during.pixel(at) << " against " << shown;
    stream->stop();
}

// The server writes display pictures straight into shared memory: one still held (queued for the
// writer, say) must not change while the grab reads on, nor go when the grab ends.
TEST_F(XcbScreenGrabberTest, AHeldPictureKeepsItsPixelsWhileTheGrabGoesOnAndAfterItEnds) {
    PatternWindow helper(rig.display(), {.frame = helperFrame});
    ScreenGrabber::Request request;
    request.rect = QRect(0, 0, 1920, 1080);
    request.outputSize = request.rect.size();
    request.frameRate = 60;
    FrameCatcher frames;
    std::unique_ptr<ScreenGrabStream> stream = grabber.open(request);
    ASSERT_TRUE(stream->start(frames.callbacks()));
    const QImage held = frames.next();
    ASSERT_EQ(held.size(), QSize(1920, 1080));
    ASSERT_EQ(mismatchedCells(held, helperFrame.topLeft(), helperFrame.size(), 1, 0), 0);

    // Moved by cells that show other colours, then more frames than the grab keeps pictures.
    const QRect moved = helperFrame.translated(5 * PatternWindow::kCellWidth, 5 * PatternWindow::kCellHeight);
    helper.setFrame(moved);
    const QImage later = frames.next(2 * int(FramePool::kMaxPictures));
    ASSERT_FALSE(later.isNull());
    ASSERT_EQ(mismatchedCells(later, moved.topLeft(), moved.size(), 1, 0), 0);
    EXPECT_EQ(mismatchedCells(held, helperFrame.topLeft(), helperFrame.size(), 1, 0), 0)
        << "a later frame was written into a picture still held";

    stream.reset();
    EXPECT_EQ(mismatchedCells(held, helperFrame.topLeft(), helperFrame.size(), 1, 0), 0)
        << "the picture changed when the grab ended";
}

TEST_F(XcbScreenGrabberTest, AnAreaGrabIsTheRectangleAtItsOwnSize) {
    PatternWindow helper(rig.display(), {.frame = helperFrame});
    ScreenGrabber::Request request;
    request.rect = QRect(240, 180, 400, 200);
    request.outputSize = request.rect.size();
    request.frameRate = 30;
    FrameCatcher frames;
    const std::unique_ptr<ScreenGrabStream> stream = grabber.open(request);
    ASSERT_TRUE(stream->start(frames.callbacks()));
    const QImage image = frames.next();
    ASSERT_EQ(image.size(), QSize(400, 200));
    for (const QPoint at : {QPoint(0, 0), QPoint(399, 199), QPoint(123, 77), QPoint(250, 10)})
        EXPECT_EQ(image.pixel(at) & 0xffffff, PatternWindow::colourAt(at + QPoint(40, 30)) & 0xffffff) << at.x();

    // Outside the screen nothing can be grabbed.
    request.rect = QRect(1800, 1000, 400, 200);
    EXPECT_THROW(grabber.open(request), UserFacingError);
}

TEST_F(XcbScreenGrabberTest, AWindowGrabFollowsTheWindowThroughMovesAndResizes) {
    PatternWindow helper(rig.display(), {.frame = helperFrame});
    // Covering it does not matter: the grab reads the window's own content.
    PatternWindow cover(rig.display(), {.frame = {400, 250, 200, 150}, .plain = kMagenta});
    ScreenGrabber::Request request;
    request.kind = ScreenGrabber::Request::Kind::window;
    request.windowID = helper.id();
    request.outputSize = helperFrame.size();
    request.frameRate = 30;
    FrameCatcher frames;
    const std::unique_ptr<ScreenGrabStream> stream = grabber.open(request);
    ASSERT_TRUE(stream->start(frames.callbacks()));
    const QImage first = frames.next();
    ASSERT_EQ(first.size(), helperFrame.size());
    EXPECT_EQ(mismatchedCells(first, {0, 0}, helperFrame.size(), 1, 0), 0);
    EXPECT_FALSE(holdsColour(first, kMagenta));

    helper.setFrame({900, 600, 640, 360});
    EXPECT_EQ(mismatchedCells(frames.next(), {0, 0}, helperFrame.size(), 1, 0), 0);

    // Smaller: the content at the top left, black beside it.
    helper.setFrame({900, 600, 400, 240});
    const QImage smaller = frames.next(1, [](const QImage& image) { return image.pixel(500, 300) == 0xff000000; });
    ASSERT_FALSE(smaller.isNull());
    EXPECT_EQ(smaller.size(), helperFrame.size());
    EXPECT_EQ(mismatchedCells(smaller, {0, 0}, QSize(400, 240), 1, 0), 0);
    EXPECT_EQ(smaller.pixel(450, 100), 0xff000000);

    // Larger: scaled down to fit, proportions kept (960 × 540 into 640 × 360).
    helper.setFrame({100, 100, 960, 540});
    const QImage larger = frames.next(1, [](const QImage& image) { return image.pixel(500, 300) != 0xff000000; });
    ASSERT_FALSE(larger.isNull());
    EXPECT_EQ(larger.size(), helperFrame.size());
    EXPECT_EQ(mismatchedCells(larger, {0, 0}, QSize(960, 540), 2.0 / 3.0, 6), 0);
    larger.save(QStringLiteral("xcb-window-grab-larger.png"));

    helper.hide();
    stream->stop();
}

TEST_F(XcbScreenGrabberTest, AClosedWindowEndsTheGrab) {
    auto helper = std::make_unique<PatternWindow>(rig.display(), PatternWindow::Options{.frame = helperFrame});
    ScreenGrabber::Request request;
    request.kind = ScreenGrabber::Request::Kind::window;
    request.windowID = helper->id();
    request.outputSize = helperFrame.size();
    request.frameRate = 30;
    FrameCatcher frames;
    std::mutex mutex;
    std::condition_variable failed;
    QString reason;
    ScreenGrabStream::Callbacks callbacks = frames.callbacks();
    callbacks.failed = [&](const QString& text) {
        const std::lock_guard lock(mutex);
        reason = text;
        failed.notify_all();
    };
    const std::unique_ptr<ScreenGrabStream> stream = grabber.open(request);
    ASSERT_TRUE(stream->start(callbacks));
    ASSERT_FALSE(frames.next().isNull());
    helper.reset();
    std::unique_lock lock(mutex);
    ASSERT_TRUE(failed.wait_for(lock, 8s, [&] { return !reason.isEmpty(); }));
    EXPECT_EQ(reason, QStringLiteral("The window you picked has closed."));
    lock.unlock();
    EXPECT_FALSE(stream->isRunning());
    stream->stop();
}

TEST_F(XcbScreenGrabberTest, ADisplayTakeRecordsThePatternIntoTheScreenFile) {
    PatternWindow helper(rig.display(), {.frame = {0, 0, 1920, 1080}});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.mov"));
    RecordingClock clock;
    {
        RecordingWriter writer(path);
        ScreenCapture capture(grabber, writer, clock);
        CaptureOptions options;
        options.target = CaptureTarget::display(grabber.displays().front().id);
        options.frameRate = 30;
        options.systemAudio = false;
        const QSize size = capture.configure(options);
        EXPECT_EQ(size, QSize(1920, 1080));
        EXPECT_EQ(capture.targetDescription(), QStringLiteral("Display 1920×1080"));
        writer.configureVideo(size.width(), size.height(), RecordingWriter::VideoCodec::h264, options.frameRate);
        capture.start();
        for (int i = 0; i < 100 && capture.framesReceived() == 0; ++i) std::this_thread::sleep_for(20ms);
        ASSERT_TRUE(clock.hasStarted());
        std::this_thread::sleep_for(1500ms);
        capture.stop();
        EXPECT_GT(capture.framesReceived(), 10);
        writer.finish(clock.elapsed() ? SampleTime::fromSeconds(*clock.elapsed(), 600) : std::nullopt);
        EXPECT_TRUE(writer.isHealthy()) << writer.statusLine().toStdString();
    }
    const std::optional<MediaProbe> probe = MediaProbe::read(path);
    ASSERT_TRUE(probe);
    const MediaProbe::Stream* video = probe->stream(QStringLiteral("video"));
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->codecName, QStringLiteral("h264"));
    EXPECT_EQ(QSize(video->width, video->height), QSize(1920, 1080));
    VideoDecoder decoder(path);
    const std::shared_ptr<const VideoFrame> frame = decoder.frameAt(*MediaTime::fromSeconds(1.0));
    ASSERT_TRUE(frame);
    const QImage image = frame->image();
    image.save(QStringLiteral("xcb-display-take.png"));
    EXPECT_EQ(mismatchedCells(image, {0, 0}, QSize(1920, 1080), 1, 8), 0);
}

} // namespace
} // namespace vistrel
