#include "Vistrel/studio/tools/ProjectPanel.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/studio/tools/ChaptersCard.h"
#include "Vistrel/studio/tools/ProjectDetailsCard.h"
#include "Vistrel/studio/tools/ProjectNameCard.h"
#include "Vistrel/studio/tools/ProjectPresetsCard.h"

#include <QVBoxLayout>

namespace vistrel {

ProjectPanel::ProjectPanel(EditorModel& model, PresetStore store, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("studio.tool.panel.project"));
    auto* column = PanelParts::column(this, 10);
    column->addWidget(new VPanelHeader(tr("Project"), QStringLiteral("doc.badge.gearshape"), nullptr, this));
    name_ = new ProjectNameCard(model);
    column->addWidget(PanelParts::card(tr("Name and title"), name_, this));
    chapters_ = new ChaptersCard(model);
    column->addWidget(PanelParts::card(tr("Chapters (scenes)"), chapters_, this));
    details_ = new ProjectDetailsCard(model);
    column->addWidget(PanelParts::card(tr("Details"), details_, this));
    presets_ = new ProjectPresetsCard(model, std::move(store));
    auto* presets = new VCard(VCard::panelLook(), VCardHeading{tr("Presets"), QStringLiteral("rectangle.stack")}, this);
    presets->setContent(presets_);
    column->addWidget(presets);
}

} // namespace vistrel
