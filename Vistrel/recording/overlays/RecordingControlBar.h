#pragma once

// The floating control bar of a running take, at the top of the recorded display (the main
// screen for window and device takes): one panel while shown, which no recording shows and which
// the user may drag aside. Main thread only.

#include "Vistrel/recording/overlays/DisplayScreens.h"
#include "Vistrel/recording/overlays/FloatingPanel.h"
#include "Vistrel/recording/overlays/RecordingControlBarView.h"

#include <QPointer>

#include <functional>

namespace vistrel {

class RecordingPill;
class ScriptRunner;

class RecordingControlBar {
public:
    static constexpr QSize kSize{300, RecordingControlBarView::kHeight};
    // The width of a bar that shows notes below its controls.
    static constexpr int kWidthWithNotes = 420;

    RecordingControlBar(const DisplayScreens& screens, const DesktopCompositing& compositing,
                        RecordingControlBarView::ShortcutLabel shortcutLabel);
    ~RecordingControlBar();
    RecordingControlBar(const RecordingControlBar&) = delete;
    RecordingControlBar& operator=(const RecordingControlBar&) = delete;

    // The classic bar, or the recording pill the HUD collapses into.
    enum class Style { classic, pill };
    // Asked at each take's start; without it the bar is classic.
    void setStyle(std::function<Style()> style) { style_ = std::move(style); }

    // Does nothing while shown, so a bar the user dragged stays where it is.
    void show(RecordingController& recorder, std::optional<std::uint32_t> displayID);
    void hide();

    // The runner whose scripts the bar offers to stop; may be none.
    void setScriptRunner(ScriptRunner* scripts);

    FloatingPanel* panel() const { return panel_; }
    // The classic bar's view, or the pill, of the take shown; the other is none.
    RecordingControlBarView* view() const { return view_; }
    RecordingPill* pill() const;

private:
    // Sizes the panel to its view, keeping its top edge and its horizontal centre where they are.
    void fitToView();

    const DisplayScreens& screens_;
    const DesktopCompositing& compositing_;
    RecordingControlBarView::ShortcutLabel shortcutLabel_;
    QPointer<FloatingPanel> panel_;
    QPointer<RecordingControlBarView> view_;
    QPointer<RecordingPill> pill_;
    std::function<Style()> style_;
    QPointer<ScriptRunner> scripts_;
};

} // namespace vistrel
