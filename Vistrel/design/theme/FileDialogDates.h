#pragma once

// The file dialog's "Date Modified" column written through ICU, as the application's own dates
// are: Qt writes some locales' day periods as a bare letter ("2027/1/1 B22:30" in Traditional
// Chinese).

#include <QHash>
#include <QIdentityProxyModel>

namespace vistrel {

class FileDialogDates final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A moment as the column writes it, to size the column by.
    static QString sample();

private:
    // Each moment is written once: the view asks again at every paint.
    mutable QHash<qint64, QString> written_;
};

} // namespace vistrel
