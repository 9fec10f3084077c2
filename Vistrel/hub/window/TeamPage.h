#pragma once

#include "Vistrel/hub/window/HubPage.h"

namespace vistrel {

class VLabel;

// The videos of the team's cloud workspaces. This build has no cloud account, so the page says
// so and shows no workspaces.
class TeamPage : public HubPage {
    Q_OBJECT
public:
    explicit TeamPage(QWidget* parent = nullptr);

    VLabel* stateLine() const { return state_; }

private:
    VLabel* state_;
};

} // namespace vistrel
