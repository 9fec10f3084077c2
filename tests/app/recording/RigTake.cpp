#include "tests/app/recording/RigTake.h"

#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "Vistrel/recording/RecordingController.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/SyntheticInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace vistrel {
namespace {

bool runUntil(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

} // namespace

std::optional<ProjectPackage> recordRigTake(const DesktopRig& rig, const RigTakeOptions& options) {
    std::optional<PatternWindow> helper;
    if (options.pattern)
        helper.emplace(rig.display(),
                       PatternWindow::Options{.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight)});
    OwnWindows ownWindows;
    XcbScreenGrabber lister(ownWindows, rig.display());
    std::optional<std::uint32_t> mainDisplay;
    for (const ScreenDisplay& display : lister.displays())
        if (display.isMain) mainDisplay = display.id;
    if (!mainDisplay) return std::nullopt;
    AppBackends backends(ownWindows, rig.display());
    RecordingController::Environment env;
    backends.fill(env);
    env.freeDiskSpace = [] { return std::nullopt; };
    if (options.noticeShown) env.showNotice = options.noticeShown;
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    recorder.options.target = CaptureTarget::display(*mainDisplay);
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = options.systemAudio;
    if (options.microphone)
        recorder.options.microphoneID = options.microphoneSource.value_or(DesktopRig::sineSourceName);
    else
        recorder.options.microphoneID.reset();
    recorder.projectTitle = options.title;
    std::optional<ProjectPackage> finished;
    recorder.onFinished = [&](const ProjectPackage& package) { finished = package; };
    if (options.prepared) options.prepared(recorder);
    recorder.start();
    // The take's own length and up to 20 s more for its start, however long it is.
    const auto recordedFor = [&](double seconds) {
        return runUntil(
            [&] {
                return recorder.state().phase == RecordingController::Phase::recording &&
                       recorder.elapsed() >= seconds;
            },
            int(seconds * 1000) + 20000);
    };
    if (options.during) {
        if (!recordedFor(1.0)) return std::nullopt;
        options.during();
    }
    if (!recordedFor(options.seconds)) return std::nullopt;
    QFuture<void> rest = recorder.stop(StopMethod::remote);
    runUntil([&] { return rest.isFinished(); }, 60000);
    return finished;
}

void clickWithAnswer(const DesktopRig& rig, QPoint point) {
    SyntheticInput input(rig.display());
    input.moveTo(point);
    QThread::msleep(300);
    input.click();
    const PatternWindow answer(rig.display(), {.frame = QRect(point - QPoint(120, 60), QSize(240, 120)),
                                               .title = QStringLiteral("Answer"),
                                               .plain = qRgb(250, 250, 250)});
    QThread::msleep(1200);
}

} // namespace vistrel
