#include "VistrelCore/search/SearchIndex.h"

#include "VistrelCore/organize/OrganizeText.h"
#include "VistrelCore/support/TextUnits.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace vistrel {
namespace {

constexpr qsizetype kMaxInfixDocuments = 2000;

double weightOf(std::uint8_t bits) {
    static const std::array<double, 128> table = [] {
        std::array<double, 128> t{};
        for (int m = 1; m < 128; ++m)
            for (const SearchField f : kAllSearchFields)
                if (m & searchFieldBit(f)) t[m] = std::max(t[m], searchFieldWeight(f));
        return t;
    }();
    return table[bits & 127];
}

} // namespace

SearchIndex::SearchIndex(std::vector<SearchDocument> documents) : documents_(std::move(documents)) {
    QHash<QString, qsizetype> positions;
    QStringList tokens;
    std::vector<std::vector<Posting>> postings;
    for (std::size_t d = 0; d < documents_.size(); ++d) {
        for (const SearchField field : kAllSearchFields) {
            for (const QString& token : SearchText::tokens(documents_[d].fieldText(field))) {
                auto it = positions.find(token);
                if (it == positions.end()) {
                    it = positions.insert(token, tokens.size());
                    tokens << token;
                    postings.emplace_back();
                }
                std::vector<Posting>& list = postings[*it];
                if (!list.empty() && list.back().doc == std::int32_t(d))
                    list.back().fields |= searchFieldBit(field);
                else
                    list.push_back({std::int32_t(d), searchFieldBit(field)});
            }
        }
    }
    std::vector<qsizetype> order(tokens.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return tokens[a] < tokens[b]; });
    for (const qsizetype i : order) {
        tokens_ << tokens[i];
        postings_.push_back(std::move(postings[i]));
    }
}

SearchIndex::Matches SearchIndex::termMatches(const QString& term) const {
    Matches matches(documents_.size());
    qsizetype found = 0;
    const auto enter = [&](qsizetype token, double factor) {
        for (const Posting& p : postings_[token]) {
            const double w = weightOf(p.fields) * factor;
            auto& entry = matches[p.doc];
            if (!entry) {
                entry = TermMatch{w, p.fields};
                ++found;
            } else {
                entry->weight = std::max(entry->weight, w);
                entry->bits |= p.fields;
            }
        }
    };
    const auto first = std::lower_bound(tokens_.begin(), tokens_.end(), term);
    for (auto it = first; it != tokens_.end() && it->startsWith(term); ++it) {
        if (*it == term)
            enter(it - tokens_.begin(), 1.0);
        else if (term.size() >= 2)
            enter(it - tokens_.begin(), 0.75);
    }
    if (found == 0 && term.size() >= 3) {
        for (qsizetype i = 0; i < tokens_.size(); ++i) {
            if (tokens_[i].size() <= term.size() || !tokens_[i].contains(term)) continue;
            enter(i, 0.5);
            if (found > kMaxInfixDocuments) break;
        }
    }
    return matches;
}

std::vector<SearchHit> SearchIndex::search(const SearchQuery& query, int limit,
                                           const std::optional<std::set<SearchDocument::Kind>>& kinds,
                                           const QDateTime& now) const {
    std::vector<SearchHit> hits = rank(query, limit, kinds, now);
    // Excerpts leave this process (assistants read them): personal data and secrets are masked
    // in the whole field first, so a cut never leaves half an address showing.
    for (SearchHit& hit : hits) hit.snippet = snippet(OrganizeText::redact(hit.document.fieldText(hit.field)), hit.terms);
    return hits;
}

std::vector<SearchHit> SearchIndex::rank(const SearchQuery& query, int limit,
                                         const std::optional<std::set<SearchDocument::Kind>>& kindsArgument,
                                         const QDateTime& now) const {
    if (query.terms.isEmpty() || documents_.empty() || limit <= 0) return {};
    const auto& kinds = kindsArgument ? kindsArgument : query.kinds;
    std::vector<Matches> perTerm;
    for (const QString& term : query.terms) perTerm.push_back(termMatches(term));

    struct Scored {
        std::size_t doc;
        double score;
    };
    const auto combine = [&](bool all) {
        std::vector<Scored> kept;
        for (std::size_t d = 0; d < documents_.size(); ++d) {
            double score = 0;
            qsizetype count = 0;
            for (const Matches& m : perTerm)
                if (m[d]) {
                    score += m[d]->weight;
                    ++count;
                }
            if (count == 0 || (all && count != query.terms.size())) continue;
            if (kinds && !kinds->count(documents_[d].kind)) continue;
            if (!all) score *= double(count) / query.terms.size() * 0.6;
            kept.push_back({d, score});
        }
        return kept;
    };
    std::vector<Scored> scored = combine(true);
    if (scored.empty() && query.terms.size() >= 2) scored = combine(false);

    for (Scored& s : scored) {
        const QDateTime& date = documents_[s.doc].date;
        const double age = date.isValid() ? std::max<double>(0, date.secsTo(now)) / 86400.0 : 0;
        s.score += 0.5 * std::exp(-age / 60);
    }
    std::sort(scored.begin(), scored.end(), [&](const Scored& a, const Scored& b) {
        if (a.score != b.score) return a.score > b.score;
        return documents_[a.doc].date > documents_[b.doc].date;
    });
    if (scored.size() > std::size_t(limit)) scored.resize(std::size_t(limit));

    std::vector<SearchHit> hits;
    for (const Scored& s : scored) {
        SearchField best = SearchField::title;
        int bestCount = -1;
        for (const SearchField field : kAllSearchFields) {
            int count = 0;
            for (const Matches& m : perTerm)
                if (m[s.doc] && (m[s.doc]->bits & searchFieldBit(field))) ++count;
            if (count > bestCount) {
                bestCount = count;
                best = field;
            }
        }
        hits.push_back({documents_[s.doc], s.score, best, QString(), query.terms});
    }
    return hits;
}

QString SearchIndex::snippet(const QString& text, const QStringList& terms, int radius) {
    QString flat = text;
    flat.replace(u'\n', QStringLiteral(" \u00B7 "));
    // Radii and lengths count user-visible characters: an emoji or an accented letter is one,
    // and a cut never falls inside one.
    const std::vector<QStringView> characters = graphemeClusters(flat);
    const qsizetype count = qsizetype(characters.size());
    if (count <= 2 * qsizetype(radius) + 10) return flat;
    const auto offsetOf = [&](qsizetype character) {
        return character < count ? characters[std::size_t(character)].data() - flat.constData() : flat.size();
    };
    // The character holding a code unit.
    const auto characterAt = [&](qsizetype unit) {
        const auto after = std::upper_bound(characters.begin(), characters.end(), unit, [&](qsizetype u, QStringView c) {
            return u < c.data() - flat.constData();
        });
        return qsizetype(after - characters.begin()) - 1;
    };
    // Matching folds case and accents; folding can change lengths, so positions are searched
    // character by character in a folded copy of the same length where possible.
    const QString folded = SearchText::folded(flat);
    const bool sameLength = folded.size() == flat.size();
    qsizetype start = -1, length = 0;
    for (const QString& term : terms) {
        const qsizetype at = sameLength ? folded.indexOf(term) : flat.indexOf(term, 0, Qt::CaseInsensitive);
        if (at >= 0 && (start < 0 || at < start)) {
            start = at;
            length = term.size();
        }
    }
    if (start < 0) return flat.left(offsetOf(2 * qsizetype(radius))) + QChar(0x2026);
    const qsizetype first = characterAt(start);
    const qsizetype last = characterAt(std::max(start, start + length - 1));
    const qsizetype from = std::max<qsizetype>(0, first - radius);
    const qsizetype to = std::min<qsizetype>(count, last + 1 + radius);
    QString window = flat.mid(offsetOf(from), offsetOf(to) - offsetOf(from));
    while (!window.isEmpty() && (window.front() == u' ' || window.front() == u'\t')) window.remove(0, 1);
    while (!window.isEmpty() && (window.back() == u' ' || window.back() == u'\t')) window.chop(1);
    if (from > 0) window.prepend(QChar(0x2026));
    if (to < count) window.append(QChar(0x2026));
    return window;
}

} // namespace vistrel
