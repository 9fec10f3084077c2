#pragma once

// The application's own windows around a take: the ordinary windows are put away while a take
// runs (floating panels such as the HUD, toasts and the teleprompter stay) and come back after.
// Main thread only.

namespace vistrel {

class TakeWindows {
public:
    virtual ~TakeWindows() = default;
    // Hides every visible window that is not a panel and remembers them; those remembered before
    // come back first.
    virtual void hideForTake() = 0;
    // Brings the remembered windows back stacked as they were, the one that was active active
    // again; with none remembered it only activates the application.
    virtual void restoreToFront() = 0;
    // Brings the remembered windows back stacked as they were, without activating anything: the
    // take's Studio opens in front of them.
    virtual void restoreBehind() = 0;
    virtual bool hasHiddenWindows() const = 0;
    // Closes the open pop-ups (the tray's panel, menus) and hides the panels takes start from (the
    // record panel). Where the desktop records our windows, the one a take was started from would
    // otherwise open the video.
    virtual void putAwayForCapture() = 0;
};

} // namespace vistrel
