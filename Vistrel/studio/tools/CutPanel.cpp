#include "Vistrel/studio/tools/CutPanel.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/studio/tools/ClipLookCard.h"
#include "Vistrel/studio/tools/ClipSpeedCard.h"
#include "Vistrel/studio/tools/FillersCard.h"
#include "Vistrel/studio/tools/JoinCard.h"
#include "Vistrel/studio/tools/PausesCard.h"
#include "Vistrel/studio/tools/RemovedCard.h"
#include "Vistrel/studio/tools/TrimCard.h"

#include <QVBoxLayout>

namespace vistrel {

CutPanel::CutPanel(EditorModel& model, QWidget* parent)
    : QWidget(parent), trim_(new TrimCard(model, this)), pauses_(new PausesCard(model, this)),
      fillers_(new FillersCard(model, this)), removed_(new RemovedCard(model, this)),
      clipSpeed_(new ClipSpeedCard(model, this)), clipLook_(new ClipLookCard(model, this)),
      join_(new JoinCard(model, this)) {
    setObjectName(QStringLiteral("studio.tool.panel.cut"));
    auto* column = PanelParts::column(this, 10);
    column->addWidget(new VPanelHeader(tr("Cut"), QStringLiteral("scissors"), nullptr, this));
    column->addWidget(trim_);
    column->addWidget(pauses_);
    column->addWidget(fillers_);
    column->addWidget(removed_);
    column->addWidget(clipSpeed_);
    column->addWidget(clipLook_);
    column->addWidget(join_);
}

} // namespace vistrel
