#pragma once

#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubDialogs.h"

#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class QStackedWidget;

namespace vistrel {

class AppState;
class FolderChangeWatcher;
class HubLinks;
struct RecordingScript;
class HubHomePage;
class HubSidebar;
class WindowRest;
class NoticeBanner;
class PresetsPage;
class ProjectTypeEditor;
class ProjectsPage;
class ScriptsPage;
class SharedLinksPage;
class ShotsPage;
class TeamPage;
class RenameSheet;
class TrashPage;
class VButton;
class VSearchField;
class VistrelCloud;

// The content of the Hub window: the sidebar, a top bar with search, import and new recording,
// the notice banner and the current page, with the rename sheet. It makes and owns the window's
// HubModel and lists the library when it starts and whenever the library changes.
class HubView : public QWidget {
    Q_OBJECT
public:
    // The labels of the hot keys the pages' hints name, each "—" (or empty) without a binding.
    struct ShortcutLabels {
        QString hud;
        QString record;
        QString shotArea;
        QString shotScrolling;
    };
    // Left alone this long, the Hub stops the record button's rings until the next input, so a
    // Hub no one is using costs next to nothing; the level meter too, once another window is
    // the active one.
    static constexpr int kRestMs = 10000;

    struct Options {
        HubDialogs dialogs = HubDialogs::desktop();
        ShortcutLabels shortcuts;
        // The folder of projects to list; the projects root when empty.
        LibraryModel::FolderSource folder;
        // What the shot cards' commands reach outside the Hub (opening a shot, the clipboard,
        // pins). Without `open` or `reveal` the package is shown in the file manager; without
        // `copy` the desktop's clipboard takes the picture.
        ShotLibraryActions::Hooks shots;
        // Whether a shot floats on screen; none: no shot is pinned.
        ShotLibrary::PinLookup shotPinned;
        // Watches the library's folders, so that changes on disk show at once; none lists the
        // library only after the application's own changes.
        std::shared_ptr<FolderChangeWatcher> folderWatcher;
        // The Shared links and Team pages' cloud client; the shared one when none.
        VistrelCloud* cloud = nullptr;
        // How long the window goes untouched before the record button's rings stand still (and the
    // meter, behind another window).
        int restMs = kRestMs;
    };

    // Typing pauses this long before the lists follow the search field, so a word typed
    // quickly searches once; emptying the field shows everything at once.
    static constexpr int kSearchPauseMs = 120;

    HubView(AppState& state, Options options, QWidget* parent = nullptr);

    HubModel& hub() { return *hub_; }
    HubSidebar* sidebar() const { return sidebar_; }
    VSearchField* searchField() const { return search_; }
    VButton* importButton() const { return import_; }
    NoticeBanner* notice() const { return notice_; }
    HubHomePage* homePage() const { return home_; }
    // The other pages, each made when it is first shown or asked for here.
    ProjectsPage* projectsPage();
    ShotsPage* shotsPage();
    TrashPage* trashPage();
    PresetsPage* presetsPage();
    ScriptsPage* scriptsPage();
    TeamPage* teamPage();
    SharedLinksPage* sharedLinksPage();
    // The sheets, each made when it is first needed or asked for here.
    ProjectTypeEditor* typeEditor();
    RenameSheet* renameSheet();
    QWidget* currentPage() const;

    // Performs a recording script as a take (the application's script runner); without one,
    // Run only beeps.
    void setScriptRunner(std::function<void(const RecordingScript&)> run);
    // The hot keys' labels, once the application has read them: the home page and the pages
    // made already show them at once, the others when they are made.
    void setShortcutLabels(const ShortcutLabels& labels);
    // Whether the window can be seen; the level meter runs and the record button moves only
    // while the home page is on screen.
    void setOnScreen(bool onScreen);
    // Where the application's other windows cover the Hub (global coordinates; empty for none):
    // the meter and the record button stand still where they are wholly covered too.
    void setCover(const QRegion& cover);
    // Whether the window has gone untouched for `Options::restMs`.
    bool isResting() const;
    // Shows the home page and puts the cursor into the ask box.
    void focusAsk();

    // Imports through the dialogs, as the Import menu's items do.
    void chooseVideoToImport();
    void chooseArchiveToImport();

signals:
    void newRecordingRequested();
    // The settings window, on the tab named or where it was left.
    void settingsRequested(const QString& tab = {});
    // Once, on the turn after the view was first painted.
    void firstPainted();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeTopBar();
    QWidget* page(HubModel::Page page);
    std::function<void(const RecordingScript&)> scriptRunner();
    void showPage();
    void showNotice();
    void updateMeter();
    // The sidebar's account part, and the links loaded again for another account.
    void showAccount();

    AppState& state_;
    Options options_;
    HubModel* hub_;
    HubSidebar* sidebar_;
    VSearchField* search_ = nullptr;
    VButton* import_ = nullptr;
    NoticeBanner* notice_;
    QStackedWidget* pages_;
    HubHomePage* home_;
    std::array<QWidget*, 8> madePages_{}; // by HubModel::Page
    VistrelCloud* cloud_;
    HubLinks* links_;
    QString accountID_; // whose links are listed; empty while signed out
    RenameSheet* rename_ = nullptr;
    ProjectTypeEditor* typeEditor_ = nullptr;
    std::function<void(const RecordingScript&)> runScript_;
    bool onScreen_ = false;
    QRegion cover_;
    bool painted_ = false;
    QTimer searchPause_;
    WindowRest* rest_;
};

} // namespace vistrel
