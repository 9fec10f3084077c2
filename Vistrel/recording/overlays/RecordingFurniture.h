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
    void hideCamera() override;
    void removeStatusItem() override;
    void hideControlBar() override;

    const DisplayScreens& screens() const { return m_screens; }
    RecordingOverlays& overlays() { return m_overlays; }
    RecordingControlBar& controlBar() { return m_controlBar; }
    RecordingStatusItem& statusItem() { return m_statusItem; }

private:
    DisplayScreens m_screens;
    RecordingOverlays m_overlays;
    RecordingControlBar m_controlBar;
    RecordingStatusItem m_statusItem;
};

} // namespace vistrel
