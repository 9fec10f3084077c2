#include "Vistrel/shell/AppDelegate.h"

#include "Vistrel/shell/ShellActions.h"
#include "Vistrel/shell/ShellRecorder.h"
#include "VistrelCore/inputs/RemoteControl.h"

namespace vistrel {

AppDelegate::AppDelegate(ShellRecorder& recorder, ShellActions& actions, std::function<bool(int)> askCancelExports,
                         QObject* parent)
    : QObject(parent), m_recorder(recorder), m_actions(actions), m_askCancelExports(std::move(askCancelExports)) {}

void AppDelegate::finishLaunching(bool uiTesting) {
    // Creates the token on first launch so clients such as the command-line tool can read it.
    (void)RemoteControl::token();
    emit launched(!uiTesting);
}

void AppDelegate::handleHotKey(HotKey key) {
    using State = ShellRecorder::State;
    switch (key) {
    case HotKey::toggleRecording:
        m_recorder.toggle(StopMethod::hotkey);
        break;
    case HotKey::togglePause:
        if (m_recorder.state() == State::recording) m_recorder.pause();
        else if (m_recorder.state() == State::paused) m_recorder.resume();
        break;
    case HotKey::discard:
        m_recorder.discard();
        break;
    case HotKey::showHUD:
        m_actions.toggleHUD();
        break;
    case HotKey::shotDisplay:
        m_actions.takeShot(ShotCaptureMode::display);
        break;
    case HotKey::shotArea:
        m_actions.takeShot(ShotCaptureMode::area);
        break;
    case HotKey::shotWindow:
        m_actions.takeShot(ShotCaptureMode::window);
        break;
    case HotKey::shotScrolling:
        m_actions.takeShot(ShotCaptureMode::scrolling);
        break;
    case HotKey::captureText:
        m_actions.captureText();
        break;
    }
}

bool AppDelegate::handleReopen(bool hasVisibleWindows, bool hubMinimised) {
    if (!hasVisibleWindows && hubMinimised) {
        m_actions.showHub();
        return false;
    }
    return true;
}

QString AppDelegate::cancelExportsQuestion(int running) { return tr("Quit and cancel %1 exports?").arg(running); }

void AppDelegate::requestQuit() {
    if (m_quitting) return;
    m_actions.saveAllEditors();
    if (const int running = m_actions.runningExports(); running > 0) {
        if (!m_askCancelExports || !m_askCancelExports(running)) return;
        m_actions.cancelAllExports();
    }
    m_quitting = true;
    if (m_recorder.isIdle()) return finishQuit();
    // The take's files are finished before the application ends, however long that takes.
    m_recorder.stopAndWait([this] {
        m_actions.saveAllEditors();
        finishQuit();
    });
}

void AppDelegate::finishQuit() { emit readyToQuit(); }

} // namespace vistrel
