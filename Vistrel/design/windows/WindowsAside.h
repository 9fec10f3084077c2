#pragma once

// The application's own windows off the screen while something looks at the screen beneath them
// (a shot, a text capture). Every shown top-level window is hidden when the hold is made and shown
// again, in the same order, at `bringBack()` or when the last copy of the hold goes, whichever
// comes first: a capture that ends, is cancelled, fails or is dropped halfway gives the user their
// windows back all the same. Main thread only.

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

    // Hides the windows and runs `then` with the hold as `wait` says; at once when none was shown.
    static void stepAside(std::function<void(Hold)> then, Wait wait = Wait::forUnmapping);

    WindowsAside();
    ~WindowsAside();
    WindowsAside(const WindowsAside&) = delete;
    WindowsAside& operator=(const WindowsAside&) = delete;

    // Shows the hidden windows again; later calls do nothing.
    void bringBack();
    bool hidAny() const { return !hidden_.empty(); }

private:
    std::vector<std::pair<QPointer<QWidget>, QPoint>> hidden_; // each with where it was
};

} // namespace vistrel
