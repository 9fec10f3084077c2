#pragma once

#include "Vistrel/hub/ProjectTrash.h"

#include "Vistrel/hub/window/HubPage.h"

class QVBoxLayout;

namespace vistrel {

class HubModel;
class VLabel;

// The projects in the desktop's trash, most recently trashed first, each with the way back. The
// file manager sees the same trash and can restore from it too.
class TrashPage : public HubPage {
    Q_OBJECT
public:
    explicit TrashPage(HubModel& hub, QWidget* parent = nullptr);

    // Reads the trash again.
    void refresh();
    const std::vector<ProjectTrash::Entry>& entries() const { return entries_; }

private:
    QWidget* makeRow(const ProjectTrash::Entry& entry, int index);

    HubModel& hub_;
    QVBoxLayout* list_;
    VLabel* empty_;
    std::vector<ProjectTrash::Entry> entries_;
};

} // namespace vistrel
