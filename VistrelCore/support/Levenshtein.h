#pragma once

#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <iterator>

namespace vistrel {

// Edit distance (insertions, deletions, substitutions) counted in user-visible characters.
qsizetype levenshtein(QStringView a, QStringView b);

// Edit distance between two sequences of comparable elements (characters, words, …).
template <typename Sequence>
qsizetype editDistance(const Sequence& a, const Sequence& b) {
    // Two rows of the usual table, the shorter sequence along them.
    const bool aIsShorter = std::size(a) <= std::size(b);
    const auto& across = aIsShorter ? a : b;
    const auto& down = aIsShorter ? b : a;
    const auto acrossCount = static_cast<size_t>(std::size(across));
    // Words fit the inline storage, so the usual call allocates nothing.
    QVarLengthArray<qsizetype, 32> previous(static_cast<qsizetype>(acrossCount + 1));
    QVarLengthArray<qsizetype, 32> current(static_cast<qsizetype>(acrossCount + 1));
    for (size_t j = 0; j <= acrossCount; ++j) previous[static_cast<qsizetype>(j)] = static_cast<qsizetype>(j);
    qsizetype row = 0;
    for (const auto& element : down) {
        current[0] = ++row;
        auto other = std::begin(across);
        for (qsizetype j = 1; j <= static_cast<qsizetype>(acrossCount); ++j, ++other) {
            const qsizetype substitution = previous[j - 1] + (element == *other ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[static_cast<qsizetype>(acrossCount)];
}

} // namespace vistrel
