#pragma once

#include "Vistrel/hub/window/HubPage.h"

namespace vistrel {

class CardGridLayout;
class HubModel;
class ProjectCard;
struct HubDialogs;

// The Hub's first page: the ways to start (a new recording, the sample project) and the most
// recent projects, with the way to all of them.
class HubHomePage : public HubPage {
    Q_OBJECT
public:
    static constexpr int kRecentCount = 4;

    HubHomePage(HubModel& hub, const HubDialogs& dialogs, QWidget* parent = nullptr);

    QList<ProjectCard*> recentCards() const;

signals:
    void newRecordingRequested();

private:
    void refreshRecent();

    HubModel& hub_;
    const HubDialogs& dialogs_;
    QWidget* recent_;
    CardGridLayout* recentLayout_;
};

} // namespace vistrel
