#include "Vistrel/recording/scripts/ControllerScriptRecorder.h"

#include "Vistrel/recording/RecordingDefaults.h"
#include "Vistrel/recording/panel/WindowPicker.h"
#include "VistrelCore/library/PresetStore.h"

#include <QCoreApplication>

#include <utility>

namespace vistrel {

ControllerScriptRecorder::ControllerScriptRecorder(RecordingController& controller, ScreenGrabber& screen,
                                                   std::shared_ptr<SettingsSuite> defaults)
    : controller_(controller), screen_(screen), defaults_(std::move(defaults)) {}

ScriptRecorder::Phase ControllerScriptRecorder::phase() const {
    return controller_.state().phase;
}

int ControllerScriptRecorder::countdownSeconds() const {
    return controller_.countdownSeconds;
}

void ControllerScriptRecorder::setCountdownSeconds(int seconds) {
    controller_.countdownSeconds = seconds;
    if (defaults_) RecordingDefaults::write(*defaults_, controller_.options, seconds);
}

bool ControllerScriptRecorder::applyPreset(const QString& text) {
    std::vector<RecordingPreset> presets;
    try {
        presets = PresetStore().allPresets();
    } catch (const std::exception&) {
        presets = PresetStore::builtInPresets();
    }
    for (const RecordingPreset& preset : presets) {
        if (preset.id == text || preset.name.compare(text, Qt::CaseInsensitive) == 0) {
            controller_.presetID = preset.id;
            return true;
        }
    }
    return false;
}

std::vector<ScreenWindow> ControllerScriptRecorder::windows() {
    try {
        return screen_.windows();
    } catch (const std::exception&) {
        return {}; // no display server: nothing to match
    }
}

std::optional<ScreenDisplay> ControllerScriptRecorder::mainDisplay() {
    std::vector<ScreenDisplay> displays;
    try {
        displays = screen_.displays();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    for (const ScreenDisplay& display : displays)
        if (display.isMain) return display;
    if (displays.empty()) return std::nullopt;
    return displays.front();
}

void ControllerScriptRecorder::recordDisplay(std::uint32_t displayID) {
    controller_.options.target = CaptureTarget::display(displayID);
}

std::optional<std::uint32_t> ControllerScriptRecorder::findWindow(const QString& app) {
    return WindowPicker::find(WindowPicker::items(windows(), WindowPicker::ownIdentifier()), app);
}

void ControllerScriptRecorder::recordWindow(std::uint32_t windowID) {
    controller_.options.target = CaptureTarget::window(windowID);
}

std::optional<qint64> ControllerScriptRecorder::frontmostProcess() {
    const qint64 own = QCoreApplication::applicationPid();
    for (const ScreenWindow& window : windows()) {
        if (window.pid > 0 && window.pid != own) return window.pid;
    }
    return std::nullopt;
}

void ControllerScriptRecorder::start() {
    controller_.start();
}

std::optional<QString> ControllerScriptRecorder::startProblem() const {
    return controller_.lastError();
}

void ControllerScriptRecorder::stop(std::function<void()> done) {
    controller_.stop(StopMethod::remote).then(&controller_, std::move(done));
}

void ControllerScriptRecorder::discard(std::function<void()> done) {
    controller_.discard().then(&controller_, std::move(done));
}

void ControllerScriptRecorder::setOnTakeEnded(std::function<void()> ended) {
    QObject::disconnect(takeEnded_);
    if (!ended) return;
    auto previous = std::make_shared<Phase>(controller_.state().phase);
    takeEnded_ = QObject::connect(&controller_, &RecordingController::stateChanged, &controller_,
                                  [previous, ended = std::move(ended)](RecordingController::State state) {
                                      const Phase before = std::exchange(*previous, state.phase);
                                      const bool wasUnderWay = before != Phase::idle && before != Phase::finishing;
                                      const bool isOver = state.phase == Phase::idle || state.phase == Phase::finishing;
                                      if (wasUnderWay && isOver) ended();
                                  });
}

} // namespace vistrel
