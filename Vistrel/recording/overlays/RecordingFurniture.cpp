#include "Vistrel/recording/overlays/RecordingFurniture.h"

namespace vistrel {

RecordingFurniture::RecordingFurniture(DisplayScreens::DisplayList displays, const DesktopCompositing& compositing,
                                       RecordingControlBarView::ShortcutLabel shortcutLabel)
    : m_screens(std::move(displays)), m_overlays(m_screens, compositing),
      m_controlBar(m_screens, compositing, std::move(shortcutLabel)) {}

void RecordingFurniture::showCountdown(int secondsLeft, std::optional<std::uint32_t> displayID) {
    m_overlays.showCountdown(secondsLeft, displayID);
}

void RecordingFurniture::hideCountdown() {
    m_overlays.hideCountdown();
}

void RecordingFurniture::showForTake(RecordingController& recorder, std::shared_ptr<CameraPreviewFeed> camera,
                                     std::optional<std::uint32_t> displayID) {
    m_overlays.showCamera(std::move(camera));
    m_statusItem.install(recorder);
    m_controlBar.show(recorder, displayID);
}

void RecordingFurniture::hideCamera() {
    m_overlays.hideCamera();
}

void RecordingFurniture::removeStatusItem() {
    m_statusItem.remove();
}

void RecordingFurniture::hideControlBar() {
    m_controlBar.hide();
}

} // namespace vistrel
