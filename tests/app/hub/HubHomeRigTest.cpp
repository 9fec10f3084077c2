// The home page over the real recorder on a private desktop: the number key 1 chooses the
// display, the reactor starts a take of it and the take appears under Recent; a project type's
// Record starts a take that carries its preset's look; a recording script run from the Scripts
// page records a take of its own. The recorder HUD is left out: what opens it starts the take, as
// the HUD's record button does.

#include "HubFixture.h"

#include "Vistrel/AppBackends.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCardButton.h"
#include "Vistrel/design/controls/VReactorButton.h"
#include "Vistrel/hub/window/HubCaptureStrip.h"
#include "Vistrel/hub/window/HubHomePage.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/hub/window/ProjectTypeCard.h"
#include "Vistrel/hub/window/ScriptsPage.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/scripts/ControllerScriptRecorder.h"
#include "Vistrel/recording/scripts/ScriptRunner.h"
#include "Vistrel/shell/HubWindow.h"
#include "VistrelCore/library/PresetStore.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class HubHomeRigTest : public ::testing::Test {
protected:
    HubHomeRigTest() {
        RecordingController::Environment env;
        backends.fill(env);
        env.freeDiskSpace = [] { return std::nullopt; };
        recorder = std::make_unique<RecordingController>(std::move(env));
        recorder->countdownSeconds = 0;
        recorder->options.codec = RecordingWriter::VideoCodec::h264;
        recorder->options.frameRate = 30;
        recorder->options.systemAudio = false;
        recorder->options.microphoneID.reset();
        recorder->options.target = CaptureTarget::window(1);
        recorder->onFinished = [this](const ProjectPackage& package) { finished.push_back(package); };
    }

    void openHub() {
        hub = std::make_unique<HubWindow>(*fixture.state, HubView::Options{});
        hub->view().hub().attachRecorder(
            {.recorder = *recorder, .grabber = backends.grabber(), .devices = backends.devices(),
             .settings = fixture.settings, .isGranted = [](PermissionKind) { return true; }},
            {.preset =
                 [](const QString& id) {
                     const PresetStore presets;
                     return presets.preset(id).value_or(presets.defaultPreset());
                 },
             .openScript = [](const QString&) { return false; },
             // What the HUD's record button would do.
             .openHUD = [this] { recorder->start(); },
             .beep = [] {}});
        hub->setAttribute(Qt::WA_DontShowOnScreen);
        hub->resize(HubWindow::kDefaultSize);
        hub->show();
        ASSERT_TRUE(waitUntil([&] { return model().library().loaded(); }));
    }

    // Scripts find elements over AT-SPI, which the desktop must have switched on.
    void switchAccessibilityOn() const {
        for (int attempt = 0; attempt < 50; ++attempt) {
            QProcess enable;
            enable.setProcessEnvironment(rig.environment());
            enable.start(QStringLiteral("dbus-send"),
                         {QStringLiteral("--session"), QStringLiteral("--dest=org.a11y.Bus"),
                          QStringLiteral("--print-reply"), QStringLiteral("/org/a11y/bus"),
                          QStringLiteral("org.freedesktop.DBus.Properties.Set"),
                          QStringLiteral("string:org.a11y.Status"), QStringLiteral("string:IsEnabled"),
                          QStringLiteral("variant:boolean:true")});
            enable.waitForFinished(5000);
            if (enable.exitCode() == 0) return;
            QThread::msleep(100);
        }
        FAIL() << "the accessibility bus never answered";
    }

    HubModel& model() { return hub->view().hub(); }
    HubHomePage& home() { return *hub->view().homePage(); }

    // Lets the take run for `seconds`, stops it and waits for its package and the listing.
    std::optional<ProjectPackage> finishTake(double seconds) {
        const size_t before = finished.size();
        if (!waitUntil([&] { return recorder->state().phase == RecordingController::Phase::recording; })) return {};
        QThread::msleep(int(seconds * 1000));
        QFuture<void> stopping = recorder->stop(StopMethod::remote);
        if (!waitUntil([&] { return stopping.isFinished() && finished.size() > before; })) return {};
        listNow(model().library());
        return finished.back();
    }

    DesktopRig rig{DesktopRig::Options{.sound = true, .accessibility = true}};
    PatternWindow pattern{rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight)}};
    HubFixture fixture;
    OwnWindows ownWindows;
    AppBackends backends{ownWindows, rig.display()};
    std::unique_ptr<RecordingController> recorder;
    std::vector<ProjectPackage> finished;
    std::unique_ptr<HubWindow> hub;
};

TEST_F(HubHomeRigTest, KeyOneRecordsTheDisplayAndTheTakeIsListedUnderRecent) {
    openHub();
    HubCaptureStrip* strip = home().captureStrip();
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->sourceCard(HubCapture::Source::display)->isSelected());
    hub->view().setFocus();
    QKeyEvent one(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QCoreApplication::sendEvent(&hub->view(), &one);
    ASSERT_EQ(recorder->options.target.kind, CaptureTarget::Kind::display);
    EXPECT_TRUE(strip->sourceCard(HubCapture::Source::display)->isSelected());

    home().hero()->reactor()->click();
    const std::optional<ProjectPackage> take = finishTake(2);
    ASSERT_TRUE(take) << "the take did not record";
    const Project project = take->load();
    EXPECT_GT(project.sourceDuration, 1.0);
    ASSERT_TRUE(waitUntil([&] { return home().recentCards().size() == 1; }));
    EXPECT_EQ(home().recentCards().front()->accessibleName(), project.displayTitle());
}

TEST_F(HubHomeRigTest, AProjectTypesRecordTakesItsPresetsLook) {
    recorder->options.target = CaptureTarget::display(0);
    openHub();
    hub->view().setFocus();
    QKeyEvent one(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QCoreApplication::sendEvent(&hub->view(), &one);
    // A type whose preset is not the recorder's current one.
    ProjectTypeCard* chosen = nullptr;
    for (ProjectTypeCard* card : home().typeCards())
        if (card->type().presetID != recorder->presetID && card->type().capture != ProjectType::Capture::window &&
            card->type().capture != ProjectType::Capture::iPhone && card->type().capture != ProjectType::Capture::area)
            chosen = card;
    ASSERT_TRUE(chosen);
    const ProjectType type = chosen->type();
    const RecordingPreset preset = PresetStore().preset(type.presetID).value_or(PresetStore().defaultPreset());
    chosen->recordButton()->click();
    EXPECT_EQ(recorder->presetID, preset.id);
    const std::optional<ProjectPackage> take = finishTake(2);
    ASSERT_TRUE(take) << "the take did not record";
    const Project project = take->load();
    EXPECT_EQ(project.look().background, preset.look.background);
    EXPECT_EQ(project.look().cursor, preset.look.cursor);
    EXPECT_EQ(project.captions, preset.captions);
}

TEST_F(HubHomeRigTest, AScriptRunFromTheScriptsPageRecordsATake) {
    switchAccessibilityOn();
    recorder->options.target = CaptureTarget::display(0);
    const QString folder = QDir(fixture.projects()).filePath(QStringLiteral("Scripts"));
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("pause.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"name": "Two quiet seconds", "steps": [{"wait": 2}]})");
    file.close();
    openHub();
    hub->view().setFocus();
    QKeyEvent one(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QCoreApplication::sendEvent(&hub->view(), &one);
    ControllerScriptRecorder scripted(*recorder, backends.grabber(), fixture.settings);
    std::optional<QString> stopped; // why the run stopped early
    ScriptRunner runner({&scripted, &backends.launcher(), &backends.syntheticEvents(), &backends.accessibleTree(),
                         [&](const QString& text) {
                             stopped = text;
                             fixture.state->setNotice(text);
                         }});
    hub->view().setScriptRunner([&runner](const RecordingScript& script) { runner.run(script); });

    model().setPage(HubModel::Page::scripts);
    ScriptsPage* page = hub->view().scriptsPage();
    ASSERT_TRUE(waitUntil([&] { return page->rows().size() == 1; }));
    bool ended = false;
    QObject::connect(&runner, &ScriptRunner::finished, [&ended] { ended = true; });
    page->rows().front()->runButton()->click();
    const auto within30s = [](const std::function<bool()>& done) {
        return waitUntil(done) || waitUntil(done) || waitUntil(done);
    };
    ASSERT_TRUE(within30s([&] { return ended; }))
        << "the script did not end: " << fixture.state->notice().value_or(QString()).toStdString() << " state "
        << int(recorder->state().phase);
    // A run that stopped early brings no take: its sentence, not a wait for one.
    ASSERT_FALSE(stopped) << stopped->toStdString();
    ASSERT_TRUE(within30s([&] { return !finished.empty(); })) << fixture.state->notice().value_or(QString()).toStdString();
    EXPECT_GT(finished.back().load().sourceDuration, 1.5);
    listNow(model().library());
    EXPECT_EQ(model().library().items().size(), 1u);
}

} // namespace
} // namespace vistrel
