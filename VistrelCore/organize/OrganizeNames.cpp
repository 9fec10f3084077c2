#include "VistrelCore/organize/OrganizeNames.h"

#include <QRegularExpression>

#include <algorithm>

namespace vistrel::OrganizeNames {

bool isDefaultName(const QString& name) {
    const QString prefix = QStringLiteral("Recording ");
    if (!name.startsWith(prefix)) return false;
    const QStringView rest = QStringView(name).mid(prefix.size());
    if (rest.isEmpty() || !rest.front().isDigit()) return false;
    const auto letters = std::count_if(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); });
    const auto digits = std::count_if(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); });
    return letters < 7 && digits >= 4;
}

bool isDefaultShotName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^Shot \\d{4}-\\d{2}-\\d{2} at \\d{2}\\.\\d{2}\\.\\d{2}( \\d+)?$"));
    return pattern.match(name).hasMatch();
}

QString uniqueName(const QString& wanted, const QStringList& taken) {
    const auto isTaken = [&taken](const QString& name) { return taken.contains(name, Qt::CaseInsensitive); };
    if (!isTaken(wanted)) return wanted;
    for (int number = 2;; ++number)
        if (const QString candidate = wanted + u' ' + QString::number(number); !isTaken(candidate)) return candidate;
}

} // namespace vistrel::OrganizeNames
