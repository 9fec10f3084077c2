#pragma once

// User-visible characters: texts are measured and cut in grapheme clusters, never in UTF-16 units.

#include <QString>

#include <vector>

namespace vistrel {

qsizetype graphemeCount(QStringView text);

// The user-visible characters of `text`, in order, as views into it (they live as long as it does).
std::vector<QStringView> graphemeClusters(QStringView text);

// True when each code unit of `text` is a user-visible character of its own (plain Latin text,
// among others), so the text can be measured and compared unit by unit.
bool isOneUnitPerCharacter(QStringView text);

// The first `count` user-visible characters of `text`.
QString graphemePrefix(const QString& text, qsizetype count);

// Folding that ignores case, diacritics and width: NFKD, combining marks dropped, case-folded.
QString foldedForMatching(const QString& text);

// `text` without the spaces and tabs at either end (other white space is kept).
QString trimmedSpacesAndTabs(QStringView text);

} // namespace vistrel
