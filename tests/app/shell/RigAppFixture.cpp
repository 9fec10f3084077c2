#include "tests/app/shell/RigAppFixture.h"

#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace vistrel {

void RigAppFixture::SetUp() {
    ASSERT_TRUE(home.isValid());
}

void RigAppFixture::TearDown() {
    if (app.state() == QProcess::NotRunning) return;
    app.kill();
    app.waitForFinished(10000);
}

void RigAppFixture::launch() {
    ASSERT_TRUE(launcher.launch(QStringLiteral("Vistrel"), 20000)) << "the Hub never showed";
    // The Hub can show before the desktop actions are on the bus, most of all on a busy machine.
    ASSERT_TRUE(waitForBusName(20000)) << "the desktop actions never reached the session bus";
}

bool RigAppFixture::waitForBusName(int milliseconds) const { return launcher.waitForBusName(milliseconds); }

QString RigAppFixture::callAction(const QString& method) const { return launcher.callAction(method); }

std::optional<ProjectPackage> RigAppFixture::waitForPackage(RecordingState state, int milliseconds) const {
    return launcher.waitForPackage(state, milliseconds);
}

std::optional<ProjectPackage> RigAppFixture::recordTakeStoppedByHotKey() {
    constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kR = 0x72;
    constexpr std::uint16_t kControlAltSuper = 4 | 8 | 64;
    SyntheticInput input(rig.display());
    // The hot keys are grabbed once the launch's repair of interrupted takes is done.
    if (!pollUntil([&] { return input.chordGrabbed(kR, kControlAltSuper); }, 60000)) {
        ADD_FAILURE() << "the recording hot key was never grabbed";
        return std::nullopt;
    }
    const QString started = callAction(QStringLiteral("StartRecording"));
    if (started != QStringLiteral("('Recording started.',)")) {
        ADD_FAILURE() << "StartRecording answered " << started.toStdString();
        return std::nullopt;
    }
    if (!waitForPackage(RecordingState::recording, 20000)) {
        ADD_FAILURE() << "no take was prepared";
        return std::nullopt;
    }
    // The control bar comes once the take's first frame is captured, after the countdown; then
    // two seconds of recording.
    if (!launcher.waitForWindow(QStringLiteral("Recording controls"), 180000)) {
        ADD_FAILURE() << "the take never started recording";
        return std::nullopt;
    }
    QThread::msleep(2000);
    input.keys({kControl, kAlt, kSuper, kR});
    std::optional<ProjectPackage> take = waitForPackage(RecordingState::ready, 90000);
    if (!take) ADD_FAILURE() << "the take never became ready";
    return take;
}

QStringList recordingLogLines(const ProjectPackage& package) {
    QFile file(package.fileURL(QStringLiteral("recording-log.txt")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

} // namespace vistrel
