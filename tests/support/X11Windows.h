#pragma once

// What a test sees of an X display: the named top-level windows (with their place, size, minimum
// size, whether they are shown and, under a window manager, whether it manages them, their frame
// and maximised state) and a picture of the whole screen; it can ask the window manager to
// maximise, move, minimise or close a window.

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class X11Windows {
public:
    struct Window {
        quint32 id = 0;
        QString name;
        QRect geometry; // in root coordinates
        QSize minimumSize;
        bool viewable = false;
        // The window manager's decorations around it (_NET_FRAME_EXTENTS); none without one.
        QMargins frameExtents;
        // _NET_WM_STATE holds both maximised states.
        bool maximized = false;
        // A window manager has taken it in: its WM_STATE says normal and it has frame extents.
        bool managed = false;

        QRect frame() const { return geometry.marginsAdded(frameExtents); }
        // The place in the stacking order of its top-level window (a window manager's frame, or
        // the window itself): higher is nearer the viewer.
        int stackingOrder = 0;
    };

    // Throws std::runtime_error when the display cannot be opened.
    explicit X11Windows(const QString& display);
    ~X11Windows();

    // The children of the root (and their children, for reparenting window managers) that
    // have a name.
    std::vector<Window> windows() const;
    // The frames of the viewable override-redirect children of the root (menus, open lists,
    // tooltips), bottom to top.
    std::vector<QRect> popups() const;
    // The first viewable window named `name`, if any.
    std::optional<Window> find(const QString& name) const;
    // Polls until `name` is viewable (or not, with `viewable` false) or the time runs out.
    std::optional<Window> waitFor(const QString& name, int timeoutMs, bool viewable = true) const;

    // The window that has the keyboard, as the window manager says (_NET_ACTIVE_WINDOW): the
    // client's own window, as `Window::id`; 0 for none.
    quint32 activeWindow() const;

    // Asks the window manager to maximise the window (an EWMH _NET_WM_STATE request).
    void maximize(quint32 window) const;
    // Asks the window manager to move the window's top-left corner to `to` (root coordinates), as
    // pagers and keyboard moves do (an EWMH _NET_MOVERESIZE_WINDOW request).
    void move(quint32 window, QPoint to) const;
    // Asks the window manager to minimise (iconify) the window, as its title bar's button would.
    void minimize(quint32 window) const;

    QImage grabScreen() const;
    // A part of the screen, in root coordinates (inside the screen); null when the server refuses.
    QImage grab(const QRect& area) const;
    // Asks the window to close as its title bar's close button does (WM_DELETE_WINDOW).
    void requestClose(const Window& window) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel
