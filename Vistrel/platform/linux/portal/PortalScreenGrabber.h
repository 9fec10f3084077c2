#pragma once

// Displays and grabs on a Wayland desktop. No client there may list other clients' windows or
// read the screen itself: a grab is a screen-cast session with the desktop portal (which may ask
// the user which display or window to share, once, thanks to the kept restore token) and its
// PipeWire stream. Displays are those the toolkit knows; windows cannot be listed, so a window
// take lets the portal ask. An area is cropped from the stream of its display.
//
// The stream's pointer (cursor metadata, where the portal sends it) goes to `pointer`, which
// the session's input source reads.

#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/platform/linux/portal/StreamPointer.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <functional>

namespace vistrel {

class PortalScreenGrabber final : public ScreenGrabber {
public:
    using DisplayLister = std::function<std::vector<ScreenDisplay>()>;

    // `settings` keeps the portal's restore token; `listDisplays` names the desktop's outputs
    // (by default the toolkit's screens); display and area grabs wait for `ownWindows` to leave
    // the stream before their first picture.
    PortalScreenGrabber(SettingsSuite* settings, StreamPointer& pointer, DisplayLister listDisplays = {},
                        const OwnWindows* ownWindows = nullptr);

    // The compositor draws our windows into the stream like any other, and no client may ask it
    // to leave some out or learn where they are.
    bool keepsOwnWindowsOut() const override { return false; }
    std::vector<ScreenDisplay> displays() override;
    std::vector<ScreenWindow> windows() override;
    bool listsWindows() const override { return false; }
    QRect screenFrame() override;
    std::unique_ptr<ScreenGrabStream> open(const Request& request) override;

    // The toolkit's screens as displays (the primary screen is the main one).
    static std::vector<ScreenDisplay> toolkitDisplays();

private:
    SettingsSuite* settings_;
    StreamPointer& pointer_;
    DisplayLister listDisplays_;
    const OwnWindows* ownWindows_;
};

} // namespace vistrel
