#include "Vistrel/brands/BrandKitListModel.h"

#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/design/theme/VColor.h"

#include <algorithm>

namespace vistrel {

BrandKitListModel::BrandKitListModel(const BrandLibrary& library, QObject* parent)
    : QAbstractListModel(parent), library_(library), rows_(listed()) {}

std::vector<BrandKitListModel::Row> BrandKitListModel::listed() const {
    std::vector<Row> rows;
    rows.reserve(library_.kits().size());
    for (const BrandPreset& kit : library_.kits())
        rows.push_back({kit.id, kit.name, toQColor(kit.primary), toQColor(kit.secondary), kit.id == library_.defaultID()});
    return rows;
}

int BrandKitListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant BrandKitListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row& row = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole: return row.name;
    case Qt::AccessibleTextRole: return row.isDefault ? tr("%1, default").arg(row.name) : row.name;
    case idRole: return row.id;
    case primaryRole: return row.primary;
    case secondaryRole: return row.secondary;
    case isDefaultRole: return row.isDefault;
    default: return {};
    }
}

int BrandKitListModel::row(const std::optional<QString>& id) const {
    if (!id) return -1;
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) { return row.id == *id; });
    return found == rows_.end() ? -1 : int(found - rows_.begin());
}

void BrandKitListModel::refresh() {
    std::vector<Row> fresh = listed();
    // The kits before and after the one span that differs keep their rows.
    const std::size_t common = std::min(rows_.size(), fresh.size());
    std::size_t head = 0;
    while (head < common && rows_[head].id == fresh[head].id) ++head;
    std::size_t tail = 0;
    while (tail < common - head && rows_[rows_.size() - 1 - tail].id == fresh[fresh.size() - 1 - tail].id) ++tail;
    const std::size_t removed = rows_.size() - head - tail;
    const std::size_t added = fresh.size() - head - tail;
    if (removed > 0 && added > 0) {
        beginResetModel();
        rows_ = std::move(fresh);
        endResetModel();
        return;
    }
    if (removed > 0) {
        beginRemoveRows({}, int(head), int(head + removed - 1));
        rows_.erase(rows_.begin() + std::ptrdiff_t(head), rows_.begin() + std::ptrdiff_t(head + removed));
        endRemoveRows();
    } else if (added > 0) {
        beginInsertRows({}, int(head), int(head + added - 1));
        rows_.insert(rows_.begin() + std::ptrdiff_t(head), fresh.begin() + std::ptrdiff_t(head),
                     fresh.begin() + std::ptrdiff_t(head + added));
        endInsertRows();
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i] == fresh[i]) continue;
        rows_[i] = fresh[i];
        emit dataChanged(index(int(i)), index(int(i)));
    }
}

} // namespace vistrel
