#pragma once

#include <QStringView>

#include <vector>

namespace vistrel {

// Edit distance (insertions, deletions, substitutions) counted in user-visible characters.
qsizetype levenshtein(QStringView a, QStringView b);
qsizetype levenshtein(const std::vector<QStringView>& a, const std::vector<QStringView>& b);

} // namespace vistrel
