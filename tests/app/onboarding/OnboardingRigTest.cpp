// The first run on a private desktop with the real recorder and screen grabber: the welcome tour
// opens by itself over the Hub, its try-it step records a real five-second take and takes a real
// shot of the display, and finishing it closes the tour for good, leaving the Hub in front with
// the take and the shot in the library.

#include "Vistrel/AppBackends.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/onboarding/OnboardingPresenter.h"
#include "Vistrel/onboarding/OnboardingSheet.h"
#include "Vistrel/onboarding/OnboardingTrial.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/testing/FakeCaptureDevices.h"
#include "Vistrel/platform/testing/FakePermissionProbes.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/services/Permissions.h"
#include "Vistrel/shots/ShotCapturer.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotStore.h"

#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class OnboardingRigTest : public storetest::StoreTest {};

VButton* shown(QWidget* root, const QString& id) {
    for (VButton* found : root->findChildren<VButton*>(id))
        if (found->isVisibleTo(root) && found->isEnabled()) return found;
    return nullptr;
}

TEST_F(OnboardingRigTest, TheFirstRunRecordsARealTakeAndShotAndEndsInTheHub) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    PatternWindow pattern(rig.display(), {.frame = QRect(0, 0, 1280, 720), .title = QStringLiteral("Pattern")});
    AppBackends backends(OwnWindows::shared(), rig.display());
    RecordingController::Environment env;
    backends.fill(env);
    FakeCaptureDevices noDevices;
    env.devices = &noDevices;
    env.freeDiskSpace = [] { return std::nullopt; };
    env.appVersion = QStringLiteral("1.0");
    RecordingController recorder(std::move(env));
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = false;

    auto settings = std::make_shared<InMemorySettingsSuite>();
    AppState state(settings, false, nullptr);
    auto probes = std::make_shared<FakePermissionProbes>();
    probes->granted = {{PermissionKind::screen, true}};
    Permissions permissions(probes);
    permissions.refresh();
    ShotGrabber grabber(backends.grabber());
    ShotCapturer capturer(grabber, ShotFinisher({}), {});
    int libraryChanges = 0;
    int hubShown = 0;
    QWidget hub;
    hub.resize(1000, 700);
    hub.show();
    OnboardingPresenter presenter(
        state, permissions,
        {.recorder = &recorder,
         .takeShot =
             [&](std::function<void(bool)> done) {
                 ShotSettings plain;
                 plain.copyToClipboard = plain.shutterSound = plain.showsCapsule = false;
                 try {
                     const ShotGrab grab = capturer.grabNow(
                         {.mode = ShotCaptureMode::display, .displayID = grabber.displayAt(QPoint(10, 10))}, plain);
                     done(ShotFinisher({}).finish(grab, plain).finished.has_value());
                 } catch (const std::exception&) {
                     done(false);
                 }
             },
         .showHub = [&] { ++hubShown; },
         .libraryChanged = [&] { ++libraryChanges; },
         .mainDisplay = [&] { return grabber.displayAt(QPoint(10, 10)); },
         .isGranted = [](PermissionKind kind) { return kind == PermissionKind::screen; },
         .projectTypes = {},
         .announce = {}},
        [&hub] { return &hub; });
    QApplication::processEvents();

    OnboardingSheet* sheet = presenter.sheet();
    ASSERT_TRUE(sheet) << "the first run opens the tour by itself";
    EXPECT_EQ(sheet->step(), OnboardingSheet::Step::intro);
    sheet->goTo(OnboardingSheet::Step::permissions);
    QApplication::processEvents();
    ASSERT_TRUE(shown(sheet, QStringLiteral("onboarding.continue")));
    shown(sheet, QStringLiteral("onboarding.continue"))->click();
    QApplication::processEvents();
    ASSERT_EQ(sheet->step(), OnboardingSheet::Step::tryIt);

    ASSERT_TRUE(shown(sheet, QStringLiteral("onboarding.try.record")));
    shown(sheet, QStringLiteral("onboarding.try.record"))->click();
    ASSERT_TRUE(paneltest::waitUntil([&] { return sheet->trial().recordDone() && !sheet->trial().recording(); }, 60000))
        << recorder.lastError().value_or(QString()).toStdString();
    ASSERT_TRUE(shown(sheet, QStringLiteral("onboarding.try.shot")));
    shown(sheet, QStringLiteral("onboarding.try.shot"))->click();
    ASSERT_TRUE(paneltest::waitUntil([&] { return sheet->trial().shotDone(); }, 20000));

    shown(sheet, QStringLiteral("onboarding.finish"))->click();
    QApplication::processEvents();
    EXPECT_FALSE(presenter.sheet()) << "finishing closes the tour";
    EXPECT_TRUE(hub.isVisible()) << "the Hub stays in front";
    EXPECT_EQ(settings->text(AppState::onboardingDoneKey), std::optional<QString>(QStringLiteral("true")));
    EXPECT_FALSE(AppState(settings, false, nullptr).showOnboarding()) << "the next launch shows no tour";

    const std::vector<ProjectPackage> takes = ProjectStore::listProjectsOrEmpty(ProjectStore::projectsRoot());
    ASSERT_EQ(takes.size(), 1u);
    const Project take = takes.front().load();
    EXPECT_EQ(take.state, RecordingState::ready);
    EXPECT_NEAR(take.sourceDuration, 5, 1) << "a five-second take";
    EXPECT_GE(libraryChanges, 1);
    EXPECT_EQ(ShotStore::listings(ShotStore::folderURL()).size(), 1u) << "and one shot in the Shots folder";
}

} // namespace
} // namespace vistrel
