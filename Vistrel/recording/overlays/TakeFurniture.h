#pragma once

// What the recorder puts on screen around a take: the countdown badge, and once capture has
// started the camera bubble, the tray status item and the control bar. The recorder calls these
// at the moments of its state machine; each call is harmless when there is nothing to show or
// hide. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>

namespace vistrel {

class CameraPreviewFeed;
class RecordingController;

class TakeFurniture {
public:
    virtual ~TakeFurniture() = default;

    // Once a second during the countdown, with the seconds left. `displayID` is the display of a
    // display or area target, none for a window or device target (the main screen then).
    virtual void showCountdown(int secondsLeft, std::optional<std::uint32_t> displayID) = 0;
    virtual void hideCountdown() = 0;

    // Capture has started: the camera bubble (when the take records a camera), the status item
    // and the control bar, which act on `recorder`.
    virtual void showForTake(RecordingController& recorder, std::shared_ptr<CameraPreviewFeed> camera,
                             std::optional<std::uint32_t> displayID) = 0;

    // Capture has started on a desktop whose takes show our windows too: only the status item
    // shows, off the screen; where the desktop has no tray to hold it, the control bar shows
    // after all, as the one way to act on the take. Answers whether the control bar showed.
    virtual bool showOffScreen(RecordingController& recorder, std::optional<std::uint32_t> displayID) = 0;

    virtual void hideCamera() = 0;
    virtual void removeStatusItem() = 0;
    virtual void hideControlBar() = 0;
};

} // namespace vistrel
