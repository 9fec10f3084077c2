#include "VistrelCore/support/Utf8Length.h"

#include "VistrelCore/support/TextUnits.h"

namespace vistrel {

qsizetype utf8Length(QStringView text) {
    return text.toUtf8().size();
}

QString prefixWithinUtf8Bytes(const QString& text, qsizetype maxBytes) {
    if (utf8Length(text) <= maxBytes) return text;
    qsizetype bytes = 0;
    qsizetype units = 0;
    for (const QStringView cluster : graphemeClusters(text)) {
        bytes += utf8Length(cluster);
        if (bytes > maxBytes) break;
        units += cluster.size();
    }
    return text.left(units);
}

} // namespace vistrel
