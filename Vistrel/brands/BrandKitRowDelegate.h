#pragma once

// Draws one row of the Brand tab's kit list (BrandKitListModel): the kit's two colours as a
// swatch, its name, and a gold star on the default kit. The selected row sits on a soft accent
// band that reads in every theme; the swatch is grey where the theme greys previews, except on
// the selected row and under the pointer.

#include <QStyledItemDelegate>

namespace vistrel {

class BrandKitRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The star's tip, "Default".
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

} // namespace vistrel
