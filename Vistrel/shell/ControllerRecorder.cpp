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
    : ShellRecorder(parent), m_controller(std::move(controller)) {
    connect(m_controller.get(), &RecordingController::stateChanged, this, &ShellRecorder::stateChanged);
}

ControllerRecorder::~ControllerRecorder() = default;

ShellRecorder::State ControllerRecorder::state() const { return shellState(m_controller->state().phase); }

int ControllerRecorder::countdownSeconds() const { return m_controller->state().secondsLeft; }

bool ControllerRecorder::needsScreenPermission() const { return m_controller->needsScreenPermission(); }

void ControllerRecorder::start(std::function<void()> done) {
    // The start has done all it does synchronously: refused, or prepared and counting down.
    m_controller->start();
    done();
}

void ControllerRecorder::stop(StopMethod via, std::function<void()> done) {
    m_controller->stop(via).then(this, std::move(done));
}

void ControllerRecorder::discard() { m_controller->discard(); }

void ControllerRecorder::pause() { m_controller->pause(); }

void ControllerRecorder::resume() { m_controller->resume(); }

void ControllerRecorder::toggle(StopMethod via) { m_controller->toggle(via); }

void ControllerRecorder::cancelCountdown() { m_controller->cancelCountdown(); }

void ControllerRecorder::stopAndWait(std::function<void()> done) {
    m_controller->stopAndWait().then(this, std::move(done));
}

void ControllerRecorder::setTargetWindow(quint64 windowID) {
    m_controller->options.target = CaptureTarget::window(static_cast<std::uint32_t>(windowID));
}

std::optional<QString> ControllerRecorder::cameraID() const { return m_controller->options.cameraID; }

void ControllerRecorder::setCameraID(const QString& id) { m_controller->options.cameraID = id; }

std::optional<QString> ControllerRecorder::microphoneID() const { return m_controller->options.microphoneID; }

void ControllerRecorder::setMicrophoneID(const QString& id) { m_controller->options.microphoneID = id; }

void ControllerRecorder::clearNextTakeChoices() {
    m_controller->projectTypeID.reset();
    m_controller->projectTitle.reset();
}

} // namespace vistrel
