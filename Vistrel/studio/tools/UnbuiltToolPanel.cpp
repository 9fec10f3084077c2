#include "Vistrel/studio/tools/UnbuiltToolPanel.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/studio/tools/PanelParts.h"

#include <QVBoxLayout>

namespace vistrel {

UnbuiltToolPanel::UnbuiltToolPanel(StudioTool tool, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("studio.tool.panel.") + StudioTools::rawValue(tool));
    auto* column = PanelParts::column(this, 10);
    column->addWidget(new VPanelHeader(StudioTools::title(tool), StudioTools::icon(tool), nullptr, this));
    column->addWidget(PanelParts::card(std::nullopt, PanelParts::hint(StudioTools::summary(tool)), this));
}

} // namespace vistrel
