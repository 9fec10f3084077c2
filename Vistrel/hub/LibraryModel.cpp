#include "Vistrel/hub/LibraryModel.h"

#include "Vistrel/hub/LibraryCache.h"
#include "Vistrel/hub/LibraryListing.h"
#include "Vistrel/support/BackgroundTask.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <memory>

namespace vistrel {

Q_LOGGING_CATEGORY(libraryLog, "vistrel.library", QtDebugMsg)

struct LibraryModel::Outcome {
    quint64 generation = 0;
    std::shared_ptr<const LibraryListing> listing; // absent when the folder could not be listed
    QString error;
    double elapsedMs = 0;
};

LibraryModel::LibraryModel(FolderSource folder, QObject* parent) : QObject(parent), folder_(std::move(folder)) {
    connect(&search_, &LibrarySearch::indexed, this, [this] {
        matchCache_.reset();
        emit searchIndexed();
    });
}

LibraryModel::LibraryModel(QObject* parent) : LibraryModel(&ProjectStore::projectsRoot, parent) {}

void LibraryModel::reload() {
    const quint64 generation = ++generation_;
    const QString folder = folder_();
    runInBackground<Outcome>(
        this,
        [generation, folder] {
            QElapsedTimer clock;
            clock.start();
            Outcome outcome{.generation = generation};
            try {
                outcome.listing = std::make_shared<const LibraryListing>(LibraryListing::list(folder));
            } catch (const std::exception& error) {
                outcome.error = describe(error);
            }
            outcome.elapsedMs = double(clock.nsecsElapsed()) / 1e6;
            return outcome;
        },
        [this](Outcome outcome) { publish(outcome); });
}

void LibraryModel::publish(const Outcome& outcome) {
    if (outcome.generation != generation_) return;
    loaded_ = true;
    qCDebug(libraryLog, "Library listed in %.1f ms", outcome.elapsedMs);
    matchCache_.reset();
    if (!outcome.listing) {
        items_.clear();
        broken_.clear();
        allTags_.clear();
        listError_ = outcome.error;
        search_.index({});
        emit listed();
        return;
    }
    const LibraryListing& listing = *outcome.listing;
    qCDebug(libraryLog, "Library: %zu projects, %zu unreadable", listing.items.size(), listing.broken.size());
    items_ = listing.items;
    broken_ = listing.broken;
    allTags_ = listing.tags;
    listError_.reset();
    search_.index(items_);
    emit listed();
    measure(outcome.generation);
}

void LibraryModel::measure(quint64 generation) {
    QStringList packages;
    for (const LibraryItemRef& item : items_)
        packages << item->package.url;
    for (const BrokenLibraryItem& item : broken_)
        packages << item.package.url;
    runInBackground<qint64>(
        this,
        [packages] {
            qint64 bytes = 0;
            for (const QString& package : packages)
                bytes += LibraryCache::shared().size(package);
            return bytes;
        },
        [this, generation](qint64 bytes) {
            if (generation != generation_) return;
            totalBytes_ = bytes;
            emit totalBytesChanged();
        });
}

LibraryItemRef LibraryModel::item(const QString& packagePath) const {
    for (const LibraryItemRef& item : items_)
        if (item->package.url == packagePath) return item;
    return nullptr;
}

const std::vector<LibraryItemRef>& LibraryModel::itemsMatching(const QString& search,
                                                               const std::optional<QString>& tag) {
    if (search.isEmpty() && !tag) return items_;
    if (!matchCache_ || matchCache_->generation != generation_ || matchCache_->index != search_.version() ||
        matchCache_->search != search || matchCache_->tag != tag)
        matchCache_ = MatchCache{generation_, search_.version(), search, tag, search_.filter(items_, search, tag)};
    return matchCache_->result;
}

void LibraryModel::setRenaming(LibraryItemRef item) {
    renaming_ = std::move(item);
    emit renamingChanged();
}

} // namespace vistrel
