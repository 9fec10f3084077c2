#include "VistrelCore/support/FileFailureText.h"

#include "VistrelCore/support/OutsideText.h"
#include "VistrelCore/support/TextUnits.h"

#include <QFileInfo>

namespace vistrel {

QString nameInMessage(const QString& name) {
    const QString clean = OutsideText::clean(name);
    if (clean.size() <= kLongestNameInMessage) return clean;
    const std::vector<QStringView> clusters = graphemeClusters(clean);
    if (qsizetype(clusters.size()) <= kLongestNameInMessage) return clean;
    const std::size_t head = std::size_t(kLongestNameInMessage) * 2 / 3;
    const std::size_t tail = std::size_t(kLongestNameInMessage) - head - 1;
    QString shown;
    for (std::size_t i = 0; i < head; ++i) shown += clusters[i];
    shown = shown.trimmed() + u'\u2026';
    for (std::size_t i = clusters.size() - tail; i < clusters.size(); ++i) shown += clusters[i];
    return shown;
}

QString fileFailureText(const QString& action, const QString& path, const QString& reason) {
    return failureText(action, QFileInfo(path).fileName(), reason);
}

QString failureText(const QString& action, const QString& name, const QString& reason) {
    return QStringLiteral("%1 “%2” failed: %3.").arg(action, nameInMessage(name), reason);
}

} // namespace vistrel
