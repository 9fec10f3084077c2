#include "Vistrel/design/controls/VFlowLayout.h"

#include <QWidget>

#include <cmath>
#include <limits>

namespace vistrel {

VFlowLayout::VFlowLayout(double spacing, QWidget* parent) : QLayout(parent), m_spacing(spacing) {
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
    m_items.append(item);
}

QLayoutItem* VFlowLayout::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* VFlowLayout::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

std::vector<QSizeF> VFlowLayout::itemSizes() const {
    std::vector<QSizeF> sizes;
    for (const QLayoutItem* item : m_items) sizes.push_back(item->isEmpty() ? QSizeF() : QSizeF(item->sizeHint()));
    return sizes;
}

QSize VFlowLayout::sizeHint() const {
    const QSizeF s = size(itemSizes(), std::nullopt, m_spacing);
    return {int(std::ceil(s.width())), int(std::ceil(s.height()))};
}

QSize VFlowLayout::minimumSize() const {
    QSize smallest;
    for (const QLayoutItem* item : m_items) smallest = smallest.expandedTo(item->minimumSize());
    return smallest;
}

int VFlowLayout::heightForWidth(int width) const {
    return int(std::ceil(size(itemSizes(), double(width), m_spacing).height()));
}

void VFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const std::vector<QSizeF> sizes = itemSizes();
    for (const Row& row : rows(sizes, rect.width(), m_spacing)) {
        double x = rect.x();
        for (const int index : row.indices) {
            const QSizeF size = sizes[size_t(index)];
            m_items[index]->setGeometry(QRect(QPoint(int(std::round(x)), int(std::round(rect.y() + row.y))), size.toSize()));
            x += size.width() + m_spacing;
        }
    }
}

} // namespace vistrel
