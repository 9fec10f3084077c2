#pragma once

// User-visible characters: texts are measured and cut in grapheme clusters, never in UTF-16 units.

#include <QString>

namespace vistrel {

qsizetype graphemeCount(QStringView text);

// The first `count` user-visible characters of `text`.
QString graphemePrefix(const QString& text, qsizetype count);

// Folding that ignores case, diacritics and width: NFKD, combining marks dropped, case-folded.
QString foldedForMatching(const QString& text);

} // namespace vistrel
