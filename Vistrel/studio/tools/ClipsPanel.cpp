#include "Vistrel/studio/tools/ClipsPanel.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/studio/state/StudioState.h"

#include <QVBoxLayout>

namespace vistrel {

ClipsPanel::ClipsPanel(StudioState& studio, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("studio.tool.panel.clips"));
    auto* column = PanelParts::column(this, 10);
    column->addWidget(new VPanelHeader(tr("Short clips"), QStringLiteral("rectangle.split.3x1"), nullptr, this));
    auto* content = new QWidget;
    auto* controls = PanelParts::column(content, 10);
    controls->addWidget(PanelParts::hint(
        tr("Picks the best moments and makes vertical clips with captions for Reels, Shorts and TikTok."), content));
    find_ = new VButton(tr("Find clips"), VButton::panel(VButton::Kind::prominent, VButton::Width::full), content);
    find_->setObjectName(QStringLiteral("studio.clips.find"));
    controls->addWidget(find_);
    column->addWidget(PanelParts::card(std::nullopt, content, this));
    connect(find_, &QAbstractButton::clicked, this, [&studio] { studio.setSheet(StudioSheet::clips); });
}

} // namespace vistrel
