#pragma once

#include "Vistrel/library/LibraryItem.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace vistrel {

// The tray panel's short list of the newest recordings, read from the projects folder on its
// own (at most the 200 newest packages, unreadable ones left out) and searchable by title, name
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

    const QString& search() const { return search_; }
    void setSearch(const QString& search);
    // The recordings the search lets through (spaces and tabs around it ignored), at most eight.
    std::vector<LibraryItemRef> filtered() const;

    // The newest packages of `folder` that read, newest first; at most kReadLimit are looked at.
    static std::vector<LibraryItemRef> readRecent(const QString& folder);
    // The file a dragged row hands out: the newest finished export (GIF, MP4 or MOV) in the
    // package's "exports" folder, else the package itself.
    static QString dragPath(const QString& packagePath);
    // "<relative change date> · <edited length>".
    static QString detail(const Project& project, const QDateTime& now);

signals:
    void changed();

private:
    std::function<QString()> folder_;
    quint64 generation_ = 0;
    bool loaded_ = false;
    std::vector<LibraryItemRef> recordings_;
    QString search_;
};

} // namespace vistrel
