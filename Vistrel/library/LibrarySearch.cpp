#include "Vistrel/library/LibrarySearch.h"

#include "Render/platform/TextRecognizer.h"
#include "Render/vision/OrganizeVision.h"
#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/services/OrganizerSettings.h"
#include "Vistrel/support/BackgroundTask.h"
#include "VistrelCore/organize/OrganizeNames.h"
#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/search/LibrarySearchLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <climits>
#include <utility>

namespace vistrel {

// What one listing looks like to the search: fixed for the listing, shared by its indexes.
struct LibrarySearchListing {
    std::vector<LibraryItemRef> items; // keeps the keys below alive
    QHash<const LibraryItem*, QString> cardTexts;
    QHash<QString, QString> packages;               // document id -> package path
    QHash<QString, LibraryItemRef> projects;        // package path -> its item
    QHash<QString, qsizetype> positions;            // package path -> its document
    QHash<QString, Shot> shots;                     // shot package path -> its shot
};

struct LibrarySearch::Built {
    std::shared_ptr<const LibrarySearchListing> listing;
    SearchIndex index;
};

struct LibrarySearch::Run {
    std::shared_ptr<const Built> built; // none when a newer listing came first
    std::vector<OrganizeJob> jobs;
    QHash<QString, QString> attempts; // package path -> attempt key of each job
    QHash<QString, OrganizeInfo> infos;
};

namespace {

// What the card shows of a project in words, folded as the index folds its tokens.
QString cardText(const LibraryItem& item) {
    const Project& project = item.project;
    QStringList parts{project.name, project.meta.title, project.capture.targetDescription,
                      CatalogNames::sourceDescription(project.capture.targetDescription)};
    parts += project.tags;
    return SearchText::folded(parts.join(u'\n'));
}

// An attempt to read a package is made once per content: a package that cannot be written to
// is not read again at every listing.
QString attemptKey(const LibraryItem& item) {
    return item.package.url + u'\n' + OrganizeVision::fingerprint(item.package.url, item.project);
}

bool needsReading(const LibraryItem& item, const std::optional<OrganizeInfo>& info) {
    if (item.project.state == RecordingState::recording) return false; // a take still being written
    return !info || info->organizer <= 0 || info->stamp != OrganizeVision::fingerprint(item.package.url, item.project);
}

QString attemptKey(const ShotPackage& package) { return package.url + u'\n' + OrganizeVision::fingerprint(package); }

bool needsReading(const ShotPackage& package, const std::optional<OrganizeInfo>& info) {
    return !info || info->organizer <= 0 || info->stamp != OrganizeVision::fingerprint(package);
}

// A record whose suggested name was never given (the application ended between storing the
// record and renaming the item) brings the item back to the organiser, which finishes the rename.
bool namePending(const std::optional<OrganizeInfo>& info, bool hasDefaultName) {
    return info && info->organizer > 0 && info->suggestedTitle && !info->renamed && hasDefaultName;
}

} // namespace

LibrarySearch::LibrarySearch(QObject* parent) : QObject(parent) {
    organizer_.setRecognizer(&TextRecognizer::system);
    publish_.setSingleShot(true);
    connect(&publish_, &QTimer::timeout, this, &LibrarySearch::publishRecords);
    connect(&organizer_, &Organizer::organized, this,
            [this](const OrganizeJob& job, const OrganizeInfo& info) { recordStored(job.packagePath, info); });
    connect(&organizer_, &Organizer::recordChanged, this, &LibrarySearch::recordStored);
    connect(&organizer_, &Organizer::jobEnded, this, [this](const OrganizeJob& job) {
        if (const QString key = attempts_.take(job.packagePath); !key.isEmpty()) tried_.insert(key);
    });
    connect(&organizer_, &Organizer::rescanWanted, this, [this] {
        tried_.clear();
        rebuild();
    });
    // The listings indexed here are the library the organiser's names must be unique in.
    organizer_.setNamesInUse([this](OrganizeJob::Kind kind, const QString& packagePath) {
        const QString own = QDir::cleanPath(packagePath);
        QStringList names;
        if (kind == OrganizeJob::Kind::recording) {
            for (const LibraryItemRef& item : items_)
                if (QDir::cleanPath(item->package.url) != own) names << item->project.name;
        } else {
            for (const ShotListing& listing : shots_)
                if (listing.shot && QDir::cleanPath(listing.package.url) != own) names << listing.shot->title;
        }
        return names;
    });
}

LibrarySearch::~LibrarySearch() { ++*generation_; }

void LibrarySearch::index(std::vector<LibraryItemRef> items) {
    items_ = std::move(items);
    rebuild();
}

void LibrarySearch::indexShots(std::vector<ShotListing> shots) {
    std::erase_if(shots, [](const ShotListing& listing) { return listing.isDamaged(); });
    shots_ = std::move(shots);
    rebuild();
}

void LibrarySearch::rebuild() {
    const quint64 generation = ++*generation_;
    sinceRebuild_.clear();
    runInBackground<Run>(
        this,
        [items = items_, shots = shots_, token = generation_, generation, tried = tried_, records = records_,
         smartNames = OrganizerSettings::smartNames()] {
            Run run;
            auto listing = std::make_shared<LibrarySearchListing>();
            std::vector<SearchDocument> documents;
            documents.reserve(items.size() + shots.size());
            for (const LibraryItemRef& item : items) {
                if (*token != generation) return Run{};
                const QString& folder = item->package.url;
                const std::optional<OrganizeInfo> info = records->read(folder);
                if (info) run.infos.insert(folder, *info);
                SearchDocument document = LibrarySearchLoader::documentForProject(folder, item->project, info);
                listing->packages.insert(document.id, folder);
                listing->projects.insert(folder, item);
                listing->positions.insert(folder, qsizetype(documents.size()));
                listing->cardTexts.insert(item.get(), cardText(*item));
                documents.push_back(std::move(document));
                const bool pending =
                    smartNames && namePending(info, OrganizeNames::isDefaultName(item->project.name));
                if ((needsReading(*item, info) || pending) && !tried.contains(attemptKey(*item))) {
                    run.jobs.push_back({OrganizeJob::Kind::recording, folder, item->project.createdAt});
                    run.attempts.insert(folder, attemptKey(*item));
                }
            }
            for (const ShotListing& shot : shots) {
                if (*token != generation) return Run{};
                const QString& folder = shot.package.url;
                const std::optional<OrganizeInfo> info = records->read(folder);
                if (info) run.infos.insert(folder, *info);
                listing->positions.insert(folder, qsizetype(documents.size()));
                listing->shots.insert(folder, *shot.shot);
                documents.push_back(LibrarySearchLoader::documentForShot(folder, *shot.shot, info));
                const bool pending =
                    smartNames && namePending(info, OrganizeNames::isDefaultShotName(shot.shot->title));
                if ((needsReading(shot.package, info) || pending) && !tried.contains(attemptKey(shot.package))) {
                    run.jobs.push_back({OrganizeJob::Kind::shot, folder, shot.shot->created});
                    run.attempts.insert(folder, attemptKey(shot.package));
                }
            }
            listing->items = items;
            run.built = std::make_shared<const Built>(Built{std::move(listing), SearchIndex(std::move(documents))});
            return run;
        },
        [this, generation](Run run) { take(generation, std::move(run)); });
}

void LibrarySearch::take(quint64 generation, Run run) {
    if (generation != *generation_ || !run.built) return;
    built_ = std::move(run.built);
    builtGeneration_ = generation;
    ++version_;
    ranking_.reset();
    // What the organiser stored while this listing was read may have come too late for it.
    for (auto it = sinceRebuild_.cbegin(); it != sinceRebuild_.cend(); ++it) {
        pending_.insert(it.key(), it.value());
        run.infos.insert(it.key(), it.value());
    }
    sinceRebuild_.clear();
    if (!pending_.isEmpty() && !publish_.isActive()) publish_.start(kPublishDelayMilliseconds);
    for (auto it = run.attempts.cbegin(); it != run.attempts.cend(); ++it) attempts_.insert(it.key(), it.value());
    organizer_.setLibrary(std::move(run.jobs), std::move(run.infos));
    emit indexed();
}

void LibrarySearch::recordStored(const QString& packagePath, const OrganizeInfo& info) {
    pending_.insert(packagePath, info);
    sinceRebuild_.insert(packagePath, info);
    if (!publish_.isActive()) publish_.start(kPublishDelayMilliseconds);
}

// The stored records replace their items' documents in a new index.
void LibrarySearch::publishRecords() {
    if (pending_.isEmpty() || !built_ || publishing_ > 0) return;
    const QHash<QString, OrganizeInfo> records = std::exchange(pending_, {});
    publishing_ = int(records.size());
    const quint64 generation = builtGeneration_;
    runInBackground<std::shared_ptr<const Built>>(
        this,
        [built = built_, records] {
            std::vector<SearchDocument> documents = built->index.documents();
            const LibrarySearchListing& listing = *built->listing;
            for (auto it = records.cbegin(); it != records.cend(); ++it) {
                const qsizetype position = listing.positions.value(it.key(), -1);
                if (position < 0) continue;
                if (const auto project = listing.projects.constFind(it.key()); project != listing.projects.cend())
                    documents[size_t(position)] =
                        LibrarySearchLoader::documentForProject(it.key(), (*project)->project, it.value());
                else if (const auto shot = listing.shots.constFind(it.key()); shot != listing.shots.cend())
                    documents[size_t(position)] = LibrarySearchLoader::documentForShot(it.key(), *shot, it.value());
            }
            return std::make_shared<const Built>(Built{built->listing, SearchIndex(std::move(documents))});
        },
        [this, generation, records](std::shared_ptr<const Built> built) {
            publishing_ = 0;
            if (generation == builtGeneration_) {
                built_ = std::move(built);
                ++version_;
                ranking_.reset();
                emit indexed();
            } else {
                // A newer listing came meanwhile: its index takes these records instead.
                for (auto it = records.cbegin(); it != records.cend(); ++it)
                    if (!pending_.contains(it.key())) pending_.insert(it.key(), it.value());
            }
            if (!pending_.isEmpty() && !publish_.isActive()) publish_.start(kPublishDelayMilliseconds);
        });
}

const LibrarySearch::Ranking& LibrarySearch::ranking(const QString& search) {
    if (ranking_ && ranking_->version == version_ && ranking_->search == search) return *ranking_;
    Ranking fresh{version_, search, {}, {}};
    if (built_ && !search.trimmed().isEmpty()) {
        const std::vector<SearchHit> hits = built_->index.rank(SearchQuery(search.trimmed()), kHits);
        for (size_t rank = 0; rank < hits.size(); ++rank) {
            const SearchHit& hit = hits[rank];
            if (hit.document.kind == SearchDocument::Kind::shot) {
                fresh.shots.insert(hit.document.id, ShotRank{int(rank), hit});
                continue;
            }
            const QString package = built_->listing->packages.value(hit.document.id);
            if (!package.isEmpty()) fresh.ranks.insert(package, Ranked{int(rank), hit});
        }
    }
    ranking_ = std::move(fresh);
    return *ranking_;
}

std::vector<LibraryItemRef> LibrarySearch::filter(const std::vector<LibraryItemRef>& items, const QString& search,
                                                  const std::optional<QString>& tag) {
    const auto tagged = [&tag](const LibraryItem& item) { return !tag || item.project.tags.contains(*tag); };
    std::vector<LibraryItemRef> matching;
    if (search.isEmpty()) {
        for (const LibraryItemRef& item : items)
            if (tagged(*item)) matching.push_back(item);
        return matching;
    }
    // Words, not the whole phrase: "find the billing demo" finds "Billing demo". A text without
    // words (punctuation alone) is looked for as it is.
    const QStringList terms = SearchQuery(search).terms;
    const QString whole = SearchText::folded(search);
    const QHash<QString, Ranked>& ranks = ranking(search).ranks;
    const auto textOf = [this](const LibraryItemRef& item) {
        if (built_) {
            const auto found = built_->listing->cardTexts.constFind(item.get());
            if (found != built_->listing->cardTexts.cend()) return *found;
        }
        return cardText(*item);
    };
    for (const LibraryItemRef& item : items) {
        if (!tagged(*item)) continue;
        bool found = ranks.contains(item->package.url);
        if (!found) {
            const QString text = textOf(item);
            found = terms.isEmpty() ? text.contains(whole)
                                    : std::all_of(terms.cbegin(), terms.cend(),
                                                  [&text](const QString& term) { return text.contains(term); });
        }
        if (found) matching.push_back(item);
    }
    // While a newer listing is being indexed, the older index still admits what it found, but
    // the items it never saw would sink below the rest: the listing's own order stands.
    if (!ranks.isEmpty() && builtGeneration_ == *generation_) {
        const auto rankOf = [&ranks](const LibraryItemRef& item) {
            const auto found = ranks.constFind(item->package.url);
            return found == ranks.cend() ? INT_MAX : found->rank;
        };
        std::stable_sort(matching.begin(), matching.end(),
                         [&](const LibraryItemRef& a, const LibraryItemRef& b) { return rankOf(a) < rankOf(b); });
    }
    return matching;
}

std::optional<SearchHit> LibrarySearch::hit(const QString& packagePath, const QString& search) {
    if (search.isEmpty()) return std::nullopt;
    const QHash<QString, Ranked>& ranks = ranking(search).ranks;
    const auto found = ranks.constFind(packagePath);
    if (found == ranks.cend()) return std::nullopt;
    return found->hit;
}

std::vector<SearchHit> LibrarySearch::bestMatches(const QString& search, int limit) const {
    if (!built_ || search.trimmed().isEmpty()) return {};
    return built_->index.search(SearchQuery(search.trimmed()), limit);
}

const QHash<QString, LibrarySearch::ShotRank>& LibrarySearch::shotRanks(const QString& search) {
    return ranking(search).shots;
}

} // namespace vistrel
