#pragma once

#include "VistrelCore/search/SearchDocument.h"
#include "VistrelCore/search/SearchQuery.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace vistrel {

// One search result: the document, its score (recency included), the field that explains it
// and an excerpt of that field around the first match.
struct SearchHit {
    SearchDocument document;
    double score = 0;
    SearchField field = SearchField::title;
    QString snippet;
    QStringList terms;

    // "<field name>: <snippet>".
    QString reason() const { return searchFieldName(field) + QStringLiteral(": ") + snippet; }
    bool operator==(const SearchHit&) const = default;
};

// The in-memory full-text index of the library: built once from documents, then searched any
// number of times from any thread.
class SearchIndex {
public:
    struct Posting {
        std::int32_t doc = 0;
        std::uint8_t fields = 0;
    };

    SearchIndex() = default;
    explicit SearchIndex(std::vector<SearchDocument> documents);

    // The best hits, at most `limit` (a negative limit gives none). Terms match whole tokens,
    // then token beginnings (three quarters), then, when nothing began with a term of three or
    // more characters, the inside of tokens (half). Every term must match; when none does with
    // all, documents matching some of them count with a penalty. Snippets have personal data and
    // secret values masked.
    std::vector<SearchHit> search(const SearchQuery& query, int limit,
                                  const std::optional<std::set<SearchDocument::Kind>>& kinds = std::nullopt,
                                  const QDateTime& now = QDateTime::currentDateTimeUtc()) const;
    std::vector<SearchHit> search(const QString& typed, int limit) const { return search(SearchQuery(typed), limit); }
    // The same hits with empty snippets, for callers that excerpt only the few they show: an
    // excerpt of a long transcript costs more than finding it.
    std::vector<SearchHit> rank(const SearchQuery& query, int limit,
                                const std::optional<std::set<SearchDocument::Kind>>& kinds = std::nullopt,
                                const QDateTime& now = QDateTime::currentDateTimeUtc()) const;

    // An excerpt of `text` about `radius` characters either side of the first term found.
    static QString snippet(const QString& text, const QStringList& terms, int radius = 40);

    const std::vector<SearchDocument>& documents() const { return documents_; }
    const QStringList& tokens() const { return tokens_; }

private:
    struct TermMatch {
        double weight = 0;
        std::uint8_t bits = 0;
    };
    using Matches = std::vector<std::optional<TermMatch>>; // by document position
    Matches termMatches(const QString& term) const;

    std::vector<SearchDocument> documents_;
    QStringList tokens_;
    std::vector<std::vector<Posting>> postings_;
};

} // namespace vistrel
