#pragma once

// The take's on-screen furniture as the application shows it: the countdown and camera bubble,
// the control bar and the tray status item. Main thread only; must outlive the recorder that uses
// it.

#include "Vistrel/recording/overlays/DisplayScreens.h"
#include "Vistrel/recording/overlays/RecordingControlBar.h"
#include "Vistrel/recording/overlays/RecordingOverlays.h"
#include "Vistrel/recording/overlays/RecordingStatusItem.h"
#include "Vistrel/recording/overlays/TakeFurniture.h"

namespace vistrel {

class RecordingFurniture final : public TakeFurniture {
public:
    // `compositing` must outlive the furniture.
    RecordingFurniture(DisplayScreens::DisplayList displays, const DesktopCompositing& compositing,
                       RecordingControlBarView::ShortcutLabel shortcutLabel);

    void showCountdown(int secondsLeft, std::optional<std::uint32_t> displayID) override;
    void hideCountdown() override;
    void showForTake(RecordingController& recorder, std::shared_ptr<CameraPreviewFeed> camera,
                     std::optional<std::uint32_t> displayID) override;
    bool showOffScreen(RecordingController& recorder, std::optional<std::uint32_t> displayID) override;
    void hideCamera() override;
    void removeStatusItem() override;
    void hideControlBar() override;

    // The runner whose scripts the control bar and the tray item offer to stop; may be none.
    void setScriptRunner(ScriptRunner* scripts);

    const DisplayScreens& screens() const { return screens_; }
    RecordingOverlays& overlays() { return overlays_; }
    RecordingControlBar& controlBar() { return controlBar_; }
    RecordingStatusItem& statusItem() { return statusItem_; }

private:
    DisplayScreens screens_;
    RecordingOverlays overlays_;
    RecordingControlBar controlBar_;
    RecordingStatusItem statusItem_;
};

} // namespace vistrel
