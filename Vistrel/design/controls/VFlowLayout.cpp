#include "Vistrel/design/controls/VFlowLayout.h"

#include <QWidget>

#include <cmath>
#include <limits>

namespace vistrel {

VFlowLayout::VFlowLayout(double spacing, QWidget* parent) : QLayout(parent), spacing_(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

VFlowLayout::~VFlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

std::vector<VFlowLayout::Row> VFlowLayout::rows(const std::vector<QSizeF>& sizes, double maxWidth, double spacing) {
    std::vector<Row> result(1);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const QSizeF size = sizes[i];
        Row* row = &result.back();
        if (!row->indices.empty() && row->width + spacing + size.width() > maxWidth) {
            const double y = row->y + row->height + spacing;
            result.push_back(Row{{}, y, 0, 0});
            row = &result.back();
        }
        if (!row->indices.empty()) row->width += spacing;
        row->indices.push_back(int(i));
        row->width += size.width();
        row->height = std::max(row->height, size.height());
    }
    return result;
}

QSizeF VFlowLayout::size(const std::vector<QSizeF>& sizes, std::optional<double> proposedWidth, double spacing) {
    const std::vector<Row> broken = rows(sizes, proposedWidth.value_or(std::numeric_limits<double>::infinity()), spacing);
    double widest = 0;
    for (const Row& row : broken) widest = std::max(widest, row.width);
    return {proposedWidth.value_or(widest), broken.back().y + broken.back().height};
}

void VFlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* VFlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* VFlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

std::vector<QSizeF> VFlowLayout::itemSizes() const {
    std::vector<QSizeF> sizes;
    for (const QLayoutItem* item : items_) sizes.push_back(item->isEmpty() ? QSizeF() : QSizeF(item->sizeHint()));
    return sizes;
}

QSize VFlowLayout::sizeHint() const {
    const QSizeF s = size(itemSizes(), std::nullopt, spacing_);
    return {int(std::ceil(s.width())), int(std::ceil(s.height()))};
}

QSize VFlowLayout::minimumSize() const {
    QSize smallest;
    for (const QLayoutItem* item : items_) smallest = smallest.expandedTo(item->minimumSize());
    return smallest;
}

int VFlowLayout::heightForWidth(int width) const {
    return int(std::ceil(size(itemSizes(), double(width), spacing_).height()));
}

void VFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const std::vector<QSizeF> sizes = itemSizes();
    for (const Row& row : rows(sizes, rect.width(), spacing_)) {
        double x = rect.x();
        for (const int index : row.indices) {
            const QSizeF size = sizes[size_t(index)];
            items_[index]->setGeometry(QRect(QPoint(int(std::round(x)), int(std::round(rect.y() + row.y))), size.toSize()));
            x += size.width() + spacing_;
        }
    }
}

} // namespace vistrel
