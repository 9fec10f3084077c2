#pragma once

// The top bar's "Save frame" button: it opens the popover that saves the frame at the playhead
// as a shot (FrameShotPopover), the road to both of its modes besides the S key.

#include "Vistrel/design/controls/VButton.h"

namespace vistrel {

class EditorModel;
class FrameShotPopover;

class StudioFrameButton final : public VButton {
    Q_OBJECT
public:
    StudioFrameButton(EditorModel& model, QWidget* parent = nullptr);

    FrameShotPopover* popover() const { return popover_; }

private:
    void refresh();

    EditorModel& model_;
    FrameShotPopover* popover_;
};

} // namespace vistrel
