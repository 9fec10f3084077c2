// Voice commands on a private desktop: the HUD starts a take of the display, and "stop
// recording", spoken by espeak-ng into the rig's microphone, stops it as a ready recording.

#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/testing/FakeCaptureDevices.h"
#include "Vistrel/recording/hud/HUDController.h"
#include "Vistrel/recording/hud/VoiceCommands.h"
#include "Vistrel/recording/overlays/RecordingFurniture.h"

#include "Render/platform/PhraseRecognizer.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include "tests/app/recording/hud/SpokenPhrase.h"
#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using paneltest::waitUntil;
using Phase = RecordingController::Phase;

// Runs a PulseAudio client of the rig to its end.
QString runPulse(const DesktopRig& rig, const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(rig.environment());
    process.start(program, arguments);
    // The client talks to the server this process's event loop does not serve: just wait.
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return {};
}

class VoiceCommandsRigTest : public storetest::StoreTest {};

TEST_F(VoiceCommandsRigTest, StopRecordingSpokenIntoTheMicrophoneStopsTheTake) {
    DesktopRig rig;
    // A microphone that hears what is played into the sink "voice".
    ASSERT_EQ(runPulse(rig, QStringLiteral("pactl"),
                       {QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=voice")}),
              QString());
    ASSERT_EQ(runPulse(rig, QStringLiteral("pactl"),
                       {QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                        QStringLiteral("master=voice.monitor"), QStringLiteral("source_name=voicemic")}),
              QString());
    QTemporaryDir folder;
    const QString spoken = folder.filePath(QStringLiteral("stop.wav"));
    ASSERT_TRUE(hudtest::writeWave(spoken, hudtest::spokenPhrase(QStringLiteral("stop recording"))));

    OwnWindows ownWindows;
    AppBackends backends(ownWindows, rig.display());
    const DisplayScreens::DisplayList displays = [&backends] { return backends.grabber().displays(); };
    RecordingFurniture furniture(displays, backends.compositing(), {});
    RecordingController::Environment env;
    backends.fill(env);
    env.furniture = &furniture;
    env.freeDiskSpace = [] { return std::nullopt; };
    env.appVersion = QStringLiteral("1.0");
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    recorder.options.target = CaptureTarget::display(ScreenDisplay::mainID(displays()).value_or(0));
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = false;
    recorder.options.microphoneID.reset();
    recorder.options.cameraID.reset();
    std::optional<ProjectPackage> finished;
    recorder.onFinished = [&](const ProjectPackage& package) { finished = package; };

    auto settings = std::make_shared<InMemorySettingsSuite>();
    settings->setText(VoiceCommands::enabledKey, QStringLiteral("true"));
    VoiceCommands voice({.devices = &backends.devices(),
                         .recognizer = PhraseRecognizer::system(VoiceCommands::phrases()),
                         .settings = settings,
                         .microphone = [] { return std::optional<QString>(QStringLiteral("voicemic")); },
                         .languageKnown = [] { return true; }});
    ASSERT_TRUE(voice.enabled()) << "the stored switch turns the commands on";
    FakeCaptureDevices noDevices;
    HUDController hud({.model = {.choices = {.recorder = recorder, .grabber = backends.grabber(), .devices = noDevices},
                                 .settings = settings,
                                 .freeDiskSpace = [] { return std::optional<qint64>(80'000'000'000); }},
                       .voice = &voice});
    EXPECT_FALSE(voice.listening()) << "nothing listens before a surface is on screen";
    hud.show();
    EXPECT_TRUE(voice.listening()) << voice.problem().value_or(QString()).toStdString();

    hud.primaryAction();
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::recording && recorder.elapsed() >= 1; }, 20000))
        << recorder.lastError().value_or("").toStdString();
    EXPECT_TRUE(voice.listening()) << "the take's own controls keep listening";

    QProcess play;
    play.setProcessEnvironment(rig.environment());
    play.start(QStringLiteral("paplay"), {QStringLiteral("--device=voice"), spoken});
    ASSERT_TRUE(waitUntil([&] { return finished.has_value() && recorder.state().phase == Phase::idle; }, 30000))
        << "the spoken command did not stop the take";
    play.waitForFinished(5000);
    EXPECT_EQ(finished->load().state, RecordingState::ready);
    QFile log(finished->fileURL(QStringLiteral("recording-log.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("stopped via: hotkey"));
    EXPECT_FALSE(voice.listening()) << "listening ends with the take while the console is away";
}

} // namespace
} // namespace vistrel
