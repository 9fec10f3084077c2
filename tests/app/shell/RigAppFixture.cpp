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
    QProcessEnvironment env = rig.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(ProjectStore::projectsRootVariable, projects());
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(vistrel::testpaths::app(), {});
    ASSERT_TRUE(app.waitForStarted(5000));
    ASSERT_TRUE(X11Windows(rig.display()).waitFor(QStringLiteral("Vistrel"), 20000))
        << "the Hub never showed";
    // The Hub can show before the desktop actions are on the bus, most of all on a busy machine.
    ASSERT_TRUE(waitForBusName(20000)) << "the desktop actions never reached the session bus";
}

bool RigAppFixture::waitForBusName(int milliseconds) const {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QProcess bus;
        bus.setProcessEnvironment(rig.environment());
        bus.start(QStringLiteral("gdbus"), {"call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                                            "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.NameHasOwner",
                                            "com.vistrel.Vistrel"});
        if (bus.waitForFinished(10000) && bus.readAllStandardOutput().contains("true")) return true;
        QThread::msleep(100);
    }
    return false;
}

QString RigAppFixture::callAction(const QString& method) const {
    QProcess bus;
    bus.setProcessEnvironment(rig.environment());
    bus.start(QStringLiteral("gdbus"), {"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path",
                                        "/com/vistrel/Vistrel", "--method", "com.vistrel.Vistrel." + method});
    if (!bus.waitForFinished(60000)) return QStringLiteral("no answer");
    return QString::fromUtf8(bus.readAllStandardOutput() + bus.readAllStandardError()).trimmed();
}

std::optional<ProjectPackage> RigAppFixture::waitForPackage(RecordingState state, int milliseconds) const {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        for (const ProjectPackage& package : packages()) {
            try {
                if (package.load().state == state) return package;
            } catch (const std::exception&) {
                // Still being written.
            }
        }
        QThread::msleep(200);
    }
    return std::nullopt;
}

std::optional<ProjectPackage> RigAppFixture::recordTakeStoppedByHotKey() {
    // The hot keys are grabbed once the launch's repair of interrupted takes is done.
    QThread::msleep(1500);
    const QString started = callAction(QStringLiteral("StartRecording"));
    if (started != QStringLiteral("('Recording started.',)")) {
        ADD_FAILURE() << "StartRecording answered " << started.toStdString();
        return std::nullopt;
    }
    if (!waitForPackage(RecordingState::recording, 20000)) {
        ADD_FAILURE() << "no take was prepared";
        return std::nullopt;
    }
    QThread::msleep(3000 + 2000); // the countdown, then two seconds of recording
    constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kR = 0x72;
    SyntheticInput(rig.display()).keys({kControl, kAlt, kSuper, kR});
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
