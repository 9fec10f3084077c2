#pragma once

// What happens around the application's life: the work after launch, the hot keys' actions,
// reopening, and quitting. Quitting has one path, whatever asks for it (the menu, the tray, a
// termination signal, the session ending): editors are saved, running exports are cancelled only
// after the user agrees, and a take under way is stopped and waited for before the application
// ends. Main thread only.

#include "VistrelCore/shots/ShotCaptureMode.h"

#include <QObject>

#include <functional>

namespace vistrel {

class ShellActions;
class ShellRecorder;

class AppDelegate : public QObject {
    Q_OBJECT
public:
    // The global hot keys' actions.
    enum class HotKey {
        toggleRecording,
        togglePause,
        discard,
        showHUD,
        shotDisplay,
        shotArea,
        shotWindow,
        shotScrolling,
        captureText,
    };

    // `askCancelExports(n)` asks "Quit and cancel n exports?" and answers true for "Quit".
    AppDelegate(ShellRecorder& recorder, ShellActions& actions, std::function<bool(int)> askCancelExports,
                QObject* parent = nullptr);

    // The work after launch: makes sure the remote-control token exists (made on the pool); under
    // user-interface tests nothing further happens. Emits `launched` with whether the rest (hot
    // keys, repair of interrupted takes, diagnostics) should run.
    void finishLaunching(bool uiTesting);

    void handleHotKey(HotKey key);

    // Reopening with no visible window brings back a minimised Hub; true when the default
    // reopening should apply instead.
    bool handleReopen(bool hasVisibleWindows, bool hubMinimised);

    // Starts the one quit path; a quit already under way is not started twice.
    void requestQuit();
    bool isQuitting() const { return quitting_; }

    // The text of the export question.
    static QString cancelExportsQuestion(int running);

signals:
    void launched(bool fullLaunch);
    // Everything is saved and stopped: the application may end now.
    void readyToQuit();

private:
    void finishQuit();

    ShellRecorder& recorder_;
    ShellActions& actions_;
    std::function<bool(int)> askCancelExports_;
    bool quitting_ = false;
};

} // namespace vistrel
