#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/PresetCard.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"


#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

PresetCard::PresetCard(EditorModel& model, StudioState& studio, std::vector<RecordingPreset> presets,
                       QWidget* parent)
    : QWidget(parent), presets_(std::move(presets)) {
    auto* content = new QWidget;
    auto* column = PanelParts::column(content);
    auto* row = new QHBoxLayout;
    name_ = new VLabel({}, {.size = 13, .weight = QFont::DemiBold}, content);
    name_->setObjectName(QStringLiteral("studio.home.presetName"));
    row->addWidget(name_, 1);
    auto* change = new VButton(tr("Change"), VButton::panel(), content);
    change->setObjectName(QStringLiteral("studio.home.changePreset"));
    connect(change, &QAbstractButton::clicked, this, [&studio] { studio.open(StudioTool::project); });
    row->addWidget(change);
    column->addLayout(row);
    column->addWidget(
        PanelParts::hint(tr("Edits here stay with this video. Save them as a preset in Project to use them next time."),
                         content));
    auto* card = new VCard(VCard::panelLook(), VCardHeading{tr("Preset"), QStringLiteral("rectangle.stack")}, this);
    card->setContent(content);
    PanelParts::column(this)->addWidget(card);
    followEditor(this, model, [this, &model] { name_->setText(presetName(model.document().project(), presets_)); });
}

QString PresetCard::presetName(const Project& project, const std::vector<RecordingPreset>& presets) {
    for (const RecordingPreset& preset : presets) {
        if (preset.matches(project)) return CatalogNames::localizedName(preset);
    }
    return tr("Your own look");
}

QString PresetCard::shownName() const {
    return name_->text();
}

} // namespace vistrel
