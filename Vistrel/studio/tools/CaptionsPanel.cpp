#include "Vistrel/studio/tools/CaptionsPanel.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/studio/state/StudioTool.h"
#include "Vistrel/studio/tools/CaptionLanguagesCard.h"
#include "Vistrel/studio/tools/PanelParts.h"

#include <QVBoxLayout>

namespace vistrel {

CaptionsPanel::CaptionsPanel(EditorModel& model, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("studio.tool.panel.captions"));
    auto* column = PanelParts::column(this, 10);
    column->addWidget(new VPanelHeader(StudioTools::title(StudioTool::captions), StudioTools::icon(StudioTool::captions),
                                       nullptr, this));
    column->addWidget(PanelParts::card(std::nullopt, PanelParts::hint(StudioTools::summary(StudioTool::captions)), this));
    column->addWidget(PanelParts::card(std::nullopt, new CaptionLanguagesCard(model), this));
}

} // namespace vistrel
