#include "Vistrel/shell/AppDelegate.h"

#include "Vistrel/shell/ShellActions.h"
#include "Vistrel/shell/ShellRecorder.h"
#include "VistrelCore/inputs/RemoteControl.h"

#include <QThreadPool>

namespace vistrel {

AppDelegate::AppDelegate(ShellRecorder& recorder, ShellActions& actions, std::function<bool(int)> askCancelExports,
                         QObject* parent)
    : QObject(parent), recorder_(recorder), actions_(actions), askCancelExports_(std::move(askCancelExports)) {}

void AppDelegate::finishLaunching(bool uiTesting) {
    // Creates the token on first launch so clients such as the command-line tool can read it. On
    // the pool: the first launch writes it to the settings file, a synced write the first
    // screen's last drawing would otherwise wait for.
    QThreadPool::globalInstance()->start([] { (void)RemoteControl::token(); });
    emit launched(!uiTesting);
}

void AppDelegate::handleHotKey(HotKey key) {
    using State = ShellRecorder::State;
    switch (key) {
    case HotKey::toggleRecording:
        recorder_.toggle(StopMethod::hotkey);
        break;
    case HotKey::togglePause:
        if (recorder_.state() == State::recording) recorder_.pause();
        else if (recorder_.state() == State::paused) recorder_.resume();
        break;
    case HotKey::discard:
        recorder_.discard();
        break;
    case HotKey::showHUD:
        actions_.toggleHUD();
        break;
    case HotKey::shotDisplay:
        actions_.takeShot(ShotCaptureMode::display);
        break;
    case HotKey::shotArea:
        actions_.takeShot(ShotCaptureMode::area);
        break;
    case HotKey::shotWindow:
        actions_.takeShot(ShotCaptureMode::window);
        break;
    case HotKey::shotScrolling:
        actions_.takeShot(ShotCaptureMode::scrolling);
        break;
    case HotKey::captureText:
        actions_.captureText();
        break;
    }
}

bool AppDelegate::handleReopen(bool hasVisibleWindows, bool hubMinimised) {
    if (!hasVisibleWindows && hubMinimised) {
        actions_.showHub();
        return false;
    }
    return true;
}

QString AppDelegate::cancelExportsQuestion(int running) { return tr("Quit and cancel %n exports?", nullptr, running); }

void AppDelegate::requestQuit() {
    if (quitting_) return;
    actions_.saveAllEditors();
    if (const int running = actions_.runningExports(); running > 0) {
        if (!askCancelExports_ || !askCancelExports_(running)) return;
        actions_.cancelAllExports();
    }
    quitting_ = true;
    if (recorder_.isIdle()) return finishQuit();
    // The take's files are finished before the application ends, however long that takes.
    recorder_.stopAndWait([this] {
        actions_.saveAllEditors();
        finishQuit();
    });
}

void AppDelegate::finishQuit() { emit readyToQuit(); }

} // namespace vistrel
