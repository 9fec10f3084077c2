#include "VistrelCore/support/Levenshtein.h"

#include "VistrelCore/support/GraphemeClusters.h"

#include <algorithm>

namespace vistrel {

qsizetype levenshtein(QStringView a, QStringView b) { return levenshtein(graphemeClusters(a), graphemeClusters(b)); }

qsizetype levenshtein(const std::vector<QStringView>& a, const std::vector<QStringView>& b) {
    // Two rows of the usual table, the shorter word along them.
    const auto& across = a.size() <= b.size() ? a : b;
    const auto& down = a.size() <= b.size() ? b : a;
    std::vector<qsizetype> previous(across.size() + 1);
    std::vector<qsizetype> current(across.size() + 1);
    for (size_t j = 0; j <= across.size(); ++j) previous[j] = static_cast<qsizetype>(j);
    for (size_t i = 1; i <= down.size(); ++i) {
        current[0] = static_cast<qsizetype>(i);
        for (size_t j = 1; j <= across.size(); ++j) {
            const qsizetype substitution = previous[j - 1] + (down[i - 1] == across[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[across.size()];
}

} // namespace vistrel
