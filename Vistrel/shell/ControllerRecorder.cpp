#include "Vistrel/shell/ControllerRecorder.h"

#include "Vistrel/recording/RecordingController.h"

#include <QFuture>

namespace vistrel {

namespace {

ShellRecorder::State shellState(RecordingController::Phase phase) {
    using Phase = RecordingController::Phase;
    using State = ShellRecorder::State;
    switch (phase) {
    case Phase::countdown:
        return State::countdown;
    case Phase::idle:
        return State::idle;
    case Phase::preparing:
        return State::preparing;
    case Phase::recording:
        return State::recording;
    case Phase::paused:
        return State::paused;
    case Phase::finishing:
        return State::finishing;
    }
    return State::idle;
}

} // namespace

ControllerRecorder::ControllerRecorder(std::unique_ptr<RecordingController> controller, QObject* parent)
    : ShellRecorder(parent), controller_(std::move(controller)) {
    connect(controller_.get(), &RecordingController::stateChanged, this, &ShellRecorder::stateChanged);
}

ControllerRecorder::~ControllerRecorder() = default;

ShellRecorder::State ControllerRecorder::state() const { return shellState(controller_->state().phase); }

int ControllerRecorder::countdownSeconds() const { return controller_->state().secondsLeft; }

bool ControllerRecorder::needsScreenPermission() const { return controller_->needsScreenPermission(); }

void ControllerRecorder::start(std::function<void()> done) {
    // The start has done all it does synchronously: refused, or prepared and counting down.
    controller_->start();
    done();
}

void ControllerRecorder::stop(StopMethod via, std::function<void()> done) {
    controller_->stop(via).then(this, std::move(done));
}

void ControllerRecorder::discard() { controller_->discard(); }

void ControllerRecorder::pause() { controller_->pause(); }

void ControllerRecorder::resume() { controller_->resume(); }

void ControllerRecorder::toggle(StopMethod via) { controller_->toggle(via); }

void ControllerRecorder::cancelCountdown() { controller_->cancelCountdown(); }

void ControllerRecorder::stopAndWait(std::function<void()> done) {
    controller_->stopAndWait().then(this, std::move(done));
}

void ControllerRecorder::setTargetWindow(quint64 windowID) {
    controller_->options.target = CaptureTarget::window(static_cast<std::uint32_t>(windowID));
}

std::optional<QString> ControllerRecorder::cameraID() const { return controller_->options.cameraID; }

void ControllerRecorder::setCameraID(const QString& id) { controller_->options.cameraID = id; }

std::optional<QString> ControllerRecorder::microphoneID() const { return controller_->options.microphoneID; }

void ControllerRecorder::setMicrophoneID(const QString& id) { controller_->chooseMicrophone(id); }

void ControllerRecorder::clearNextTakeChoices() {
    controller_->projectTypeID.reset();
    controller_->projectTitle.reset();
}

} // namespace vistrel
