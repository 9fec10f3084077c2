#include "Vistrel/shotlibrary/ShotLibrary.h"

#include "Vistrel/library/LibrarySearch.h"
#include "Vistrel/support/BackgroundTask.h"
#include "VistrelCore/search/SearchDocument.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QCollator>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>
#include <climits>

Q_LOGGING_CATEGORY(shotLibraryLog, "vistrel.shots")

namespace vistrel {

QString ShotLibrary::title(Filter filter) {
    switch (filter) {
    case Filter::all: return tr("All");
    case Filter::markedUp: return tr("Marked up");
    case Filter::fromVideos: return tr("From videos");
    case Filter::scrolling: return tr("Scrolling");
    case Filter::pinned: return tr("Pinned");
    }
    return {};
}

QString ShotLibrary::name(Filter filter) {
    switch (filter) {
    case Filter::all: return QStringLiteral("all");
    case Filter::markedUp: return QStringLiteral("markedUp");
    case Filter::fromVideos: return QStringLiteral("fromVideos");
    case Filter::scrolling: return QStringLiteral("scrolling");
    case Filter::pinned: return QStringLiteral("pinned");
    }
    return {};
}

const QStringList& ShotLibrary::builtInTags() {
    // Tags are data, stored and shown as they are, never translated.
    static const QStringList tags{QStringLiteral("Demo"), QStringLiteral("Tutorial"), QStringLiteral("Support"),
                                  QStringLiteral("Internal"), QStringLiteral("Social")};
    return tags;
}

ShotLibrary::ShotLibrary(LibrarySearch& search, FolderSource folder, QObject* parent)
    : QObject(parent), folder_(folder ? std::move(folder) : FolderSource(&ShotStore::folderURL)), search_(search) {
    connect(&search_, &LibrarySearch::indexed, this, &ShotLibrary::searchIndexed);
}

void ShotLibrary::reload() {
    const quint64 generation = ++generation_;
    runInBackground<std::vector<ShotListing>>(
        this,
        [folder = folder_()] {
            QElapsedTimer clock;
            clock.start();
            std::vector<ShotListing> found = ShotStore::listings(folder);
            qCDebug(shotLibraryLog, "Listed %lld shots in %lld ms", qlonglong(found.size()), qlonglong(clock.elapsed()));
            return found;
        },
        [this, generation](std::vector<ShotListing> found) {
            if (generation != generation_) return;
            listings_ = std::move(found);
            loaded_ = true;
            search_.indexShots(listings_);
            emit listed();
        });
}

std::optional<ShotListing> ShotLibrary::listing(const QString& packagePath) const {
    for (const ShotListing& listing : listings_)
        if (listing.package.url == packagePath) return listing;
    return std::nullopt;
}

void ShotLibrary::setFilter(Filter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    emit filterChanged();
}

bool ShotLibrary::passes(const Shot& shot, Filter filter) const {
    switch (filter) {
    case Filter::all: return true;
    case Filter::markedUp: return shot.hasEdits();
    case Filter::fromVideos: return shot.source.has_value() || shot.isFromVideo();
    case Filter::scrolling: return shot.capture.mode == ShotCaptureMode::scrolling;
    case Filter::pinned: return shot.pinned || hasPin(shot.id);
    }
    return false;
}

std::vector<ShotListing> ShotLibrary::visibleListings(Filter filter, const QString& search) const {
    std::vector<ShotListing> kept;
    if (search.isEmpty()) {
        for (const ShotListing& listing : listings_)
            if (listing.isDamaged() ? filter == Filter::all : passes(*listing.shot, filter)) kept.push_back(listing);
        return kept;
    }
    const QHash<QString, LibrarySearch::ShotRank>& ranks = search_.shotRanks(search);
    std::vector<int> rankOf;
    for (const ShotListing& listing : listings_) {
        if (listing.isDamaged()) continue;
        const Shot& shot = *listing.shot;
        const auto ranked = ranks.constFind(SearchDocument::idFor(listing.package.url));
        const bool found = ranked != ranks.cend() || shot.title.contains(search, Qt::CaseInsensitive) ||
                           std::any_of(shot.tags.cbegin(), shot.tags.cend(), [&search](const QString& tag) {
                               return tag.contains(search, Qt::CaseInsensitive);
                           });
        if (!found || !passes(shot, filter)) continue;
        kept.push_back(listing);
        rankOf.push_back(ranked == ranks.cend() ? INT_MAX : ranked->rank);
    }
    if (ranks.isEmpty()) return kept;
    std::vector<size_t> order(kept.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&rankOf](size_t a, size_t b) { return rankOf[a] < rankOf[b]; });
    std::vector<ShotListing> sorted;
    sorted.reserve(kept.size());
    for (size_t i : order)
        sorted.push_back(std::move(kept[i]));
    return sorted;
}

void ShotLibrary::toggleSelecting() {
    selecting_ = !selecting_;
    if (!selecting_) selected_.clear();
    emit selectionChanged();
}

void ShotLibrary::toggleSelection(const QString& packagePath) {
    if (!selected_.remove(packagePath)) selected_.insert(packagePath);
    emit selectionChanged();
}

std::vector<ShotListing> ShotLibrary::selectedShots() const {
    std::vector<ShotListing> shots;
    for (const ShotListing& listing : listings_)
        if (!listing.isDamaged() && selected_.contains(listing.package.url)) shots.push_back(listing);
    return shots;
}

void ShotLibrary::setRenaming(std::optional<ShotListing> listing) {
    renaming_ = std::move(listing);
    emit renamingChanged();
}

void ShotLibrary::setTagging(std::optional<ShotListing> listing) {
    tagging_ = std::move(listing);
    emit taggingChanged();
}

QStringList ShotLibrary::allTags() const {
    QStringList used;
    for (const ShotListing& listing : listings_)
        if (!listing.isDamaged()) used += listing.shot->tags;
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(used.begin(), used.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    QStringList tags;
    QSet<QString> seen;
    for (const QString& tag : builtInTags() + used)
        if (!seen.contains(tag.toLower())) {
            seen.insert(tag.toLower());
            tags << tag;
        }
    return tags;
}

} // namespace vistrel
