#include "Vistrel/recording/scripts/ControllerScriptRecorder.h"

#include "Vistrel/recording/RecordingDefaults.h"
#include "VistrelCore/library/PresetStore.h"

#include <QCoreApplication>

namespace vistrel {

ControllerScriptRecorder::ControllerScriptRecorder(RecordingController& controller, ScreenGrabber& screen,
                                                   std::shared_ptr<SettingsSuite> defaults)
    : m_controller(controller), m_screen(screen), m_defaults(std::move(defaults)) {}

ScriptRecorder::Phase ControllerScriptRecorder::phase() const {
    return m_controller.state().phase;
}

int ControllerScriptRecorder::countdownSeconds() const {
    return m_controller.countdownSeconds;
}

void ControllerScriptRecorder::setCountdownSeconds(int seconds) {
    m_controller.countdownSeconds = seconds;
    if (m_defaults) RecordingDefaults::write(*m_defaults, m_controller.options, seconds);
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
            m_controller.presetID = preset.id;
            return true;
        }
    }
    return false;
}

std::vector<ScreenWindow> ControllerScriptRecorder::windows() {
    try {
        return m_screen.windows();
    } catch (const std::exception&) {
        return {}; // no display server: nothing to match
    }
}

std::optional<ScreenDisplay> ControllerScriptRecorder::mainDisplay() {
    std::vector<ScreenDisplay> displays;
    try {
        displays = m_screen.displays();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    for (const ScreenDisplay& display : displays)
        if (display.isMain) return display;
    if (displays.empty()) return std::nullopt;
    return displays.front();
}

void ControllerScriptRecorder::recordDisplay(std::uint32_t displayID) {
    m_controller.options.target = CaptureTarget::display(displayID);
}

std::optional<std::uint32_t> ControllerScriptRecorder::findWindow(const QString& app) {
    for (const ScreenWindow& window : windows()) {
        if (window.appName.contains(app, Qt::CaseInsensitive) || window.appID == app) return window.id;
    }
    return std::nullopt;
}

void ControllerScriptRecorder::recordWindow(std::uint32_t windowID) {
    m_controller.options.target = CaptureTarget::window(windowID);
}

std::optional<qint64> ControllerScriptRecorder::frontmostProcess() {
    const qint64 own = QCoreApplication::applicationPid();
    for (const ScreenWindow& window : windows()) {
        if (window.pid > 0 && window.pid != own) return window.pid;
    }
    return std::nullopt;
}

void ControllerScriptRecorder::start() {
    m_controller.start();
}

void ControllerScriptRecorder::stop(std::function<void()> done) {
    m_controller.stop(StopMethod::remote).then(&m_controller, std::move(done));
}

void ControllerScriptRecorder::discard(std::function<void()> done) {
    m_controller.discard().then(&m_controller, std::move(done));
}

} // namespace vistrel
