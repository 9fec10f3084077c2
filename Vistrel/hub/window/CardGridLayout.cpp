#include "Vistrel/hub/window/CardGridLayout.h"

#include <QWidget>

#include <algorithm>

namespace vistrel {

std::pair<int, int> CardGridLayout::columns(int width, const Metrics& metrics) {
    const int count = std::max(1, (width + metrics.spacing) / (metrics.minimumWidth + metrics.spacing));
    const int cell = (width - metrics.spacing * (count - 1)) / count;
    return {count, std::clamp(cell, 1, metrics.maximumWidth)};
}

CardGridLayout::CardGridLayout(QWidget* parent, Metrics metrics) : QLayout(parent), metrics_(metrics) {
    setContentsMargins(0, 0, 0, 0);
}

CardGridLayout::~CardGridLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CardGridLayout::addItem(QLayoutItem* item) {
    items_.append(item);
    invalidate();
}

QLayoutItem* CardGridLayout::itemAt(int index) const { return items_.value(index); }

QLayoutItem* CardGridLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index);
}

QSize CardGridLayout::sizeHint() const {
    const int width = metrics_.minimumWidth * 3 + metrics_.spacing * 2;
    return {width, heightForWidth(width)};
}

QSize CardGridLayout::minimumSize() const { return {metrics_.minimumWidth, 0}; }

int CardGridLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

void CardGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int CardGridLayout::arrange(const QRect& rect, bool apply) const {
    const auto [count, cell] = columns(rect.width(), metrics_);
    const int used = count * cell + (count - 1) * metrics_.spacing;
    const int left = rect.x() + std::max(0, (rect.width() - used) / 2);
    int y = rect.y();
    int height = 0;
    for (qsizetype start = 0; start < items_.size(); start += count) {
        const qsizetype end = std::min<qsizetype>(items_.size(), start + count);
        int rowHeight = 0;
        for (qsizetype i = start; i < end; ++i) {
            const QLayoutItem* item = items_[i];
            rowHeight = std::max(rowHeight, item->hasHeightForWidth() ? item->heightForWidth(cell) : item->sizeHint().height());
        }
        if (apply)
            for (qsizetype i = start; i < end; ++i)
                items_[i]->setGeometry(QRect(left + int(i - start) * (cell + metrics_.spacing), y, cell, rowHeight));
        y += rowHeight + metrics_.spacing;
        height = y - rect.y() - metrics_.spacing;
    }
    return height;
}

} // namespace vistrel
