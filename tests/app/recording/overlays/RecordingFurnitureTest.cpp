// The take's furniture around a real recorder (made-up screen, offscreen windows): the countdown
// counts 3-2-1 on a badge in the middle of the screen, capture start brings the control bar and
// the status item, the bar's buttons act on the take, stopping shows the saving row and clears
// everything at rest, discarding clears at once; and the status item's title, menu and clicks.

#include "Vistrel/recording/overlays/RecordingFurniture.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/testing/FakeCaptureDevices.h"
#include "Vistrel/platform/testing/FakeDesktopCompositing.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/overlays/CameraBubbleView.h"
#include "Vistrel/recording/overlays/CameraPreviewFeed.h"
#include "Vistrel/recording/overlays/CountdownView.h"
#include "Vistrel/recording/overlays/PanelPlacement.h"
#include "Vistrel/recording/overlays/TakeCommands.h"
#include "VistrelCore/project/ProjectStore.h"

#include "tests/app/recording/FakeScreenSource.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <gtest/gtest.h>

#include <thread>

namespace vistrel {
namespace {

using Phase = RecordingController::Phase;

bool waitUntil(const std::function<bool()>& done, int milliseconds = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The real furniture, with every call the recorder makes written down.
class LoggedFurniture final : public TakeFurniture {
public:
    explicit LoggedFurniture(RecordingFurniture& real) : real_(real) {}
    QStringList calls;
    std::vector<int> countdown;

    void showCountdown(int secondsLeft, std::optional<std::uint32_t> displayID) override {
        countdown.push_back(secondsLeft);
        real_.showCountdown(secondsLeft, displayID);
    }
    void hideCountdown() override {
        log(QStringLiteral("hideCountdown"));
        real_.hideCountdown();
    }
    void showForTake(RecordingController& recorder, std::shared_ptr<CameraPreviewFeed> camera,
                     std::optional<std::uint32_t> displayID) override {
        log(QStringLiteral("showForTake"));
        real_.showForTake(recorder, std::move(camera), displayID);
    }
    bool showOffScreen(RecordingController& recorder, std::optional<std::uint32_t> displayID) override {
        log(QStringLiteral("showOffScreen"));
        return real_.showOffScreen(recorder, displayID);
    }
    void hideCamera() override { real_.hideCamera(); }
    void removeStatusItem() override {
        log(QStringLiteral("removeStatusItem"));
        real_.removeStatusItem();
    }
    void hideControlBar() override {
        log(QStringLiteral("hideControlBar"));
        real_.hideControlBar();
    }

private:
    void log(const QString& call) {
        if (calls.isEmpty() || calls.back() != call) calls << call;
    }
    RecordingFurniture& real_;
};

class RecordingFurnitureTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        screen = QGuiApplication::primaryScreen()->geometry();
        furniture = std::make_unique<RecordingFurniture>(
            [this] {
                return std::vector<ScreenDisplay>{{7, QStringLiteral("main"), screen, true}};
            },
            compositing, [](HotKeys::Action action) {
                return action == HotKeys::Action::togglePause ? QStringLiteral("—") : QStringLiteral("⌃⌥⌘R");
            });
        logged = std::make_unique<LoggedFurniture>(*furniture);
        RecordingController::Environment env;
        env.makeScreenSource = [](const CaptureTarget&, RecordingWriter& writer, RecordingClock& clock) {
            return std::make_unique<test::FakeScreenSource>(test::FakeScreenSource::Script{}, writer, clock);
        };
        env.freeDiskSpace = [] { return std::nullopt; };
        env.devices = &devices;
        env.furniture = logged.get();
        env.countdownStep = std::chrono::milliseconds(150);
        env.tickInterval = std::chrono::milliseconds(50);
        recorder = std::make_unique<RecordingController>(std::move(env));
        recorder->options.target = CaptureTarget::display(7);
        recorder->options.codec = RecordingWriter::VideoCodec::h264;
        recorder->options.frameRate = 30;
        recorder->options.systemAudio = false;
        recorder->countdownSeconds = 3;
    }

    void TearDown() override {
        if (recorder->state().phase != Phase::idle) {
            recorder->discard();
            waitUntil([&] { return recorder->state().phase == Phase::idle; });
        }
        recorder.reset();
        StoreTest::TearDown();
    }

    void startTake() {
        recorder->start();
        ASSERT_TRUE(waitUntil(
            [&] { return recorder->state().phase == Phase::recording && recorder->elapsed() > 0.2; }));
    }

    RecordingControlBarView* barView() const {
        FloatingPanel* panel = furniture->controlBar().panel();
        return panel ? panel->findChild<RecordingControlBarView*>() : nullptr;
    }

    QRect screen;
    FakeCaptureDevices devices;
    FakeDesktopCompositing compositing;
    std::unique_ptr<RecordingFurniture> furniture;
    std::unique_ptr<LoggedFurniture> logged;
    std::unique_ptr<RecordingController> recorder;
};

TEST_F(RecordingFurnitureTest, ATakeCountsDownShowsItsControlsAndStopsFromTheBar) {
    std::vector<int> badges;
    std::vector<QRect> badgeFrames;
    recorder->start();
    ASSERT_TRUE(waitUntil([&] {
        if (FloatingPanel* panel = furniture->overlays().countdownPanel(); panel && panel->isVisible()) {
            const auto* view = panel->findChild<CountdownView*>();
            if (view && (badges.empty() || badges.back() != view->number())) {
                badges.push_back(view->number());
                badgeFrames.push_back(panel->geometry());
            }
        }
        return recorder->state().phase == Phase::recording;
    }));
    EXPECT_EQ(logged->countdown, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(badges, (std::vector<int>{3, 2, 1}));
    for (const QRect& frame : badgeFrames)
        EXPECT_EQ(frame, PanelPlacement::countdown(screen));
    EXPECT_EQ(furniture->overlays().countdownPanel(), nullptr);

    ASSERT_TRUE(waitUntil([&] { return recorder->elapsed() > 0.3; }));
    FloatingPanel* bar = furniture->controlBar().panel();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(),
              PanelPlacement::controlBar(QGuiApplication::primaryScreen()->availableGeometry(),
                                         RecordingControlBar::kSize));
    EXPECT_TRUE(OwnWindows::shared().contains(bar->winId()));
    EXPECT_TRUE(furniture->statusItem().isInstalled());
    EXPECT_EQ(furniture->overlays().cameraPanel(), nullptr) << "no camera, no bubble";

    // Pause and resume from the bar.
    RecordingControlBarView* view = barView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->pauseButton()->toolTip(), QStringLiteral("Pause (—)"));
    EXPECT_EQ(view->stopButton()->toolTip(), QStringLiteral("Stop and edit (⌃⌥⌘R)"));
    view->pauseButton()->click();
    EXPECT_EQ(recorder->state().phase, Phase::paused);
    EXPECT_EQ(view->pauseButton()->toolTip(), QStringLiteral("Resume (—)"));
    EXPECT_TRUE(view->timeLabel()->accessibleName().startsWith(QStringLiteral("Paused at 0:0")));
    EXPECT_TRUE(furniture->statusItem().title().startsWith(QStringLiteral("❚❚ 0:0")));
    view->pauseButton()->click();
    EXPECT_EQ(recorder->state().phase, Phase::recording);
    EXPECT_TRUE(view->timeLabel()->accessibleName().startsWith(QStringLiteral("Recording, 0:0")));

    // Stop: the status item goes at once, the bar shows the saving row until the take is saved.
    const WId barID = bar->winId();
    bool sawSaving = false;
    view->stopButton()->click();
    ASSERT_TRUE(waitUntil([&] {
        if (RecordingControlBarView* shown = barView(); shown && shown->showsSavingRow()) {
            sawSaving = true;
            EXPECT_FALSE(furniture->statusItem().isInstalled());
        }
        return recorder->state().phase == Phase::idle;
    }));
    EXPECT_TRUE(sawSaving);
    EXPECT_EQ(furniture->controlBar().panel(), nullptr);
    EXPECT_FALSE(OwnWindows::shared().contains(barID));
    EXPECT_EQ(logged->calls,
              (QStringList{QStringLiteral("hideCountdown"), QStringLiteral("showForTake"),
                           QStringLiteral("removeStatusItem"), QStringLiteral("hideCountdown"),
                           QStringLiteral("removeStatusItem"), QStringLiteral("hideControlBar")}));
    const std::vector<ProjectPackage> takes = ProjectStore::listProjectsOrEmpty(ProjectStore::projectsRoot());
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes.front().load().state, RecordingState::ready);
}

TEST_F(RecordingFurnitureTest, DiscardingFromTheBarClearsEverythingAndDeletesTheTake) {
    recorder->countdownSeconds = 0;
    startTake();
    ASSERT_TRUE(barView());
    barView()->discardButton()->click();
    ASSERT_TRUE(waitUntil([&] { return recorder->state().phase == Phase::idle; }));
    EXPECT_EQ(furniture->controlBar().panel(), nullptr);
    EXPECT_FALSE(furniture->statusItem().isInstalled());
    EXPECT_TRUE(ProjectStore::listProjectsOrEmpty(ProjectStore::projectsRoot()).empty());
}

TEST_F(RecordingFurnitureTest, CancellingTheCountdownTakesTheBadgeAway) {
    recorder->start();
    ASSERT_TRUE(waitUntil([&] { return furniture->overlays().countdownPanel() != nullptr; }));
    recorder->cancelCountdown();
    EXPECT_EQ(furniture->overlays().countdownPanel(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return recorder->state().phase == Phase::idle; }));
    EXPECT_EQ(furniture->controlBar().panel(), nullptr);
}

TEST_F(RecordingFurnitureTest, ATakeWithACameraShowsItsPictureInTheBubbleUntilItStops) {
    devices.cameras = {{QStringLiteral("cam-1"), QStringLiteral("Desk Camera")}};
    recorder->options.cameraID = QStringLiteral("cam-1");
    recorder->countdownSeconds = 0;
    startTake();
    FloatingPanel* bubble = furniture->overlays().cameraPanel();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->geometry(),
              PanelPlacement::cameraBubble(QGuiApplication::primaryScreen()->availableGeometry()));
    EXPECT_TRUE(bubble->isMovableByBackground());
    EXPECT_TRUE(OwnWindows::shared().contains(bubble->winId()));

    // A picture from the camera's thread reaches the bubble, mirrored.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    ASSERT_TRUE(devices.opened.count(QStringLiteral("cam-1")));
    std::thread camera(
        [&] { devices.opened[QStringLiteral("cam-1")]->push(picture, *SampleTime::fromSeconds(1, 600)); });
    camera.join();
    auto* view = bubble->findChild<CameraBubbleView*>();
    ASSERT_TRUE(view);
    QImage shown;
    ASSERT_TRUE(waitUntil([&] {
        shown = view->grab().toImage();
        return QColor(shown.pixel(shown.width() / 4, shown.height() / 2)) == QColor(Qt::blue);
    })) << "the left half shows the picture's right half";
    EXPECT_EQ(QColor(shown.pixel(shown.width() * 3 / 4, shown.height() / 2)), QColor(Qt::red));

    recorder->stop(StopMethod::appWindow);
    EXPECT_EQ(furniture->overlays().cameraPanel(), nullptr) << "the bubble goes when stopping begins";
    ASSERT_TRUE(waitUntil([&] { return recorder->state().phase == Phase::idle; }));
}

TEST_F(RecordingFurnitureTest, WithoutTheCountdownOverlayNoBadgeShows) {
    recorder->showsCountdownOverlay = false;
    startTake();
    EXPECT_TRUE(logged->countdown.empty());
    EXPECT_TRUE(furniture->controlBar().panel());
}

TEST_F(RecordingFurnitureTest, RestartDiscardsAndStartsAgainButNotATakeWithALimit) {
    recorder->countdownSeconds = 0;
    startTake();
    bool restedBetween = false;
    // Watches only while this body runs: the fixture's teardown changes the state again.
    QObject watching;
    QObject::connect(recorder.get(), &RecordingController::stateChanged, &watching,
                     [&](RecordingController::State state) { restedBetween |= state.phase == Phase::idle; });
    TakeCommands::restart(*recorder);
    ASSERT_TRUE(waitUntil([&] { return restedBetween && recorder->state().phase == Phase::recording; }));
    EXPECT_EQ(ProjectStore::listProjectsOrEmpty(ProjectStore::projectsRoot()).size(), 1u)
        << "the first take is gone";
    ASSERT_TRUE(waitUntil([&] { return barView() != nullptr; }));
    EXPECT_TRUE(barView()->restartButton()->isEnabled());

    recorder->discard();
    ASSERT_TRUE(waitUntil([&] { return recorder->state().phase == Phase::idle; }));
    recorder->takeLimit = 30;
    startTake();
    ASSERT_TRUE(waitUntil([&] { return barView() != nullptr; }));
    EXPECT_FALSE(barView()->restartButton()->isEnabled());
    const QString limited = recorder->package()->url;
    TakeCommands::restart(*recorder);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(recorder->state().phase, Phase::recording);
    EXPECT_EQ(recorder->package()->url, limited);
}

TEST_F(RecordingFurnitureTest, TheStatusItemShowsTheTimeOpensItsMenuAndStopsOnAClick) {
    recorder->countdownSeconds = 0;
    startTake();
    RecordingStatusItem& item = furniture->statusItem();
    ASSERT_TRUE(item.isInstalled());
    EXPECT_TRUE(item.title().startsWith(QStringLiteral("● 0:0")));
    EXPECT_TRUE(item.toolTip().endsWith(QStringLiteral("\nClick to stop recording · right-click for more")));
    EXPECT_FALSE(item.icon().isNull());

    // Installing again keeps the one item.
    item.install(*recorder);
    EXPECT_TRUE(item.isInstalled());

    QStringList titles;
    for (QAction* action : item.menu()->actions())
        if (!action->isSeparator()) titles << action->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Pause"), QStringLiteral("Stop and edit"),
                                   QStringLiteral("Restart take"), QStringLiteral("Discard take")}));
    item.menu()->actions().front()->trigger();
    EXPECT_EQ(recorder->state().phase, Phase::paused);
    EXPECT_EQ(item.menu()->actions().front()->text(), QStringLiteral("Resume"));
    item.menu()->actions().front()->trigger();
    EXPECT_EQ(recorder->state().phase, Phase::recording);

    // An Alt-click opens the menu instead of stopping.
    item.clicked(Qt::AltModifier);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(recorder->state().phase, Phase::recording);
    item.menu()->close();

    item.clicked(Qt::NoModifier);
    ASSERT_TRUE(waitUntil([&] { return recorder->state().phase == Phase::idle; }));
    EXPECT_FALSE(item.isInstalled());
    const std::vector<ProjectPackage> takes = ProjectStore::listProjectsOrEmpty(ProjectStore::projectsRoot());
    ASSERT_EQ(takes.size(), 1u);
    QFile log(takes.front().fileURL(QStringLiteral("recording-log.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("stopped via: menuBar")));
}

} // namespace
} // namespace vistrel
