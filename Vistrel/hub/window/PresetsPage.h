#pragma once

#include "Vistrel/hub/window/HubPage.h"

namespace vistrel {

class HubModel;
class LooksRow;
struct HubDialogs;

// Every recording preset as a look card: the one the next take uses, the default for new
// projects, and each one's menu (make default, duplicate, export, delete); looks come in from
// preset files.
class PresetsPage : public HubPage {
    Q_OBJECT
public:
    PresetsPage(HubModel& hub, const HubDialogs& dialogs, QWidget* parent = nullptr);

    LooksRow* looks() const { return looks_; }

private:
    LooksRow* looks_;
};

} // namespace vistrel
