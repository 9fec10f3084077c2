#pragma once

// The application's own windows around a take: the ordinary windows are put away while a take
// runs (floating panels such as the HUD, toasts and the teleprompter stay) and come back after.
// Main thread only.

namespace vistrel {

class TakeWindows {
public:
    virtual ~TakeWindows() = default;
    // Hides every visible window that is not a panel and remembers them, replacing the list.
    virtual void hideForTake() = 0;
    // Brings the remembered windows back to the front, in order, and activates the application;
    // with none remembered it only activates the application.
    virtual void restoreToFront() = 0;
    // Brings the remembered windows back behind the others, without activating anything.
    virtual void restoreBehind() = 0;
    virtual bool hasHiddenWindows() const = 0;
};

} // namespace vistrel
