#pragma once

// Which window the user sees at a point of the screen: the topmost one in the display server's
// stacking order, pop-up menus and lists included, our own windows passed over. Element look-ups
// ask it first, so that a click names the control of the window it landed on rather than one of a
// window underneath; our windows that step aside ask it how they were stacked.

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel {

class WindowStack {
public:
    struct Window {
        std::int64_t pid = 0; // 0 when the window does not say which process drew it
        QRect frame;          // the client's content, global pixels
        // The client's own window (below a window manager's frame): the id its application knows.
        std::uint64_t id = 0;
        // A menu, an open list or a tooltip: a window the window manager leaves alone
        // (override-redirect), over the application's own.
        bool popup = false;
        QString title;
        QString appName; // the application as people know it (the window's class, else its process)
        // The name the application's desktop entry gives it, in the application's language;
        // empty without one.
        QString entryName;
    };
    enum class Layer {
        any,          // pop-ups included
        applications, // the windows the window manager keeps: pop-ups passed over
    };

    virtual ~WindowStack() = default;
    // None when no window is at the point or the server cannot be asked. Any thread.
    virtual std::optional<Window> topmostAt(QPoint globalPoint, Layer layer = Layer::any) = 0;
    // Every shown top-level window, ours too, from the bottom of the stacking order to its top,
    // each with its frame as the screen shows it (a window manager's decorations included); empty
    // when the server cannot be asked. Any thread.
    virtual std::vector<Window> bottomToTop() = 0;
    // Asks that our shown window `window` be stacked just below `sibling`, another application's
    // window (as a pager asks a window manager); nothing where the server cannot be asked. Any
    // thread.
    virtual void placeBelow(std::uint64_t window, std::uint64_t sibling) {
        (void)window;
        (void)sibling;
    }
};

} // namespace vistrel
