#include "Vistrel/hub/window/PresetsPage.h"

#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "Vistrel/settings/PresetsSettings.h"

#include <QVBoxLayout>

namespace vistrel {

PresetsPage::PresetsPage(HubModel& hub, const HubDialogs& dialogs, QWidget* parent)
    : HubPage(QStringLiteral("hub.page.presets"), parent) {
    QWidget* content = this->content();
    // The Hub's dialogs, so the page asks what the rest of the Hub asks (and tests answer).
    PresetsSettings::Dialogs paneDialogs;
    if (dialogs.presetsToImport)
        paneDialogs.chooseImports = [this, ask = dialogs.presetsToImport] { return ask(window()); };
    if (dialogs.presetDestination)
        paneDialogs.chooseExport = [this, ask = dialogs.presetDestination](const QString& proposed) {
            return ask(window(), proposed);
        };
    if (dialogs.openFolder) paneDialogs.revealFolder = dialogs.openFolder;
    pane_ = new PresetsSettings(hub.presets(), std::move(paneDialogs), content);
    // The page already insets its column; the pane's own margins are for the settings window.
    pane_->layout()->setContentsMargins(0, 0, 0, 0);
    column()->addWidget(new VSectionHeader(tr("Presets"), tr("The look and inputs every recording starts from"),
                                           {}, nullptr, content));
    column()->addWidget(pane_);
    column()->addStretch(1);
    const auto visited = [&hub] {
        if (hub.page() == HubModel::Page::presets) hub.presets().reload();
    };
    connect(&hub, &HubModel::pageChanged, this, visited);
    // Made on the first visit, while the page changes: it reads the presets as a visit does.
    visited();
}

} // namespace vistrel
