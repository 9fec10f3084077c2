#pragma once

// Which screen shows a display of the recorder (a display ID of the screen grabber), and the
// other way round. A screen is matched by its output name, else by its frame. Main thread only.

#include "Vistrel/platform/ScreenGrabber.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QScreen;

namespace vistrel {

class DisplayScreens {
public:
    using DisplayList = std::function<std::vector<ScreenDisplay>()>;

    // `displays` is asked on every lookup (displays come and go); failures count as none.
    explicit DisplayScreens(DisplayList displays);

    // The screen of the display; the main screen when none matches or no ID is given; the first
    // screen without a main one; none only when there is no screen at all.
    QScreen* screen(std::optional<std::uint32_t> displayID) const;
    // The display ID of a screen; the main display's when the screen matches none.
    std::uint32_t displayID(const QScreen* screen) const;

private:
    std::vector<ScreenDisplay> displays() const;

    DisplayList displays_;
};

} // namespace vistrel
