// The HUD on a private desktop, used as a user would: the show-HUD hot key opens it, the window
// source runs the target lock, a click locks another client's window, the reactor starts the
// take, the console collapses into the pill, and pause, resume and stop in the pill end the take
// as a ready recording of that window. Pictures of the countdown, the lock and the pill are
// written on the way.

#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/testing/FakeCaptureDevices.h"
#include "Vistrel/recording/hud/HUDButton.h"
#include "Vistrel/recording/hud/HUDController.h"
#include "Vistrel/recording/hud/HUDPanel.h"
#include "Vistrel/recording/hud/HUDView.h"
#include "Vistrel/recording/hud/RecordingPill.h"
#include "Vistrel/recording/hud/SourceDial.h"
#include "Vistrel/recording/hud/TargetLockLayer.h"
#include "Vistrel/recording/overlays/RecordingFurniture.h"
#include "Vistrel/services/HotKeys.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include "tests/app/recording/hud/HUDPictures.h"
#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>

namespace vistrel {
namespace {

using paneltest::waitUntil;
using Phase = RecordingController::Phase;

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kH = 0x68;

TargetLockLayer* lockLayer() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* layer = qobject_cast<TargetLockLayer*>(window); layer && layer->isVisible()) return layer;
    return nullptr;
}

class HUDRigTest : public storetest::StoreTest {};

TEST_F(HUDRigTest, TheHotKeyOpensTheHUDALockedWindowIsRecordedAndThePillRunsTheTake) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    PatternWindow helper(rig.display(), {.frame = QRect(200, 150, 640, 360), .title = QStringLiteral("Pattern")});
    PatternWindow ghost(rig.display(), {.frame = QRect(900, 600, 400, 300),
                                        .title = QStringLiteral("Ghost"),
                                        .className = QStringLiteral("RigGhost"),
                                        .opacity = 0.0});
    OwnWindows ownWindows;
    AppBackends backends(ownWindows, rig.display());
    const DisplayScreens::DisplayList displays = [&backends] { return backends.grabber().displays(); };
    RecordingFurniture furniture(displays, backends.compositing(), {});
    furniture.controlBar().setStyle([] { return RecordingControlBar::Style::pill; });
    RecordingController::Environment env;
    backends.fill(env);
    env.furniture = &furniture;
    env.freeDiskSpace = [] { return std::nullopt; };
    env.appVersion = QStringLiteral("1.0");
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 2;
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = false;
    recorder.options.microphoneID.reset();
    recorder.options.cameraID.reset();
    std::optional<ProjectPackage> finished;
    recorder.onFinished = [&](const ProjectPackage& package) { finished = package; };

    FakeCaptureDevices noDevices;
    const DisplayScreens screens(displays);
    HUDController hud({.model = {.choices = {.recorder = recorder, .grabber = backends.grabber(), .devices = noDevices},
                                 .settings = std::make_shared<InMemorySettingsSuite>(),
                                 .freeDiskSpace = [] { return std::optional<qint64>(80'000'000'000); }},
                       .windows = &backends.grabber(),
                       .compositing = &backends.compositing(),
                       .screens = &screens});
    HotKeys hotKeys(std::make_shared<InMemorySettingsSuite>(), backends.hotKeyGrabber());
    hotKeys.registerActions({{HotKeys::Action::showHUD, [&hud] { hud.toggle(); }}});
    SyntheticInput input(rig.display());

    // The hot key opens the console.
    input.keys({kControl, kAlt, kSuper, kH});
    ASSERT_TRUE(waitUntil([&] { return hud.isShown(); }, 5000)) << "the show-HUD hot key did nothing";
    HUDView& view = *hud.panel()->view();
    EXPECT_EQ(view.status().text, QStringLiteral("SYS NOMINAL"));

    // Window: the lock comes up over the desktop and the console steps aside.
    view.dial()->option(HUDModel::Mode::window)->click();
    ASSERT_TRUE(waitUntil([] { return lockLayer() != nullptr; }, 5000));
    EXPECT_FALSE(hud.isShown());
    TargetLockLayer* layer = lockLayer();
    QCursor::setPos(520, 330);
    ASSERT_TRUE(waitUntil([&] { return layer->lock().current().has_value(); }, 2000))
        << "no reticle on the pattern window";
    EXPECT_EQ(layer->lock().current()->id, helper.id());
    EXPECT_FALSE(std::any_of(layer->lock().lockable().begin(), layer->lock().lockable().end(),
                             [&](const TargetLock::Target& target) { return target.id == ghost.id(); }))
        << "a window drawn invisible is no target";
    for (const auto& [name, theme] : hudtest::reviewThemes())
        hudtest::savePicture(*layer, QStringLiteral("hud-picking-") + name, theme);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(520, 330) - layer->geometry().topLeft(), QPointF(520, 330),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(layer, &click);
    ASSERT_TRUE(waitUntil([&] { return recorder.options.target == CaptureTarget::window(helper.id()); }, 2000))
        << "the pattern window was not locked";
    EXPECT_TRUE(hud.isShown()) << "the console comes back once the lock is done";
    EXPECT_EQ(hud.model().targetLabel(), QStringLiteral("RigPattern — Pattern"));

    // The reactor starts the take; the console counts down, then shrinks into the pill.
    view.dial()->reactorButton()->click();
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::countdown; }, 10000))
        << recorder.lastError().value_or("").toStdString();
    EXPECT_EQ(view.status().text, QStringLiteral("T-MINUS 2"));
    EXPECT_FALSE(recorder.showsCountdownOverlay) << "the console counts down itself";
    for (const auto& [name, theme] : hudtest::reviewThemes())
        hudtest::savePicture(view, QStringLiteral("hud-countdown-") + name, theme);
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::recording && !hud.isShown(); }, 20000))
        << recorder.lastError().value_or("").toStdString();
    RecordingPill* pill = furniture.controlBar().pill();
    ASSERT_TRUE(pill) << "the take runs in the pill";
    EXPECT_TRUE(pill->isVisible());
    EXPECT_EQ(pill->stateText(), QStringLiteral("● REC"));

    // Pause, resume and stop from the pill.
    ASSERT_TRUE(waitUntil([&] { return recorder.elapsed() >= 1; }, 10000));
    pill->pauseButton()->click();
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::paused; }, 5000));
    EXPECT_EQ(pill->stateText(), QStringLiteral("❚❚ PAUSED"));
    for (const auto& [name, theme] : hudtest::reviewThemes())
        hudtest::savePicture(*pill, QStringLiteral("pill-paused-") + name, theme);
    pill->pauseButton()->click();
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::recording && recorder.elapsed() >= 2.5; },
                          10000));
    for (const auto& [name, theme] : hudtest::reviewThemes())
        hudtest::savePicture(*pill, QStringLiteral("pill-recording-") + name, theme);
    pill->stopButton()->click();
    ASSERT_TRUE(waitUntil([&] { return finished.has_value() && recorder.state().phase == Phase::idle; }, 60000))
        << recorder.lastError().value_or("").toStdString();
    EXPECT_FALSE(furniture.controlBar().pill()) << "the pill goes with the take";
    EXPECT_FALSE(hud.isShown()) << "a finished take does not bring the console back";

    const Project project = finished->load();
    EXPECT_EQ(project.state, RecordingState::ready);
    EXPECT_EQ(project.capture.pixelWidth, 640);
    EXPECT_EQ(project.capture.pixelHeight, 360);
}

} // namespace
} // namespace vistrel
