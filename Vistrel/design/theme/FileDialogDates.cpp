#include "Vistrel/design/theme/FileDialogDates.h"

#include "Vistrel/support/DateTimeText.h"

#include <QFileSystemModel>

namespace vistrel {

namespace {

// Name, size, kind, then the moment the file was last changed.
constexpr int kModifiedColumn = 3;

QString written(const QDateTime& moment) { return dateTimeText(moment, QStringLiteral("yMMddjmm")); }

} // namespace

QVariant FileDialogDates::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.column() != kModifiedColumn) return QIdentityProxyModel::data(index, role);
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files) return QIdentityProxyModel::data(index, role);
    const QDateTime moment = files->lastModified(mapToSource(index));
    if (!moment.isValid()) return QIdentityProxyModel::data(index, role);
    const qint64 key = moment.toMSecsSinceEpoch();
    auto found = written_.constFind(key);
    if (found == written_.constEnd()) found = written_.insert(key, written(moment));
    return *found;
}

QString FileDialogDates::sample() {
    // An evening in December: the longest day, month and day period most locales write.
    return written(QDateTime(QDate(2027, 12, 28), QTime(22, 58)));
}

} // namespace vistrel
