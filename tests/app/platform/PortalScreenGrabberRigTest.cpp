#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/linux/portal/OwnWindowsGone.h"
#include "Vistrel/platform/linux/portal/PortalGrabStream.h"
#include "Vistrel/platform/linux/portal/PortalScreenGrabber.h"
#include "Vistrel/platform/linux/portal/ScreenCastPortal.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/support/UserFacingError.h"
#include "tests/support/PipeWireFrameSource.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScreenCastPortalStandIn.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WaylandRig.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

const QRect kOutput(0, 0, WaylandRig::kWidth, WaylandRig::kHeight);

// Keeps the newest picture of a running grab; made before the grab, so it outlives the grab's
// threads that hand it pictures.
struct FrameCatcher {
    std::mutex mutex;
    std::condition_variable arrived;
    QImage first;
    QImage latest;
    int count = 0;
    QString failure;

    ScreenGrabStream::Callbacks callbacks() {
        ScreenGrabStream::Callbacks callbacks;
        callbacks.video = [this](const QImage& image, SampleTime) {
            {
                const std::lock_guard lock(mutex);
                if (count == 0) first = image;
                latest = image;
                ++count;
            }
            arrived.notify_all();
        };
        callbacks.failed = [this](const QString& why) {
            const std::lock_guard lock(mutex);
            failure = why;
        };
        return callbacks;
    }

    // The first picture handed on after now that `matches`, waiting as long as the stream needs
    // to show it, within a bound far above that; else the last one handed on (null when none came).
    QImage firstMatching(const std::function<bool(const QImage&)>& matches, std::chrono::milliseconds bound = 60s) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        std::unique_lock lock(mutex);
        int seen = count;
        QImage last;
        while (arrived.wait_until(lock, deadline, [&] { return count > seen; })) {
            seen = count;
            last = latest;
            lock.unlock();
            const bool matched = matches(last);
            lock.lock();
            if (matched) break;
        }
        return last;
    }

    // A picture handed on after now, once the stream has had `settle` to show what is on screen.
    QImage fresh(std::chrono::milliseconds settle = 400ms) {
        std::this_thread::sleep_for(settle);
        std::unique_lock lock(mutex);
        const int target = count + 1;
        return arrived.wait_for(lock, 5s, [&] { return count >= target; }) ? latest : QImage();
    }
};

// The share of pixels whose channels differ by more than a few steps: the same moment seen by the
// compositor and by the stream should differ only where something changed between the two reads.
double differingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qRed(p[x]) - qRed(q[x])) > 8 || std::abs(qGreen(p[x]) - qGreen(q[x])) > 8 ||
                std::abs(qBlue(p[x]) - qBlue(q[x])) > 8)
                ++differing;
    }
    return double(differing) / (double(a.width()) * a.height());
}

struct PortalScreenGrabberRigTest : ::testing::Test {
    WaylandRig rig;
    InMemorySettingsSuite settings;
    StreamPointer pointer;
    PortalScreenGrabber grabber{&settings, pointer, [] {
                                    return std::vector<ScreenDisplay>{{1, WaylandRig::outputName, kOutput, true}};
                                }};

    static ScreenGrabber::Request requestFor(QRect rect, int frameRate = 30) {
        ScreenGrabber::Request request;
        request.rect = rect;
        request.outputSize = rect.size();
        request.frameRate = frameRate;
        return request;
    }

    // A terminal window of its own, floating at `frame`, that draws no blinking cursor.
    void showTerminal(QRect frame) {
        ASSERT_TRUE(rig.swaymsg({QStringLiteral("exec"),
                                 QStringLiteral("foot -o cursor.blink=no -o colors.background=203040 -a rigterm "
                                                "sh -c 'printf \"\\033[41m   Vistrel rig   \\033[0m\\n\"; exec sleep 600'")}));
        // A terminal starts in well under a second on an idle machine; the bound is for a loaded one.
        QElapsedTimer waited;
        waited.start();
        while (!rig.swaymsg({QStringLiteral("[app_id=rigterm]"), QStringLiteral("floating"), QStringLiteral("enable")})) {
            ASSERT_LT(waited.elapsed(), 180'000) << "the terminal did not appear";
            QThread::msleep(100);
        }
        place(frame);
    }

    void place(QRect frame) {
        ASSERT_TRUE(rig.swaymsg({QStringLiteral("[app_id=rigterm]"), QStringLiteral("resize"), QStringLiteral("set"),
                                 QString::number(frame.width()), QString::number(frame.height())}));
        ASSERT_TRUE(rig.swaymsg({QStringLiteral("[app_id=rigterm]"), QStringLiteral("move"), QStringLiteral("position"),
                                 QString::number(frame.x()), QString::number(frame.y())}));
        // Until the compositor has the terminal where it was put; the screenshots that follow
        // wait for its drawing to settle.
        QElapsedTimer waited;
        waited.start();
        while (terminalOrigin() != frame.topLeft()) {
            ASSERT_LT(waited.elapsed(), 60'000) << "the terminal did not move";
            QThread::msleep(20);
        }
    }

    // Where the compositor has the terminal's window; none while it has none.
    std::optional<QPoint> terminalOrigin() const {
        const std::optional<QByteArray> tree = rig.swaymsgReply({QStringLiteral("-t"), QStringLiteral("get_tree")});
        if (!tree) return std::nullopt;
        std::function<std::optional<QPoint>(const QJsonObject&)> find = [&](const QJsonObject& node) -> std::optional<QPoint> {
            if (node.value(u"app_id").toString() == u"rigterm") {
                const QJsonObject rect = node.value(u"rect").toObject();
                return QPoint(rect.value(u"x").toInt(), rect.value(u"y").toInt());
            }
            for (const char* list : {"nodes", "floating_nodes"})
                for (const QJsonValue child : node.value(QLatin1StringView(list)).toArray())
                    if (const auto found = find(child.toObject())) return found;
            return std::nullopt;
        };
        return find(QJsonDocument::fromJson(*tree).object());
    }

    // The compositor's picture once it has settled: two screenshots in a row that agree.
    QImage settledScreenshot() {
        QImage last = rig.screenshot();
        for (int attempt = 0; attempt < 20; ++attempt) {
            QThread::msleep(100);
            const QImage next = rig.screenshot();
            if (next == last) return next;
            last = next;
        }
        return last;
    }
};

// The portal's answer tells the user's own "no" from a failure of the desktop.
TEST(ScreenCastPortalTest, ResponseCodesTellACancelFromAFailure) {
    EXPECT_EQ(ScreenCastPortal::responseProblem(0), std::nullopt);
    EXPECT_EQ(ScreenCastPortal::responseProblem(1),
              QStringLiteral("Recording was cancelled in the desktop's screen sharing dialog."));
    const std::optional<QString> failed = ScreenCastPortal::responseProblem(2);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->startsWith(QStringLiteral("The desktop's screen sharing failed"))) << failed->toStdString();
    EXPECT_NE(failed, ScreenCastPortal::responseProblem(1));
    EXPECT_EQ(ScreenCastPortal::responseProblem(7), QStringLiteral("The desktop didn't allow recording the screen."));
}

// The whole portal path, as a desktop runs it: on hosts without a render node the wlroots portal
// of this release starts no stream at all (it insists on a DMA-BUF format, which the software
// renderer cannot offer), and the take must say so rather than record nothing.
TEST_F(PortalScreenGrabberRigTest, APortalDisplayTakeMatchesTheCompositorsScreenshot) {
    showTerminal(QRect(100, 80, 520, 300));
    FrameCatcher frames;
    std::unique_ptr<ScreenGrabStream> stream;
    try {
        stream = grabber.open(requestFor(kOutput));
    } catch (const UserFacingError& error) {
        if (QFileInfo::exists(QStringLiteral("/dev/dri")))
            FAIL() << error.description().toStdString();
        // A failure of the portal, told apart from a refusal.
        EXPECT_EQ(error.description(), *ScreenCastPortal::responseProblem(2));
        EXPECT_FALSE(settings.text(ScreenCastPortal::restoreTokenKey)) << "no token for a session that never started";
        GTEST_SKIP() << "no /dev/dri: xdg-desktop-portal-wlr refuses to start a stream on the software renderer";
    }
    EXPECT_TRUE(settings.text(ScreenCastPortal::restoreTokenKey)) << "the persistent session hands out a token";
    ASSERT_TRUE(stream->start(frames.callbacks()));
    const QImage screenshot = settledScreenshot();
    const QImage recorded = frames.firstMatching([&](const QImage& r) { return differingShare(r, screenshot) < 0.01; });
    EXPECT_LT(differingShare(recorded, screenshot), 0.01);
}

// A recorded stream stands in for the portal's: the compositor's own screenshots, taken while a
// window moves, are played through PipeWire into the grab, which must hand them on unchanged at
// the take's rate, with the pointer of the cursor metadata placed on the screen.
TEST_F(PortalScreenGrabberRigTest, ARecordedStreamOfAMovingWindowIsRecordedAsTheCompositorShowedIt) {
    showTerminal(QRect(100, 80, 520, 300));
    PipeWireFrameSource source(kOutput.size(), 30);
    source.show(settledScreenshot());
    QImage arrow(24, 24, QImage::Format_ARGB32);
    arrow.fill(Qt::transparent);
    QPainter(&arrow).fillRect(0, 0, 12, 12, QColor(255, 255, 255, 200));

    // The display sits right of another here, so stream pixels are placed by its frame.
    const QRect display(kOutput.translated(1920, 0));
    std::vector<InputEventSource::CursorImage> pictures;
    std::mutex picturesMutex;
    pointer.setPictureListener([&](const InputEventSource::CursorImage& picture) {
        const std::lock_guard lock(picturesMutex);
        pictures.push_back(picture);
    });
    FrameCatcher frames;
    PortalGrabStream stream(requestFor(display), display, -1, source.nodeID(), pointer);
    ASSERT_TRUE(stream.start(frames.callbacks()));
    QElapsedTimer take;
    take.start();
    ASSERT_FALSE(frames.fresh().isNull());
    // The desktop sends a cursor's picture once, with the buffer where it changes.
    source.setCursor(QPoint(10, 10), arrow, QPoint(1, 2));

    const QPoint places[] = {{600, 300}, {250, 400}, {40, 30}};
    std::vector<QPointF> path;
    for (const QPoint place : places) {
        this->place(QRect(place, QSize(520, 300)));
        const QImage shown = settledScreenshot();
        source.show(shown);
        source.setCursor(place + QPoint(5, 5));
        const QImage recorded = frames.firstMatching([&](const QImage& r) { return differingShare(r, shown) < 0.001; });
        ASSERT_EQ(recorded.size(), kOutput.size());
        EXPECT_LT(differingShare(recorded, shown), 0.001) << place.x() << "," << place.y();
        path.push_back(pointer.position().value_or(QPointF(-1, -1)));
        if (place == places[0]) {
            QDir().mkpath(vistrel::testpaths::build(u"/screenshots/wayland"));
            recorded.save(vistrel::testpaths::build(u"/screenshots/wayland/recorded-stream-take.png"));
            shown.save(vistrel::testpaths::build(u"/screenshots/wayland/recorded-stream-grim.png"));
        }
    }
    EXPECT_EQ(path, (std::vector<QPointF>{{1920 + 605, 305}, {1920 + 255, 405}, {1920 + 45, 35}}));
    source.setCursor(std::nullopt);
    frames.fresh();
    EXPECT_FALSE(pointer.position()) << "a pointer off the stream is nowhere";

    // A 10 s take gets its pictures at the take's rate, whether or not the screen changes.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max<qint64>(0, 10'000 - take.elapsed())));
    const double seconds = take.elapsed() / 1000.0;
    const int count = frames.count;
    stream.stop();
    EXPECT_GE(count, int(seconds * 30 * 0.9)) << "after " << seconds << " s";
    EXPECT_LE(count, int(seconds * 30 * 1.05) + 2);
    EXPECT_TRUE(frames.failure.isEmpty()) << frames.failure.toStdString();
    const std::lock_guard lock(picturesMutex);
    ASSERT_EQ(pictures.size(), 1u) << "one picture, told once";
    EXPECT_EQ(pictures[0].hotspot, QPoint(1, 2));
    EXPECT_EQ(pictures[0].image.size(), arrow.size());
    EXPECT_EQ(qAlpha(pictures[0].image.pixel(2, 2)), 200);
}

TEST_F(PortalScreenGrabberRigTest, AnAreaIsCroppedFromItsDisplaysRecordedStream) {
    showTerminal(QRect(200, 150, 520, 300));
    const QImage shown = settledScreenshot();
    PipeWireFrameSource source(kOutput.size(), 30);
    source.show(shown);
    const QRect area(160, 120, 640, 360);
    FrameCatcher frames;
    PortalGrabStream stream(requestFor(area), kOutput, -1, source.nodeID(), pointer);
    ASSERT_TRUE(stream.start(frames.callbacks()));
    const QImage recorded =
        frames.firstMatching([&](const QImage& r) { return differingShare(r, shown.copy(area)) < 0.001; });
    ASSERT_EQ(recorded.size(), area.size());
    EXPECT_LT(differingShare(recorded, shown.copy(area)), 0.001);
    recorded.save(vistrel::testpaths::build(u"/screenshots/wayland/recorded-stream-area.png"));
}

// The desktop draws our windows into the stream and sends each picture a while after it drew it:
// a picture drawn while one of ours still showed opens no take, however late it comes, and the
// take's first picture is the one drawn after they left.
TEST_F(PortalScreenGrabberRigTest, ATakeOpensOnAPictureDrawnAfterOurWindowsLeftNotOneSentAfter) {
    QImage withHUD(kOutput.size(), QImage::Format_RGB32);
    withHUD.fill(QColor(42, 93, 143));
    QPainter(&withHUD).fillRect(QRect(116, 130, 678, 402), QColor(18, 24, 46));
    QImage desktop(kOutput.size(), QImage::Format_RGB32);
    desktop.fill(QColor(42, 93, 143));
    OwnWindows ours;
    const std::uint64_t hud = 7;
    ours.add(hud);
    ours.noteShown(hud);
    PipeWireFrameSource source(kOutput.size(), 30);
    source.show(withHUD);
    FrameCatcher frames;
    PortalGrabStream stream(requestFor(kOutput), kOutput, -1, source.nodeID(), pointer, &ours);
    ASSERT_TRUE(stream.start(frames.callbacks()));

    const auto drawnBefore = std::chrono::steady_clock::now();
    ours.noteLeft(hud, QRect(116, 130, 678, 402));
    source.show(withHUD, drawnBefore);
    // Sent on until a take that went by when pictures arrive would have opened on one.
    QElapsedTimer sent;
    sent.start();
    while (ours.secondsSinceLeft().value_or(0) < OwnWindowsGone::kStreamLagSeconds) {
        ASSERT_LT(sent.elapsed(), 10000);
        std::this_thread::sleep_for(10ms);
    }
    for (const int late = source.framesSent() + 3; source.framesSent() < late;) {
        ASSERT_LT(sent.elapsed(), 10000) << "the source sends nothing";
        std::this_thread::sleep_for(10ms);
    }
    {
        const std::lock_guard lock(frames.mutex);
        EXPECT_EQ(frames.count, 0) << "a take opened on a picture drawn before our window left";
    }

    source.show(desktop, std::chrono::steady_clock::now());
    ASSERT_FALSE(frames.fresh(0ms).isNull()) << frames.failure.toStdString();
    const std::lock_guard lock(frames.mutex);
    EXPECT_EQ(frames.first, desktop);
}

// A portal on a GPU hands out only DMA-BUFs: linear ones are mapped and read like shared memory.
TEST_F(PortalScreenGrabberRigTest, AStreamOfLinearDmaBufsIsReadAsSharedMemoryIs) {
    QImage pattern(kOutput.size(), QImage::Format_RGB32);
    pattern.fill(QColor(32, 48, 64));
    QPainter painter(&pattern);
    painter.fillRect(QRect(100, 80, 400, 200), QColor(220, 40, 30));
    painter.fillRect(QRect(700, 300, 300, 300), QColor(30, 200, 90));
    painter.end();
    PipeWireFrameSource source(kOutput.size(), 30, PipeWireFrameSource::Memory::dmaBuf);
    source.show(pattern);
    const QRect area(80, 60, 960, 540);
    FrameCatcher frames;
    PortalGrabStream stream(requestFor(area), kOutput, -1, source.nodeID(), pointer);
    ASSERT_TRUE(stream.start(frames.callbacks()));
    const QImage recorded =
        frames.firstMatching([&](const QImage& r) { return differingShare(r, pattern.copy(area)) == 0.0; });
    ASSERT_EQ(recorded.size(), area.size()) << frames.failure.toStdString();
    EXPECT_EQ(differingShare(recorded, pattern.copy(area)), 0.0);
    recorded.save(vistrel::testpaths::build(u"/screenshots/wayland/recorded-dmabuf-area.png"));
}

// Three takes through the portal, as the recorder makes them one after another: the first asks
// for a session kept until revoked and has no token to give; each later one passes on the token
// the last handed out, so the desktop need not ask again, and keeps the next (or none, when the
// desktop gives none). Frames come through the PipeWire connection the portal opened; a window's
// stream is fitted into the take's size.
TEST(PortalSessionRigTest, EachTakePassesOnTheLastTakesTokenAndReadsThroughThePortalsConnection) {
    WaylandRig rig(WaylandRig::Options{.desktopPortal = false});
    const QSize size(400, 300);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(32, 48, 64));
    QPainter(&picture).fillRect(QRect(40, 30, 200, 120), QColor(220, 40, 30));
    PipeWireFrameSource source(size, 30);
    source.show(picture);

    ScreenCastPortalStandIn portal(source.nodeID(), rig.runtimeDir() + QStringLiteral("/pipewire-0"),
                                   {QStringLiteral("token-1"), QStringLiteral("token-2")});

    InMemorySettingsSuite settings;
    StreamPointer pointer;
    PortalScreenGrabber grabber(&settings, pointer, [&] {
        return std::vector<ScreenDisplay>{{1, WaylandRig::outputName, QRect(QPoint(0, 0), size), true}};
    });
    ScreenGrabber::Request window;
    window.kind = ScreenGrabber::Request::Kind::window;
    window.outputSize = QSize(640, 480);
    QImage fitted(window.outputSize, QImage::Format_RGB32);
    fitted.fill(Qt::black);
    QPainter(&fitted).drawImage(0, 0, picture);

    const struct {
        ScreenGrabber::Request request;
        uint types;
        std::optional<QString> passed, keptAfter;
        QImage recorded;
    } takes[] = {
        {PortalScreenGrabberRigTest::requestFor(QRect(QPoint(0, 0), size)), 1, std::nullopt,
         QStringLiteral("token-1"), picture},
        {window, 2, QStringLiteral("token-1"), QStringLiteral("token-2"), fitted},
        {PortalScreenGrabberRigTest::requestFor(QRect(100, 50, 200, 100)), 1, QStringLiteral("token-2"),
         std::nullopt, picture.copy(100, 50, 200, 100)},
    };
    for (std::size_t i = 0; i < std::size(takes); ++i) {
        SCOPED_TRACE(i + 1);
        std::unique_ptr<ScreenGrabStream> stream = grabber.open(takes[i].request);
        FrameCatcher frames;
        ASSERT_TRUE(stream->start(frames.callbacks()));
        const QImage recorded =
            frames.firstMatching([&](const QImage& r) { return differingShare(r, takes[i].recorded) == 0.0; });
        stream.reset();
        EXPECT_EQ(differingShare(recorded, takes[i].recorded), 0.0) << frames.failure.toStdString();
        EXPECT_EQ(settings.text(ScreenCastPortal::restoreTokenKey), takes[i].keptAfter);
        const ScreenCastPortalStandIn::Seen seen = portal.seen();
        ASSERT_EQ(seen.selections.size(), i + 1);
        const QVariantMap& options = seen.selections[i];
        EXPECT_EQ(options.value(QStringLiteral("types")).toUInt(), takes[i].types);
        EXPECT_EQ(options.value(QStringLiteral("persist_mode")).toUInt(), 2u);
        EXPECT_EQ(options.value(QStringLiteral("cursor_mode")).toUInt(), 4u) << "the pointer as metadata";
        EXPECT_EQ(options.contains(QStringLiteral("restore_token"))
                      ? std::optional(options.value(QStringLiteral("restore_token")).toString())
                      : std::nullopt,
                  takes[i].passed);
    }
    const ScreenCastPortalStandIn::Seen seen = portal.seen();
    EXPECT_EQ(seen.remotesOpened, 3);
    EXPECT_EQ(seen.sessionsClosed, 3) << "each take closes its session";
}

} // namespace
} // namespace vistrel
