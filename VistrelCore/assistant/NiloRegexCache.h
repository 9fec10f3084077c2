#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

namespace vistrel {

// The assistant's compiled regular expressions, by pattern text, shared by every thread. Every
// pattern matches without regard to letter case and with Unicode properties (\d, \b, \w).
namespace NiloRegexCache {
QRegularExpression regex(const QString& pattern);
} // namespace NiloRegexCache

// Every non-overlapping match replaced by `replacement` of its groups (0 the whole match, an
// unmatched group empty); the result is inserted as it stands.
QString replacingMatches(const QString& text, const QString& pattern,
                         const std::function<QString(const QStringList&)>& replacement);

} // namespace vistrel
