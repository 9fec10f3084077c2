#pragma once

#include "Vistrel/hub/HubAsk.h"
#include "Vistrel/hub/HubCapture.h"
#include "Vistrel/hub/LibraryActions.h"
#include "Vistrel/hub/LibraryModel.h"
#include "Vistrel/hub/LibraryWatch.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "Vistrel/hub/NotesScripts.h"
#include "Vistrel/hub/ScriptLibrary.h"
#include "Vistrel/shotlibrary/ShotLibrary.h"
#include "Vistrel/shotlibrary/ShotLibraryActions.h"
#include "Vistrel/shotlibrary/ShotSuggestions.h"
#include "VistrelCore/library/ProjectType.h"
#include "VistrelCore/library/ProjectTypeStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>

#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class AppState;
class FolderChangeWatcher;

// The state of one Hub window: the page shown, the search text and tag filter of the lists, the
// disk storage line, the project types, the home page's recent row, and the project library with
// its actions. Once the recorder is attached it also holds the capture choices and the ask box
// (parts with signals of their own). The window's views read it and call it; it holds no
// reference to them. Main thread only.
class HubModel : public QObject {
    Q_OBJECT
public:
    // Stored values are the names; append only.
    enum class Page { hub, projects, shots, presets, scripts, shared, team, trash };
    static QString title(Page page);
    static QString name(Page page);

    // The home page's recent row: stored values are the titles; append only.
    enum class RecentFilter { all, videos, guides, clips, shots, shared };
    static QString title(RecentFilter filter);
    static constexpr int kRecentItems = 8;

    // "Good morning" (5 to 11), "Good afternoon" (12 to 17) or "Good evening", the first word of
    // the user's full name when there is one, then whether screen recording may run.
    enum class ScreenAccess { granted, missing };
    static QString greeting(const QTime& time, const QString& fullName, ScreenAccess screen);

    // The storage card's text and the fraction of the volume in use (0 to 1).
    struct Storage {
        QString detail;
        double used = 0;
        bool operator==(const Storage&) const = default;
    };
    // The line for a volume with `freeBytes` of `totalBytes` free, recording at `frameRate`;
    // "Storage unknown" when either cannot be read (negative or zero total).
    static Storage storageLine(qint64 freeBytes, qint64 totalBytes, qint64 frameRate);

    HubModel(AppState& state, LibraryModel::FolderSource folder, QObject* parent = nullptr);
    explicit HubModel(AppState& state, QObject* parent = nullptr);

    AppState& state() const { return state_; }
    LibraryModel& library() { return library_; }
    // The background organiser behind the library's search.
    Organizer& organizer() { return library_.search().organizer(); }
    LibraryActions& actions() { return actions_; }
    PresetLibrary& presets() { return presets_; }
    // The recording scripts of the Scripts folder.
    ScriptLibrary& scripts() { return scripts_; }
    // The teleprompter's scripts; none where no teleprompter runs (tools and tests). The shell
    // sets it before the Scripts page is first shown.
    NotesScripts* notesScripts() const { return notesScripts_; }
    void setNotesScripts(NotesScripts* scripts);
    // The saved shots, searched through the library's search, and what the Hub does to them.
    ShotLibrary& shots() { return shots_; }
    ShotLibraryActions& shotActions() { return shotActions_; }
    ShotSuggestions& shotSuggestions() { return shotSuggestions_; }

    Page page() const { return page_; }
    void setPage(Page page);
    const QString& search() const { return search_; }
    void setSearch(const QString& search);
    // Whether the search field holds text not searched for yet (its typing pause runs): the lists
    // make no more cards for a search about to be replaced, so each key shows at once.
    bool typing() const { return typing_; }
    void setTyping(bool typing);
    const std::optional<QString>& tagFilter() const { return tagFilter_; }
    void setTagFilter(const std::optional<QString>& tag);
    const std::optional<Storage>& storage() const { return storage_; }

    // ---- Project types -----------------------------------------------------------------------
    // Built in first, then the user's own; read at creation and after every change.
    const std::vector<ProjectType>& types() const { return types_; }
    std::optional<ProjectType> type(const QString& id) const;
    // Each failure becomes the notice and leaves the types as they were.
    bool saveType(const ProjectType& type);
    std::optional<ProjectType> duplicateType(const ProjectType& type);
    void deleteType(const ProjectType& type);
    // A new, unsaved custom type for the editor.
    static ProjectType newType();
    const std::optional<ProjectType>& editingType() const { return editingType_; }
    void setEditingType(const std::optional<ProjectType>& type);

    // ---- Cards and the recent row ------------------------------------------------------------
    // A card's detail line: the project type the project is tagged with (the user's own types
    // first), else what the recording captured.
    QString detailLine(const Project& project) const;
    RecentFilter recentFilter() const { return recentFilter_; }
    void setRecentFilter(RecentFilter filter);
    // The first eight projects, in the library's order, that the filter lets through.
    std::vector<LibraryItemRef> recentItems(RecentFilter filter) const;

    // ---- Recorder ----------------------------------------------------------------------------
    // Attaches the application's recorder: the capture choices and the ask box exist from then on.
    void attachRecorder(HubCapture::Services capture, HubAsk::Services ask);
    HubCapture* capture() const { return capture_.get(); }
    HubAsk* ask() const { return ask_.get(); }

    // The projects the Projects page shows for the current search and tag.
    const std::vector<LibraryItemRef>& visibleItems() { return library_.itemsMatching(search_, tagFilter_); }

    // Lists the library and the shots again and measures the disk; runs at start and on every
    // library change.
    void refresh();
    // From now on a change on disk of the projects folder or of a listed package counts as a
    // library change (AppState::libraryChanged), whoever made it.
    void followDisk(std::shared_ptr<FolderChangeWatcher> watcher);
    LibraryWatch* diskWatch() const { return diskWatch_.get(); }

signals:
    // The teleprompter's scripts were handed over, or their list changed.
    void notesScriptsChanged();
    void pageChanged();
    void searchChanged();
    void typingChanged();
    void tagFilterChanged();
    void storageChanged();
    void typesChanged();
    void editingTypeChanged();
    void recentFilterChanged();
    void recorderAttached();

private:
    void refreshStorage();
    void dropStaleTagFilter();
    void reloadTypes();

    AppState& state_;
    LibraryModel::FolderSource folder_;
    LibraryModel library_;
    LibraryActions actions_;
    PresetLibrary presets_;
    ScriptLibrary scripts_;
    QPointer<NotesScripts> notesScripts_;
    ShotLibrary shots_;
    ShotLibraryActions shotActions_;
    ShotSuggestions shotSuggestions_;
    Page page_ = Page::hub;
    QString search_;
    bool typing_ = false;
    std::optional<QString> tagFilter_;
    std::optional<Storage> storage_;
    ProjectTypeStore typeStore_;
    std::vector<ProjectType> types_;
    std::optional<ProjectType> editingType_;
    RecentFilter recentFilter_ = RecentFilter::all;
    std::unique_ptr<HubCapture> capture_;
    std::unique_ptr<HubAsk> ask_;
    std::unique_ptr<LibraryWatch> diskWatch_;
};

} // namespace vistrel
