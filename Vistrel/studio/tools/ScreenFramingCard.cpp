#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/ScreenFramingCard.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"

#include <QVBoxLayout>

namespace vistrel {

ScreenFramingCard::ScreenFramingCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.screenFraming"));
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 8);
    chips_ = new VChipGrid({{false, tr("Screen on background"), QStringLiteral("macwindow.on.rectangle")},
                            {true, tr("Edge to edge"), QStringLiteral("arrow.up.left.and.arrow.down.right")}},
                           false, 2, tr("Screen"), content);
    chips_->setObjectName(QStringLiteral("studio.screenFraming.chips"));
    column->addWidget(chips_);
    hint_ = PanelParts::hint({}, content);
    column->addWidget(hint_);
    PanelParts::column(this, 0)->addWidget(PanelParts::card(tr("Screen"), content, this));
    connect(chips_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        const bool edgeToEdge = value.toBool();
        model_.edits().editLook(tr("Change look"), [edgeToEdge](Look& look) { look.edgeToEdge = edgeToEdge; });
    });
    followEditor(this, model_, [this] { refresh(); });
}

void ScreenFramingCard::refresh() {
    const bool edgeToEdge = model_.document().project().look().edgeToEdge;
    chips_->setSelection(edgeToEdge);
    hint_->setText(edgeToEdge ? tr("The screen fills the frame: no padding, background, corners or shadow.")
                              : tr("The screen sits on the Frame background with padding, corners and a shadow."));
}

} // namespace vistrel
