#pragma once

#include "VistrelCore/search/SearchDocument.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace vistrel {

// What a typed search asks for: folded terms (each once, in typed order) and, when the text
// names only shots or only recordings, that kind.
struct SearchQuery {
    QStringList terms;
    std::optional<std::set<SearchDocument::Kind>> kinds;

    SearchQuery() = default;
    explicit SearchQuery(const QString& typed);

    // The search text a request such as "find the billing shot" asks for; nothing when the
    // sentence is no search request.
    static std::optional<QString> searchText(const QString& request);

    bool operator==(const SearchQuery&) const = default;
};

namespace SearchText {
// Folded (case, diacritics, width) runs of letters and numbers, in order, repeats included.
QStringList tokens(const QString& text);
// The text folded the same way, with every character kept.
QString folded(const QString& text);
// Where each term (as typed or folded) occurs in `text`, ignoring case and diacritics: every
// occurrence of every term, as ranges of `text` (start, length), in the order found.
std::vector<std::pair<qsizetype, qsizetype>> occurrences(const QString& text, const QStringList& terms);
} // namespace SearchText

} // namespace vistrel
