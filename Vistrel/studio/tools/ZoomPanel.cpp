#include "Vistrel/studio/tools/ZoomPanel.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/studio/tools/AngleCards.h"
#include "Vistrel/studio/tools/AutoZoomCard.h"
#include "Vistrel/studio/tools/ZoomListCard.h"
#include "Vistrel/studio/tools/ZoomStyleCard.h"

#include <QVBoxLayout>

namespace vistrel {

ZoomPanel::ZoomPanel(EditorModel& model, QWidget* parent)
    : QWidget(parent), angles_(new AngleCards(model, this)), style_(new ZoomStyleCard(model, this)),
      autoZoom_(new AutoZoomCard(model, this)), list_(new ZoomListCard(model, this)) {
    setObjectName(QStringLiteral("studio.tool.panel.zoom"));
    auto* column = PanelParts::column(this, 10);
    column->addWidget(new VPanelHeader(tr("Zoom"), QStringLiteral("plus.magnifyingglass"), nullptr, this));
    column->addWidget(angles_);
    column->addWidget(style_);
    column->addWidget(autoZoom_);
    column->addWidget(list_);
}

} // namespace vistrel
