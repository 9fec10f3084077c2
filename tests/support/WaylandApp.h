#pragma once

// The rig's Wayland desktop with the real vistrel-app started on it as a user starts it: its own
// home, settings and Projects folder, its windows found by title in the compositor's tree (sway's,
// or weston's scene graph), the desktop's shortcuts run as `vistrel-app --shortcut …` and the
// compositor's picture kept with the test's screenshots.
//
//     WaylandApp desktop;                             // throws when the rig cannot start
//     desktop.launch();                               // the Hub
//     desktop.waitForWindow(titled("Vistrel HUD"), 30000);

#include "tests/support/WaylandRig.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vistrel {

class WaylandPointer;

// A window as the compositor places it.
struct Placed {
    bool floating = false;
    bool fullScreen = false;
    // Sway's focus; weston does not tell its focus, so there the window in front of all others.
    bool focused = false;
    // Its content: without the frame Qt draws itself where the compositor draws none (weston).
    QRect rect;
};
std::string describe(const Placed& placed);

using TitleMatch = std::function<bool(const QString&)>;
TitleMatch titled(const QString& title);

class WaylandApp {
public:
    // `samples`: the interface-testing app, whose shots and takes are samples and which skips
    // the first-run sheets; `real`: a new user's.
    enum class Content { samples, real };
    explicit WaylandApp(WaylandRig::Options options = {}, Content content = Content::real);
    ~WaylandApp();
    WaylandApp(const WaylandApp&) = delete;
    WaylandApp& operator=(const WaylandApp&) = delete;

    QString projects() const { return home.filePath(QStringLiteral("Projects")); }
    QString waylandSocket() const;

    // Starts the application with the arguments and waits for a window titled `title`.
    bool launch(const QStringList& arguments = {}, const QString& title = QStringLiteral("Vistrel"));
    // A new user's first launch opens the tour: skipped with the pointer, as a user does.
    bool skipTour(WaylandPointer& pointer) const;
    // What the desktop's shortcut for `name` runs.
    bool shortcut(const QString& name) const;

    // The window once it shows; with `settled`, once it is placed so or when the time is up, as
    // it is placed then.
    std::optional<Placed> waitForWindow(const TitleMatch& title, int milliseconds,
                                        const std::function<bool(const Placed&)>& settled = {}) const;
    std::optional<Placed> window(const TitleMatch& title) const;
    // Where the pop-ups shown now are, where the compositor tells (weston; sway does not).
    std::optional<std::vector<QRect>> popups() const;
    bool waitUntilGone(const TitleMatch& title, int milliseconds) const;
    // Until the compositor shows something other than the desktop's background at `point`.
    bool waitUntilDrawn(QPoint point, int milliseconds) const;
    // The compositor's picture, kept with the test's screenshots (build/screenshots/wayland).
    void keepScreenshot(const QString& name) const;
    // Where the picture `name` is kept (a PNG in the test's screenshots of this compositor).
    QString screenshotPath(const QString& name) const;

    WaylandRig rig;
    QTemporaryDir home;
    QProcessEnvironment environment;
    QProcess app;
};

} // namespace vistrel
