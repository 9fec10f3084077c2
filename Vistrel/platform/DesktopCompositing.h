#pragma once

// Whether a compositing manager runs on the desktop our windows show on: only then do translucent
// pixels show what lies behind a window, so floating panels otherwise cut their shape with a
// mask and the area selection freezes the screen under a picture of it. Main thread only.

namespace vistrel {

class DesktopCompositing {
public:
    virtual ~DesktopCompositing() = default;
    // Asked afresh each time: a compositor can start or stop while the application runs.
    virtual bool isCompositing() const = 0;
};

} // namespace vistrel
