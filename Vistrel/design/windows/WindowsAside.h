#pragma once

// The application's own windows off the screen while something looks at the screen beneath them
// (a shot, a text capture). Every shown top-level window is hidden when the hold is made and shown
// again, in the same order, at `bringBack()` or when the last copy of the hold goes, whichever
// comes first: a capture that ends, is cancelled, fails or is dropped halfway gives the user their
// windows back all the same. Those that were in front of every other application's window they
// overlap come back in front again, in their order, and the one that was active is active again;
// the others come back below the window in front, which keeps the keyboard.
// Main thread only.

#include "Vistrel/platform/WindowStack.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vistrel {

class WindowsAside {
public:
    using Hold = std::shared_ptr<WindowsAside>;

    // Long enough for hidden windows to be unmapped before a grab looks.
    static constexpr int kUnmapMs = 30;

    // Whether `then` waits until the window system has had the time to take the windows off the
    // screen, or runs at once, for a grab that itself waits until they are gone.
    enum class Wait { forUnmapping, none };

    // How the display server stacks the windows (it must outlive the holds); none (the default):
    // windows come back where the window manager puts them.
    static void setStack(WindowStack* stack);

    // Hides the windows and runs `then` with the hold as `wait` says; at once when none was shown.
    static void stepAside(std::function<void(Hold)> then, Wait wait = Wait::forUnmapping);

    // What comes back active: the window that was, or none.
    enum class Focus { asBefore, none };

    // Hides the shown top-level windows that `hides` accepts (none: every one).
    explicit WindowsAside(std::function<bool(const QWidget&)> hides = {});
    ~WindowsAside();
    WindowsAside(const WindowsAside&) = delete;
    WindowsAside& operator=(const WindowsAside&) = delete;

    // Shows the hidden windows again; later calls do nothing.
    void bringBack(Focus focus = Focus::asBefore);
    bool hidAny() const { return !hidden_.empty(); }

private:
    struct Hidden {
        QPointer<QWidget> window;
        QPoint place; // where it was
        bool inFront = false;
        // Not in front: the lowest other application's window over it, which it comes back below.
        std::uint64_t below = 0;
    };
    // Shows the window; `withoutFocus`: as one that asks the window manager for no focus.
    static void showWithoutTheFocus(QWidget& window, bool withoutFocus);
    static void showAgain(const std::vector<Hidden>& hidden, const QPointer<QWidget>& active);

    std::vector<Hidden> hidden_; // bottom to top
    QPointer<QWidget> active_;
};

} // namespace vistrel
