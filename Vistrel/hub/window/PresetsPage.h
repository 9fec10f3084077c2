#pragma once

#include "Vistrel/hub/window/HubPage.h"

namespace vistrel {

class HubModel;
class PresetsSettings;
struct HubDialogs;

// The Hub's Presets page: the same pane as the settings window's Presets tab (the default for new
// recordings, import, the presets folder and the preset grid) under the page's own heading.
class PresetsPage : public HubPage {
    Q_OBJECT
public:
    PresetsPage(HubModel& hub, const HubDialogs& dialogs, QWidget* parent = nullptr);

    PresetsSettings* pane() const { return pane_; }

private:
    PresetsSettings* pane_;
};

} // namespace vistrel
