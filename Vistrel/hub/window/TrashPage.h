#pragma once

#include "Vistrel/library/ProjectTrash.h"

#include "Vistrel/hub/window/HubPage.h"

class QVBoxLayout;

namespace vistrel {

class HubModel;
class VLabel;
struct HubDialogs;

// The projects in the desktop's trash, most recently trashed first, each with the way back. The
// file manager sees the same trash and can restore from it too.
class TrashPage : public HubPage {
    Q_OBJECT
public:
    TrashPage(HubModel& hub, const HubDialogs& dialogs, QWidget* parent = nullptr);

    // Reads the trash again.
    void refresh();
    const std::vector<ProjectTrash::Entry>& entries() const { return entries_; }
    // "Projects folder: <path> · <size of the library>".
    VLabel* folderLine() const { return folder_; }
    // The user's trash folder, where the file manager shows what was trashed.
    static QString trashFolder();

private:
    QWidget* makeHelpCard();
    void refreshFolderLine();
    QWidget* makeRow(const ProjectTrash::Entry& entry, int index);

    HubModel& hub_;
    const HubDialogs& dialogs_;
    VLabel* folder_ = nullptr;
    QVBoxLayout* list_;
    VLabel* empty_;
    std::vector<ProjectTrash::Entry> entries_;
};

} // namespace vistrel
