#include "Vistrel/studio/tools/BrandPanel.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/BrandColoursCard.h"
#include "Vistrel/studio/tools/BrandKitCard.h"
#include "Vistrel/studio/tools/BrandLogoCard.h"
#include "Vistrel/studio/tools/CardDesignCard.h"
#include "Vistrel/studio/tools/CardsCard.h"

#include <QVBoxLayout>

namespace vistrel {

BrandPanel::BrandPanel(EditorModel& model, StudioState& studio, BrandLibrary& library, QWidget* parent)
    : QWidget(parent), kit_(new BrandKitCard(model, library)), cards_(new CardsCard(model)),
      design_(new CardDesignCard(model)), logo_(new BrandLogoCard(model)),
      colours_(new BrandColoursCard(model)) {
    setObjectName(QStringLiteral("studio.tool.panel.brand"));
    auto* column = PanelParts::column(this, 10);
    column->addWidget(new VPanelHeader(tr("Brand"), QStringLiteral("paintpalette"), nullptr, this));
    column->addWidget(PanelParts::card(tr("Brand kit"), kit_, this));
    column->addWidget(PanelParts::card(tr("Cards"), cards_, this));
    column->addWidget(PanelParts::card(tr("Card design"), design_, this));
    column->addWidget(PanelParts::card(tr("Logo on the video"), logo_, this));
    column->addWidget(PanelParts::card(tr("Brand colours"), colours_, this));

    auto* look = new QWidget;
    auto* lookColumn = PanelParts::column(look, 10);
    lookColumn->addWidget(PanelParts::hint(tr("Save this video's background, layout, camera, logo and colours as a preset "
                                              "to brand every recording the same way."),
                                           look));
    presets_ = new VButton(tr("Presets…"), VButton::panel(), look);
    presets_->setObjectName(QStringLiteral("brand.presets"));
    lookColumn->addWidget(presets_, 0, Qt::AlignLeft);
    column->addWidget(PanelParts::card(tr("Your look"), look, this));
    connect(presets_, &QAbstractButton::clicked, this, [&studio] { studio.open(StudioTool::project); });
}

} // namespace vistrel
