#pragma once

// Display takes as the X11 grabber made them before it read what lies beneath our own windows
// from the windows there: the root read each tick, and our windows painted out with what the last
// picture showed in their place. Kept only here, as the reference the recording benchmark
// measures the current grabber against; displays, windows and the screen come from the current
// grabber. Display and area takes only: no first-picture wait, no windows hidden on request.

#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/ScreenGrabber.h"

#include <memory>

namespace vistrel::bench {

class PaintOutGrabberBefore final : public ScreenGrabber {
public:
    PaintOutGrabberBefore(OwnWindows& ownWindows, const QString& display);
    ~PaintOutGrabberBefore() override;

    std::vector<ScreenDisplay> displays() override;
    std::vector<ScreenWindow> windows() override;
    QRect screenFrame() override;
    std::unique_ptr<ScreenGrabStream> open(const Request& request) override;

private:
    OwnWindows& ownWindows_;
    QString display_;
    std::unique_ptr<ScreenGrabber> current_;
};

} // namespace vistrel::bench
