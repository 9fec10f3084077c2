#include "Vistrel/hub/LibrarySearch.h"

#include "Render/platform/TextRecognizer.h"
#include "Render/vision/OrganizeVision.h"
#include "Vistrel/support/BackgroundTask.h"
#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/search/LibrarySearchLoader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <climits>
#include <exception>

namespace vistrel {

// What one listing looks like to the search: fixed for the listing, shared by its indexes.
struct LibrarySearchListing {
    std::vector<LibraryItemRef> items; // keeps the keys below alive
    QHash<const LibraryItem*, QString> cardTexts;
    QHash<const LibraryItem*, qsizetype> positions; // of the item's document
    QHash<QString, QString> packages;               // document id -> package path
    QHash<QString, qsizetype> shotPositions;        // shot package path -> its document
};

struct LibrarySearch::Built {
    std::shared_ptr<const LibrarySearchListing> listing;
    SearchIndex index;
};

struct LibrarySearch::Run {
    std::shared_ptr<const Built> built; // none when a newer listing came first
    std::vector<LibraryItemRef> waiting;
    std::vector<ShotListing> waitingShots;
    QStringList tried;
};

namespace {

// What the card shows of a project in words, folded as the index folds its tokens.
QString cardText(const LibraryItem& item) {
    const Project& project = item.project;
    QStringList parts{project.name, project.meta.title, project.capture.targetDescription};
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

// Reads the text a shot shows and stores the record in its package, as readProject does. A
// picture that cannot be read keeps what the package held.
OrganizeInfo readShot(const ShotListing& listing, TextRecognizer* recognizer) {
    const ShotPackage& package = listing.package;
    const std::optional<OrganizeInfo> previous = OrganizeStore::read(package.url);
    const std::optional<OrganizeInput> input = OrganizeVision::analyze(package, *listing.shot, recognizer);
    if (!input) return previous.value_or(OrganizeInfo{});
    const OrganizeInfo made = OrganizeVision::makeInfo(*input, previous, OrganizeVision::fingerprint(package),
                                                       OrganizeVision::contentHash(package).value_or(QString()));
    try {
        return OrganizeStore::update(package.url, [&made](OrganizeInfo& current) { current = made.merged(current); });
    } catch (const std::exception&) {
        return made;
    }
}

bool hasScreenVideo(const LibraryItem& item) {
    return QFileInfo(QDir(item.package.url).filePath(item.project.media.screen)).isFile();
}

// Reads what the project shows and says and stores the record in its package; the user's own
// choices kept in the record (dismissed tags, an applied name) survive. A package that cannot be
// written to is still searched by what was read.
OrganizeInfo readProject(const LibraryItem& item, TextRecognizer* recognizer) {
    const QString& folder = item.package.url;
    const Project& project = item.project;
    const OrganizeInput input = OrganizeVision::analyze(folder, project, recognizer);
    const OrganizeInfo made = OrganizeVision::makeInfo(input, OrganizeStore::read(folder),
                                                       OrganizeVision::fingerprint(folder, project),
                                                       OrganizeVision::contentHash(folder, project));
    try {
        return OrganizeStore::update(folder, [&made](OrganizeInfo& current) { current = made.merged(current); });
    } catch (const std::exception&) {
        return made;
    }
}

} // namespace

LibrarySearch::LibrarySearch(QObject* parent) : QObject(parent), recognizer_(&TextRecognizer::system) {}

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
    runInBackground<Run>(
        this,
        [items = items_, shots = shots_, token = generation_, generation, tried = tried_] {
            Run run;
            auto listing = std::make_shared<LibrarySearchListing>();
            std::vector<SearchDocument> documents;
            documents.reserve(items.size() + shots.size());
            for (const LibraryItemRef& item : items) {
                if (*token != generation) return Run{};
                const std::optional<OrganizeInfo> info = OrganizeStore::read(item->package.url);
                SearchDocument document = LibrarySearchLoader::documentForProject(item->package.url, item->project, info);
                listing->packages.insert(document.id, item->package.url);
                listing->positions.insert(item.get(), qsizetype(documents.size()));
                listing->cardTexts.insert(item.get(), cardText(*item));
                documents.push_back(std::move(document));
                if (needsReading(*item, info) && !tried.contains(attemptKey(*item))) run.waiting.push_back(item);
            }
            for (const ShotListing& shot : shots) {
                if (*token != generation) return Run{};
                const std::optional<OrganizeInfo> info = OrganizeStore::read(shot.package.url);
                listing->shotPositions.insert(shot.package.url, qsizetype(documents.size()));
                documents.push_back(LibrarySearchLoader::documentForShot(shot.package.url, *shot.shot, info));
                if (needsReading(shot.package, info) && !tried.contains(attemptKey(shot.package)))
                    run.waitingShots.push_back(shot);
            }
            listing->items = items;
            run.built = std::make_shared<const Built>(Built{std::move(listing), SearchIndex(std::move(documents))});
            return run;
        },
        [this, generation](Run run) { take(generation, std::move(run)); });
}

void LibrarySearch::organize(quint64 generation, Run waiting) {
    runInBackground<Run>(
        this,
        [waiting = std::move(waiting), built = built_, recognizer = recognizer_, token = generation_, generation] {
            Run run;
            QElapsedTimer clock;
            clock.start();
            std::vector<SearchDocument> documents = built->index.documents();
            std::shared_ptr<TextRecognizer> reader;
            bool asked = false;
            const auto read = [&](bool wanted) {
                if (!asked && recognizer && wanted) {
                    asked = true;
                    reader = recognizer();
                }
                return reader.get();
            };
            const auto inTime = [&](size_t done) { return done == 0 || clock.elapsed() < kRunMilliseconds; };
            size_t next = 0;
            for (; next < waiting.waiting.size() && inTime(next); ++next) {
                if (*token != generation) return Run{};
                const LibraryItem& item = *waiting.waiting[next];
                const OrganizeInfo info = readProject(item, read(hasScreenVideo(item)));
                run.tried << attemptKey(item);
                const qsizetype position = built->listing->positions.value(&item, -1);
                if (position >= 0)
                    documents[size_t(position)] =
                        LibrarySearchLoader::documentForProject(item.package.url, item.project, info);
            }
            run.waiting.assign(waiting.waiting.begin() + qsizetype(next), waiting.waiting.end());
            size_t nextShot = 0;
            if (run.waiting.empty()) {
                for (; nextShot < waiting.waitingShots.size() && inTime(next + nextShot); ++nextShot) {
                    if (*token != generation) return Run{};
                    const ShotListing& shot = waiting.waitingShots[nextShot];
                    const OrganizeInfo info = readShot(shot, read(true));
                    run.tried << attemptKey(shot.package);
                    const qsizetype position = built->listing->shotPositions.value(shot.package.url, -1);
                    if (position >= 0)
                        documents[size_t(position)] =
                            LibrarySearchLoader::documentForShot(shot.package.url, *shot.shot, info);
                }
            }
            run.waitingShots.assign(waiting.waitingShots.begin() + qsizetype(nextShot), waiting.waitingShots.end());
            run.built = std::make_shared<const Built>(Built{built->listing, SearchIndex(std::move(documents))});
            return run;
        },
        [this, generation](Run run) { take(generation, std::move(run)); });
}

void LibrarySearch::take(quint64 generation, Run run) {
    for (const QString& key : run.tried)
        tried_.insert(key);
    if (generation != *generation_ || !run.built) return;
    built_ = std::move(run.built);
    builtGeneration_ = generation;
    ++version_;
    ranking_.reset();
    waiting_ = int(run.waiting.size() + run.waitingShots.size());
    emit indexed();
    if (!run.waiting.empty() || !run.waitingShots.empty()) {
        Run next;
        next.waiting = std::move(run.waiting);
        next.waitingShots = std::move(run.waitingShots);
        organize(generation, std::move(next));
    }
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

const QHash<QString, LibrarySearch::ShotRank>& LibrarySearch::shotRanks(const QString& search) {
    return ranking(search).shots;
}

} // namespace vistrel
