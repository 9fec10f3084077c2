#pragma once

#include "Vistrel/library/LibraryItem.h"
#include "Vistrel/library/OrganizeRecords.h"
#include "Vistrel/library/Organizer.h"
#include "VistrelCore/search/SearchIndex.h"
#include "VistrelCore/shots/ShotListing.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class TextRecognizer;

// The library's full-text search over the listed projects and shots: their names, titles and
// tags, the words spoken in them, the text seen on their screen and their summaries. Each listing is
// indexed at once from what the packages hold, so a spoken word is found at once; every item
// without a current "organize.json" goes to the organiser, and what it stores (a frame's text,
// tags, a summary) joins the index shortly after, a few records at a time. The index is built on
// the thread pool; the answers are read on the main thread only.
class LibrarySearch : public QObject {
    Q_OBJECT
public:
    // The recognizer that reads a frame's text; asked for at most once per run, and only when a
    // project has a screen video. None reads no text.
    using RecognizerSource = std::function<std::shared_ptr<TextRecognizer>()>;

    // The most hits one search ranks.
    static constexpr int kHits = 500;
    // Records the organiser stores within this long of the first are indexed together.
    static constexpr int kPublishDelayMilliseconds = 1000;

    // Reads on-screen text with the system's recognizer.
    explicit LibrarySearch(QObject* parent = nullptr);
    ~LibrarySearch() override;

    // For the jobs that start from now on.
    void setRecognizer(RecognizerSource recognizer) { organizer_.setRecognizer(std::move(recognizer)); }
    // The organiser that reads the items this search indexes.
    Organizer& organizer() { return organizer_; }
    // The organiser's records as the listings read them.
    const OrganizeRecords& records() const { return *records_; }

    // Indexes these items (the library's newest listing) in place of the ones before, beside
    // the shots last given.
    void index(std::vector<LibraryItemRef> items);
    // Indexes these shots (the shot library's newest listing; damaged ones are left out) in
    // place of the ones before, beside the projects last given.
    void indexShots(std::vector<ShotListing> shots);
    // Raised by every index published; 0 until the first.
    quint64 version() const { return version_; }
    // Items of the latest listing still waiting to be read, or read and not yet indexed.
    int waiting() const { return organizer_.pending() + int(pending_.size()) + publishing_; }

    // The items the search text and tag let through, in the order of `items`, those the index
    // ranks first, best first. An item qualifies when every word of the text is part of its
    // name, video title, tags or what the card says it recorded, or when the index finds it;
    // with a tag it must also carry that tag exactly. An empty text lets every item through.
    std::vector<LibraryItemRef> filter(const std::vector<LibraryItemRef>& items, const QString& search,
                                       const std::optional<QString>& tag);
    // The index's hit for a package in the results of `search`, if it found it; its snippet is
    // left empty (a card excerpts the field itself, as short as it shows it).
    std::optional<SearchHit> hit(const QString& packagePath, const QString& search);

    // The shots and recordings that best match `search`, best first, at most `limit`, with
    // their excerpts (personal data and secret values masked); none for a blank search.
    std::vector<SearchHit> bestMatches(const QString& search, int limit) const;

    // Where the index ranks a shot among the best kHits hits of `search` over every kind, from 0.
    struct ShotRank {
        int rank = 0;
        SearchHit hit;
    };
    // The shots `search` finds, by their document id (SearchDocument::idFor of the package
    // folder); empty for an empty or blank search.
    const QHash<QString, ShotRank>& shotRanks(const QString& search);

signals:
    // A new index is published: the same search may now find more.
    void indexed();

private:
    struct Built;
    struct Run;
    struct Ranked {
        int rank = 0;
        SearchHit hit;
    };
    struct Ranking {
        quint64 version = 0;
        QString search;
        QHash<QString, Ranked> ranks; // by package path
        QHash<QString, ShotRank> shots; // by document id
    };

    const Ranking& ranking(const QString& search);
    void rebuild();
    void take(quint64 generation, Run run);
    void recordStored(const QString& packagePath, const OrganizeInfo& info);
    void publishRecords();

    Organizer organizer_;
    std::vector<LibraryItemRef> items_;
    std::vector<ShotListing> shots_;
    // Raised by each new listing and when this object goes: work of an older one stops.
    std::shared_ptr<std::atomic<quint64>> generation_ = std::make_shared<std::atomic<quint64>>(0);
    std::shared_ptr<const Built> built_;
    quint64 builtGeneration_ = 0; // the listing built_ indexes
    quint64 version_ = 0;
    std::optional<Ranking> ranking_;
    // Packages read in this process, with the content they were read at.
    QSet<QString> tried_;
    // The records of the packages listed, read again only when they change.
    std::shared_ptr<OrganizeRecords> records_ = std::make_shared<OrganizeRecords>();
    QHash<QString, QString> attempts_; // package path -> its attempt key, while queued
    // Records stored and not yet in a published index, by package path; those stored since the
    // listing being built began, which it may have read too early.
    QHash<QString, OrganizeInfo> pending_;
    QHash<QString, OrganizeInfo> sinceRebuild_;
    int publishing_ = 0;
    QTimer publish_;
};

} // namespace vistrel
