#include "Vistrel/studio/sheets/StudioFrameButton.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/sheets/FrameShotPopover.h"

namespace vistrel {

StudioFrameButton::StudioFrameButton(EditorModel& model, QWidget* parent)
    : VButton(tr("Save frame"), VButton::topBar(VButton::TopBarRole::button, QStringLiteral("camera.viewfinder")),
              parent),
      model_(model), popover_(new FrameShotPopover(model, this)) {
    setObjectName(QStringLiteral("studio.frame"));
    setAccessibleName(tr("Save frame"));
    setToolTip(tr("Save the frame at the playhead as a shot (S)"));
    setTopBarFlags({.iconOnly = true, .grouped = true});
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (popover_->isVisible())
            popover_->close();
        else
            popover_->popUp(this);
    });
    connect(&model_.document(), &EditorDocument::projectChanged, this, &StudioFrameButton::refresh);
    refresh();
}

void StudioFrameButton::refresh() {
    setEnabled(!model_.document().loadError());
    if (!isEnabled()) popover_->close();
}

} // namespace vistrel
