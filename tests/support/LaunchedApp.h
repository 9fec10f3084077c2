#pragma once

// The real vistrel-app started on a desktop rig as a user starts it: its own home, settings and
// Projects folder, its windows waited for by name, its desktop actions called over the session
// bus, and takes recorded with the recording hot key while the test works the desktop.

#include "VistrelCore/project/ProjectPackage.h"
#include "tests/support/X11Windows.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

class DesktopRig;

// Asks `holds` every tenth of a second until it holds (true) or the time runs out (false).
bool pollUntil(const std::function<bool()>& holds, int milliseconds);

class LaunchedApp {
public:
    struct Options {
        // Skips the welcome tour and other first-run sheets (VISTREL_UI_TESTING); none leaves the
        // rig's setting as it is.
        std::optional<bool> uiTesting = true;
        // The Projects folder handed to the app, where takes are waited for; none: the app's own
        // choice (and no takes can be waited for).
        std::optional<QString> projects;
        // Further variables, set after the others (an empty value removes one).
        std::vector<std::pair<QString, QString>> variables;
    };

    // `home` is the app's HOME; its settings and data live below it.
    LaunchedApp(const DesktopRig& rig, const QString& home, Options options);
    LaunchedApp(const DesktopRig& rig, const QString& home) : LaunchedApp(rig, home, Options{}) {}
    // Quits the app if it still runs.
    ~LaunchedApp();
    LaunchedApp(const LaunchedApp&) = delete;
    LaunchedApp& operator=(const LaunchedApp&) = delete;

    QProcessEnvironment environment() const;
    // Starts the app with the arguments; false (with the failure reported) when it does not start.
    bool start(const QStringList& arguments = {});
    // Starts the app and waits for a window named `title`.
    std::optional<X11Windows::Window> launch(const QString& title, int milliseconds, const QStringList& arguments = {});
    std::optional<X11Windows::Window> waitForWindow(const QString& title, int milliseconds) const;
    // Asks the app to quit as the desktop does, and kills it when it does not.
    void quit(int milliseconds = 10000);
    QProcess& process() { return process_; }

    bool waitForBusName(int milliseconds) const;
    // Calls a desktop action and answers its reply text.
    QString callAction(const QString& method) const;
    // Waits until one package of the Projects folder, not among `known` (their paths), is in the
    // state and answers it.
    std::optional<ProjectPackage> waitForPackage(RecordingState state, int milliseconds,
                                                 const QStringList& known = {}) const;

    // Waits until the recording hot key is live, then presses it. A launch in testing mode
    // (Options::uiTesting) grabs no hot keys.
    bool pressRecordingHotKey(int milliseconds) const;
    // A take as a user records one: the hot key starts it (after its countdown), `during` runs once
    // the take's first frame is captured, the hot key stops it; the package once it is ready, or
    // none with the failure reported. Takes recorded before are passed over.
    std::optional<ProjectPackage> recordTake(const std::function<void()>& during);
    // Prints how the app ended, or where each of its threads is (with gdb, where there is one):
    // what a test that found the app stuck says of it.
    void printThreads();

private:
    const DesktopRig& rig_;
    QString home_;
    Options options_;
    QProcess process_;
};

} // namespace vistrel
