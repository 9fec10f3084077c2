#include "tests/support/RigTake.h"

#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "Vistrel/recording/RecordingController.h"
#include "tests/support/DesktopRig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace vistrel {

bool runEventsUntil(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

std::optional<ProjectPackage> recordRigTake(const DesktopRig& rig, const RigTakeOptions& options) {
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
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    recorder.options.target = CaptureTarget::display(*mainDisplay);
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = false;
    recorder.options.microphoneID = options.microphoneID;
    recorder.projectTitle = options.title;
    std::optional<ProjectPackage> finished;
    recorder.onFinished = [&](const ProjectPackage& package) { finished = package; };
    recorder.start();
    if (!runEventsUntil([&] { return recorder.state().phase == RecordingController::Phase::recording &&
                                     recorder.elapsed() >= options.seconds; },
                        20000))
        return std::nullopt;
    QFuture<void> rest = recorder.stop(StopMethod::remote);
    runEventsUntil([&] { return rest.isFinished(); }, 60000);
    return finished;
}

} // namespace vistrel
