#pragma once

#include "VistrelCore/shots/ShotListing.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

class LibrarySearch;

// The saved shots as every view shows them: the Shots folder as the shot store lists it
// (newest first), the Shots page's filter, its select mode and the state of its rename and tag
// sheets. The search goes through the Hub's library search, which indexes these shots beside
// the projects (titles, tags and the text they show). Main thread only: reload() lists the
// folder on the thread pool, and only the latest reload publishes, so a slow listing never
// brings back a shot trashed since.
class ShotLibrary : public QObject {
    Q_OBJECT
public:
    // Stored and shown by their titles; append only.
    enum class Filter { all, markedUp, fromVideos, scrolling, pinned };
    static constexpr Filter kFilters[] = {Filter::all, Filter::markedUp, Filter::fromVideos, Filter::scrolling,
                                          Filter::pinned};
    // "All", "Marked up", "From videos", "Scrolling", "Pinned".
    static QString title(Filter filter);
    // "all", "markedUp", …: the chips' object names.
    static QString name(Filter filter);

    // Answers the folder to list; called on the main thread at each reload.
    using FolderSource = std::function<QString()>;
    // Whether a shot has a pin on screen (the pins' store answers).
    using PinLookup = std::function<bool(const QUuid& shotID)>;

    // Lists ShotStore::folderURL() unless `folder` is given.
    explicit ShotLibrary(LibrarySearch& search, FolderSource folder = {}, QObject* parent = nullptr);

    void setPinLookup(PinLookup pinned) { pinned_ = std::move(pinned); }
    // A shot was pinned or unpinned: the views show it (as a new listing).
    void pinsChanged() { emit listed(); }
    bool hasPin(const QUuid& shotID) const { return pinned_ && pinned_(shotID); }

    // The folder listed.
    QString folder() const { return folder_(); }
    // Lists the folder again; the listings stay until the new ones are published.
    void reload();
    const std::vector<ShotListing>& listings() const { return listings_; }
    // True from the first applied listing on.
    bool loaded() const { return loaded_; }
    // The listing of a package, if it is listed.
    std::optional<ShotListing> listing(const QString& packagePath) const;

    Filter filter() const { return filter_; }
    void setFilter(Filter filter);

    // The listings the filter and the search let through. Damaged ones only with `all` and no
    // search. A readable shot passes a search when its title or a tag contains the text
    // (ignoring case) or the library search finds it; those the search ranks come first, best
    // first, then the rest in listing order.
    std::vector<ShotListing> visibleListings(Filter filter, const QString& search) const;
    // Whether a readable shot passes the filter.
    bool passes(const Shot& shot, Filter filter) const;

    // Select mode: leaving it empties the selection.
    bool selecting() const { return selecting_; }
    void toggleSelecting();
    const QSet<QString>& selected() const { return selected_; }
    void toggleSelection(const QString& packagePath);
    // The readable listings selected, in listing order.
    std::vector<ShotListing> selectedShots() const;

    // The rename and tag sheets: open while `renaming` / `tagging` holds a listing.
    const std::optional<ShotListing>& renaming() const { return renaming_; }
    void setRenaming(std::optional<ShotListing> listing);
    const std::optional<ShotListing>& tagging() const { return tagging_; }
    void setTagging(std::optional<ShotListing> listing);
    const QString& newName() const { return newName_; }
    void setNewName(const QString& name) { newName_ = name; }
    const QString& newTag() const { return newTag_; }
    void setNewTag(const QString& tag) { newTag_ = tag; }

    // The built-in tags, then every shot's tags in the order people sort words, each once
    // ignoring case (the first spelling wins).
    QStringList allTags() const;
    static const QStringList& builtInTags();

    LibrarySearch& search() const { return search_; }

signals:
    // The listings or `loaded` changed.
    void listed();
    void filterChanged();
    void selectionChanged();
    void renamingChanged();
    void taggingChanged();
    // The search index changed: the same search may now find other shots.
    void searchIndexed();

private:
    FolderSource folder_;
    LibrarySearch& search_;
    PinLookup pinned_;
    quint64 generation_ = 0;
    std::vector<ShotListing> listings_;
    bool loaded_ = false;
    Filter filter_ = Filter::all;
    bool selecting_ = false;
    QSet<QString> selected_;
    std::optional<ShotListing> renaming_;
    std::optional<ShotListing> tagging_;
    QString newName_;
    QString newTag_;
};

} // namespace vistrel
