#pragma once

#include "Vistrel/library/LibraryItem.h"
#include "Vistrel/library/LibrarySearch.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

// The Hub's picture of the projects folder: the readable projects, the unreadable packages, the
// tags in use, the disk space they take and whether the folder could be listed at all; and the
// rename sheet's state. Main thread only: reload() lists the folder on the thread pool and
// publishes the outcome here. Only the latest reload publishes, so a slow listing that started
// earlier never brings back a project trashed since.
class LibraryModel : public QObject {
    Q_OBJECT
public:
    // Answers the folder to list; called on the main thread at each reload.
    using FolderSource = std::function<QString()>;

    explicit LibraryModel(FolderSource folder, QObject* parent = nullptr);
    // Lists the projects root as it is named at each reload.
    explicit LibraryModel(QObject* parent = nullptr);

    // Lists the folder again; the previous lists stay until the new ones are published.
    void reload();

    const std::vector<LibraryItemRef>& items() const { return items_; }
    const std::vector<BrokenLibraryItem>& broken() const { return broken_; }
    const std::optional<QString>& listError() const { return listError_; }
    qint64 totalBytes() const { return totalBytes_; }
    // True from the first finished listing on, whether it succeeded or not.
    bool loaded() const { return loaded_; }
    const QStringList& allTags() const { return allTags_; }
    bool isEmpty() const { return items_.empty() && broken_.empty(); }
    // The item listed for a package, if any.
    LibraryItemRef item(const QString& packagePath) const;

    // The items the search text and tag let through (LibrarySearch::filter), remembered until the
    // next listing, a new search index or another text or tag.
    const std::vector<LibraryItemRef>& itemsMatching(const QString& search, const std::optional<QString>& tag);
    // The search over what the projects hold; indexes every listing.
    LibrarySearch& search() { return search_; }

    // The rename sheet: open while `renaming` holds an item; `newName` is its text field.
    const LibraryItemRef& renaming() const { return renaming_; }
    void setRenaming(LibraryItemRef item);
    const QString& newName() const { return newName_; }
    void setNewName(const QString& name) { newName_ = name; }

signals:
    // The lists, the tags, the error or `loaded` changed.
    void listed();
    // The search index changed: the same search may now match more (or other) items.
    void searchIndexed();
    void totalBytesChanged();
    void renamingChanged();

private:
    struct Outcome;
    void publish(const Outcome& outcome);
    void measure(quint64 generation);

    FolderSource folder_;
    quint64 generation_ = 0;
    std::vector<LibraryItemRef> items_;
    std::vector<BrokenLibraryItem> broken_;
    std::optional<QString> listError_;
    qint64 totalBytes_ = 0;
    bool loaded_ = false;
    QStringList allTags_;
    LibraryItemRef renaming_;
    QString newName_;

    LibrarySearch search_;
    struct MatchCache {
        quint64 generation = 0;
        quint64 index = 0;
        QString search;
        std::optional<QString> tag;
        std::vector<LibraryItemRef> result;
    };
    std::optional<MatchCache> matchCache_;
};

} // namespace vistrel
