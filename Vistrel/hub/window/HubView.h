#pragma once

#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubDialogs.h"

#include <QWidget>

class QStackedWidget;

namespace vistrel {

class AppState;
class HubHomePage;
class HubSidebar;
class NoticeBanner;
class ProjectsPage;
class RenameSheet;
class TrashPage;
class VButton;
class VSearchField;

// The content of the Hub window: the sidebar, a top bar with search, import and new recording,
// the notice banner and the current page, with the rename sheet. It makes and owns the window's
// HubModel and lists the library when it starts and whenever the library changes.
class HubView : public QWidget {
    Q_OBJECT
public:
    struct Options {
        HubDialogs dialogs = HubDialogs::desktop();
        // The label of the hot key that starts a recording; "—" without one.
        QString recordShortcut;
        // The folder of projects to list; the projects root when empty.
        LibraryModel::FolderSource folder;
    };

    HubView(AppState& state, Options options, QWidget* parent = nullptr);

    HubModel& hub() { return *hub_; }
    HubSidebar* sidebar() const { return sidebar_; }
    VSearchField* searchField() const { return search_; }
    VButton* importButton() const { return import_; }
    NoticeBanner* notice() const { return notice_; }
    ProjectsPage* projectsPage() const { return projects_; }
    TrashPage* trashPage() const { return trash_; }
    HubHomePage* homePage() const { return home_; }
    RenameSheet* renameSheet() const { return rename_; }
    QWidget* currentPage() const;

    // Imports through the dialogs, as the Import menu's items do.
    void chooseVideoToImport();
    void chooseArchiveToImport();

signals:
    void newRecordingRequested();
    void settingsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeTopBar();
    void showPage();
    void showNotice();

    AppState& state_;
    Options options_;
    HubModel* hub_;
    HubSidebar* sidebar_;
    VSearchField* search_ = nullptr;
    VButton* import_ = nullptr;
    NoticeBanner* notice_;
    QStackedWidget* pages_;
    HubHomePage* home_;
    ProjectsPage* projects_;
    TrashPage* trash_;
    RenameSheet* rename_;
};

} // namespace vistrel
