#pragma once

// The countdown badge and the camera bubble of a take, each in its own floating panel that no
// recording shows. The owner hides a panel by calling its hide method, which drops it; the next
// show builds a new one. Main thread only.

#include "Vistrel/recording/overlays/DisplayScreens.h"
#include "Vistrel/recording/overlays/FloatingPanel.h"

#include <QPointer>

#include <memory>

namespace vistrel {

class CameraPreviewFeed;

class RecordingOverlays {
public:
    RecordingOverlays(const DisplayScreens& screens, const DesktopCompositing& compositing);
    ~RecordingOverlays();
    RecordingOverlays(const RecordingOverlays&) = delete;
    RecordingOverlays& operator=(const RecordingOverlays&) = delete;

    // A 220-point badge centred on the display's screen (the main screen without a match),
    // showing `number`; the panel is reused from second to second and follows a change of display.
    void showCountdown(int number, std::optional<std::uint32_t> displayID);
    void hideCountdown();

    // A 180-point round preview of the camera in the bottom-right corner of the main screen,
    // which the user may drag anywhere. Without a camera nothing shows.
    void showCamera(std::shared_ptr<CameraPreviewFeed> camera);
    void hideCamera();

    FloatingPanel* countdownPanel() const { return countdownPanel_; }
    FloatingPanel* cameraPanel() const { return cameraPanel_; }

private:
    const DisplayScreens& screens_;
    const DesktopCompositing& compositing_;
    QPointer<FloatingPanel> countdownPanel_;
    QPointer<FloatingPanel> cameraPanel_;
};

} // namespace vistrel
