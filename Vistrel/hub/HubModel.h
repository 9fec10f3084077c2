#pragma once

#include "Vistrel/hub/LibraryActions.h"
#include "Vistrel/hub/LibraryModel.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vistrel {

class AppState;

// The state of one Hub window: the page shown, the search text and tag filter of the lists, the
// disk storage line, and the project library with its actions. The window's views read it and
// call it; it holds no reference to them. Main thread only.
class HubModel : public QObject {
    Q_OBJECT
public:
    // Stored values are the names; append only.
    enum class Page { hub, projects, shots, presets, scripts, shared, team, trash };
    static QString title(Page page);
    static QString name(Page page);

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
    LibraryActions& actions() { return actions_; }

    Page page() const { return page_; }
    void setPage(Page page);
    const QString& search() const { return search_; }
    void setSearch(const QString& search);
    const std::optional<QString>& tagFilter() const { return tagFilter_; }
    void setTagFilter(const std::optional<QString>& tag);
    const std::optional<Storage>& storage() const { return storage_; }

    // The projects the Projects page shows for the current search and tag.
    const std::vector<LibraryItemRef>& visibleItems() { return library_.itemsMatching(search_, tagFilter_); }

    // Lists the library again and measures the disk; runs at start and on every library change.
    void refresh();

signals:
    void pageChanged();
    void searchChanged();
    void tagFilterChanged();
    void storageChanged();

private:
    void refreshStorage();
    void dropStaleTagFilter();

    AppState& state_;
    LibraryModel library_;
    LibraryActions actions_;
    Page page_ = Page::hub;
    QString search_;
    std::optional<QString> tagFilter_;
    std::optional<Storage> storage_;
};

} // namespace vistrel
