#pragma once

// The floating control bar of a running take, at the top of the recorded display (the main
// screen for window and device takes): one panel while shown, which no recording shows and which
// the user may drag aside. Main thread only.

#include "Vistrel/recording/overlays/DisplayScreens.h"
#include "Vistrel/recording/overlays/FloatingPanel.h"
#include "Vistrel/recording/overlays/RecordingControlBarView.h"

#include <QPointer>

namespace vistrel {

class RecordingControlBar {
public:
    static constexpr QSize kSize{300, RecordingControlBarView::kHeight};

    RecordingControlBar(const DisplayScreens& screens, const DesktopCompositing& compositing,
                        RecordingControlBarView::ShortcutLabel shortcutLabel);
    ~RecordingControlBar();
    RecordingControlBar(const RecordingControlBar&) = delete;
    RecordingControlBar& operator=(const RecordingControlBar&) = delete;

    // Does nothing while shown, so a bar the user dragged stays where it is.
    void show(RecordingController& recorder, std::optional<std::uint32_t> displayID);
    void hide();

    FloatingPanel* panel() const { return panel_; }

private:
    const DisplayScreens& screens_;
    const DesktopCompositing& compositing_;
    RecordingControlBarView::ShortcutLabel shortcutLabel_;
    QPointer<FloatingPanel> panel_;
};

} // namespace vistrel
