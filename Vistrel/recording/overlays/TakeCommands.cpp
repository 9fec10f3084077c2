#include "Vistrel/recording/overlays/TakeCommands.h"

#include "Vistrel/recording/RecordingController.h"

#include <QPointer>
#include <QTimer>

namespace vistrel::TakeCommands {

using Phase = RecordingController::Phase;

void togglePause(RecordingController& recorder) {
    if (recorder.state().phase == Phase::recording)
        recorder.pause();
    else if (recorder.state().phase == Phase::paused)
        recorder.resume();
}

void stop(RecordingController& recorder, StopMethod via) {
    QTimer::singleShot(0, &recorder, [&recorder, via] { recorder.stop(via); });
}

void discard(RecordingController& recorder) {
    QTimer::singleShot(0, &recorder, [&recorder] { recorder.discard(); });
}

bool canRestart(const RecordingController& recorder) {
    return !recorder.takeLimit.has_value();
}

void restart(RecordingController& recorder) {
    if (!canRestart(recorder)) return;
    QTimer::singleShot(
        0, &recorder, [&recorder] { recorder.discard().then(&recorder, [&recorder] { recorder.start(); }); });
}

} // namespace vistrel::TakeCommands
