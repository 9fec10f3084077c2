#pragma once

#include "Vistrel/library/LibraryItem.h"
#include "VistrelCore/shots/ShotListing.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace vistrel {

// The tray panel's short lists of the newest recordings and the newest shots, read from the
// projects folder and its Shots folder on their own (at most the 200 newest packages of each,
// unreadable ones left out) and searchable: recordings by title, name and tags, shots by title
// and tags. Main thread; reading runs on the thread pool and only the latest load publishes.
class RecentRecordings : public QObject {
    Q_OBJECT
public:
    static constexpr int kReadLimit = 200;
    static constexpr int kShownLimit = 8;

    explicit RecentRecordings(std::function<QString()> folder, QObject* parent = nullptr);
    explicit RecentRecordings(QObject* parent = nullptr);

    void load();
    bool loaded() const { return loaded_; }
    const std::vector<LibraryItemRef>& recordings() const { return recordings_; }
    // Readable shots only, newest first.
    const std::vector<ShotListing>& shots() const { return shots_; }

    const QString& search() const { return search_; }
    void setSearch(const QString& search);
    // The recordings the search lets through (spaces and tabs around it ignored), at most eight.
    std::vector<LibraryItemRef> filtered() const;
    // The shots the search lets through by title or tag, at most eight.
    std::vector<ShotListing> filteredShots() const;

    // The newest packages of `folder` that read, newest first; at most kReadLimit are looked at.
    static std::vector<LibraryItemRef> readRecent(const QString& folder);
    // The readable shots among the kReadLimit newest packages of the Shots folder in `folder`.
    static std::vector<ShotListing> readRecentShots(const QString& folder);
    // The file a dragged row hands out: the newest finished export (GIF, MP4 or MOV) in the
    // package's "exports" folder, else the package itself.
    static QString dragPath(const QString& packagePath);
    // "<relative change date> · <edited length>".
    static QString detail(const Project& project, const QDateTime& now);
    // "<relative date taken> · <width>×<height>" in pixels.
    static QString shotDetail(const Shot& shot, const QDateTime& now);

signals:
    void changed();

private:
    std::function<QString()> folder_;
    quint64 generation_ = 0;
    bool loaded_ = false;
    // Spaces and tabs around the text do not count; line breaks do.
    QString query() const;

    std::vector<LibraryItemRef> recordings_;
    std::vector<ShotListing> shots_;
    QString search_;
};

} // namespace vistrel
