#pragma once

// The popover of the top bar's "Save frame" button: which way the frame at the playhead is drawn
// (the screen alone or with the look), the size that gives, and Save. It keeps the user's choice
// while it lives; saving stores it as the S key's mode too.

#include "Vistrel/studio/sheets/FrameShot.h"

#include <QWidget>

namespace vistrel {

class EditorModel;
class VButton;
class VChipGroup;
class VLabel;

class FrameShotPopover final : public QWidget {
    Q_OBJECT
public:
    static constexpr int popoverWidth = 320;

    // A pop-up window of `parent`'s (the button it hangs from).
    FrameShotPopover(EditorModel& model, QWidget* parent);

    FrameShot::Mode mode() const { return mode_; }
    void setMode(FrameShot::Mode mode);
    // Shows it under `anchor`, its texts taken afresh.
    void popUp(QWidget* anchor);
    // The Save button's action: closes and saves the frame in the chosen mode.
    void save();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    EditorModel& model_;
    FrameShot::Mode mode_;
    VLabel* moment_;
    VChipGroup* modes_;
    VLabel* description_;
    VLabel* size_;
};

} // namespace vistrel
