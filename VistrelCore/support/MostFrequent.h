#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// The text that occurs most often in `texts` (exact comparison); among equal counts the one
// that occurs first. None for an empty list.
inline std::optional<QString> mostFrequent(const std::vector<QString>& texts) {
    QHash<QString, int> counts;
    for (const QString& text : texts)
        ++counts[text];
    std::optional<QString> best;
    int bestCount = 0;
    for (const QString& text : texts) {
        const int count = counts.value(text);
        if (count > bestCount) {
            best = text;
            bestCount = count;
        }
    }
    return best;
}

} // namespace vistrel
