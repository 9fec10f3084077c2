#include "Vistrel/recording/overlays/RecordingFurniture.h"

#include "Vistrel/recording/scripts/ScriptRunner.h"

#include <QSystemTrayIcon>

namespace vistrel {

RecordingFurniture::RecordingFurniture(DisplayScreens::DisplayList displays, const DesktopCompositing& compositing,
                                       RecordingControlBarView::ShortcutLabel shortcutLabel)
    : screens_(std::move(displays)), overlays_(screens_, compositing),
      controlBar_(screens_, compositing, std::move(shortcutLabel)) {}

void RecordingFurniture::showCountdown(int secondsLeft, std::optional<std::uint32_t> displayID) {
    overlays_.showCountdown(secondsLeft, displayID);
}

void RecordingFurniture::hideCountdown() {
    overlays_.hideCountdown();
}

void RecordingFurniture::showForTake(RecordingController& recorder, std::shared_ptr<CameraPreviewFeed> camera,
                                     std::optional<std::uint32_t> displayID) {
    overlays_.showCamera(std::move(camera));
    statusItem_.install(recorder);
    controlBar_.show(recorder, displayID);
}

bool RecordingFurniture::showOffScreen(RecordingController& recorder, std::optional<std::uint32_t> displayID) {
    statusItem_.install(recorder);
    if (QSystemTrayIcon::isSystemTrayAvailable()) return false;
    controlBar_.show(recorder, displayID);
    return true;
}

void RecordingFurniture::hideCamera() {
    overlays_.hideCamera();
}

void RecordingFurniture::removeStatusItem() {
    statusItem_.remove();
}

void RecordingFurniture::hideControlBar() {
    controlBar_.hide();
}

void RecordingFurniture::setScriptRunner(ScriptRunner* scripts) {
    controlBar_.setScriptRunner(scripts);
    statusItem_.setScriptRunner(scripts);
}

} // namespace vistrel
