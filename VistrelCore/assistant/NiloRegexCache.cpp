#include "VistrelCore/assistant/NiloRegexCache.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace vistrel {

QRegularExpression NiloRegexCache::regex(const QString& pattern) {
    static QMutex lock;
    static QHash<QString, QRegularExpression> cache;
    QMutexLocker locker(&lock);
    auto it = cache.constFind(pattern);
    if (it == cache.constEnd()) {
        QRegularExpression compiled(pattern, QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::UseUnicodePropertiesOption);
        // Patterns are fixed texts of the program; compiling now finds a bad one at first use
        // (the pattern tables are tested) instead of at the first match.
        compiled.optimize();
        it = cache.insert(pattern, compiled);
    }
    return *it;
}

QString replacingMatches(const QString& text, const QString& pattern,
                         const std::function<QString(const QStringList&)>& replacement) {
    QString result;
    qsizetype last = 0;
    auto matches = NiloRegexCache::regex(pattern).globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QStringList groups;
        for (int i = 0; i <= match.lastCapturedIndex(); ++i) groups.append(match.captured(i));
        const int total = match.regularExpression().captureCount();
        while (groups.size() <= total) groups.append(QString());
        result += text.mid(last, match.capturedStart() - last);
        result += replacement(groups);
        last = match.capturedEnd();
    }
    result += text.mid(last);
    return result;
}

} // namespace vistrel
