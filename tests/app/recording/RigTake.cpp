#include "tests/app/recording/RigTake.h"

#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "Vistrel/recording/RecordingController.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"


namespace vistrel {

std::optional<ProjectPackage> recordRigTake(DesktopRig& rig, double seconds) {
    PatternWindow helper(rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight)});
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
    recorder.options.microphoneID = DesktopRig::sineSourceName;
    std::optional<ProjectPackage> finished;
    recorder.onFinished = [&](const ProjectPackage& package) { finished = package; };
    recorder.start();
    if (!pumpUntil([&] { return recorder.state().phase == RecordingController::Phase::recording &&
                               recorder.elapsed() >= seconds; },
                  20000))
        return std::nullopt;
    QFuture<void> rest = recorder.stop(StopMethod::remote);
    pumpUntil([&] { return rest.isFinished(); }, 60000);
    return finished;
}

} // namespace vistrel
