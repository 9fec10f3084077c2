#include "Vistrel/hub/window/PresetsPage.h"

#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/LooksRow.h"

#include <QVBoxLayout>

namespace vistrel {

PresetsPage::PresetsPage(HubModel& hub, const HubDialogs& dialogs, QWidget* parent)
    : HubPage(QStringLiteral("hub.page.presets"), parent) {
    QWidget* content = this->content();
    looks_ = new LooksRow(hub, dialogs, LooksRow::Arrangement::wrap, content);
    column()->addWidget(new VSectionHeader(tr("Presets"), tr("The look and inputs every recording starts from"),
                                           {tr("Import a look"), [this] { looks_->importLooks(); },
                                            QStringLiteral("hub.presets.import")},
                                           nullptr, content));
    column()->addWidget(looks_);
    column()->addStretch(1);
    connect(&hub, &HubModel::pageChanged, this, [&hub] {
        if (hub.page() == HubModel::Page::presets) hub.presets().reload();
    });
}

} // namespace vistrel
