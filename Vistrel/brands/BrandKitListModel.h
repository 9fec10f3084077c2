#pragma once

// The brand library's kits as rows of the Brand tab's list. The model follows the library by
// row: a change of one kit updates that row, an added or removed kit inserts or removes its
// rows, and only a change it cannot place (kits reordered) resets the list.

#include <QAbstractListModel>
#include <QColor>

#include <optional>
#include <vector>

namespace vistrel {

class BrandLibrary;

class BrandKitListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        idRole = Qt::UserRole, // QString
        primaryRole,           // QColor
        secondaryRole,         // QColor
        isDefaultRole,         // bool
    };

    explicit BrandKitListModel(const BrandLibrary& library, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // The kit's name (display), its name with ", default" for the default kit (assistive
    // technologies) and the roles above.
    QVariant data(const QModelIndex& index, int role) const override;

    // The row of the kit with `id`, or -1.
    int row(const std::optional<QString>& id) const;
    // Takes the library's kits and default as they are now.
    void refresh();

private:
    struct Row {
        QString id;
        QString name;
        QColor primary;
        QColor secondary;
        bool isDefault = false;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> listed() const;

    const BrandLibrary& library_;
    std::vector<Row> rows_;
};

} // namespace vistrel
