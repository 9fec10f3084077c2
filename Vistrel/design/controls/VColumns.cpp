#include "Vistrel/design/controls/VColumns.h"

#include <QGridLayout>

namespace vistrel {

VColumns::VColumns(int columns, int spacing, QWidget* parent)
    : QWidget(parent), columns_(columns), grid_(new QGridLayout(this)) {
    setObjectName(QStringLiteral("columns"));
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(spacing);
    for (int c = 0; c < std::max(columns, 0); ++c) grid_->setColumnStretch(c, 1);
}

void VColumns::setCells(const QList<QWidget*>& cells) {
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (columns_ < 1) {
        qDeleteAll(cells);
        return;
    }
    for (qsizetype i = 0; i < cells.size(); ++i) {
        cells[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        grid_->addWidget(cells[i], int(i / columns_), int(i % columns_));
        cells[i]->show(); // a cell given back by takeCells was hidden
    }
    // Clear fillers keep the last row's columns as wide as the others.
    for (qsizetype i = cells.size(); i % columns_ != 0; ++i) {
        auto* filler = new QWidget(this);
        filler->setObjectName(QStringLiteral("columns.filler"));
        filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        grid_->addWidget(filler, int(i / columns_), int(i % columns_));
    }
}

QList<QWidget*> VColumns::takeCells() {
    QList<QWidget*> cells;
    while (QLayoutItem* item = grid_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            if (widget->objectName() == QLatin1String("columns.filler")) {
                delete widget;
            } else {
                widget->hide();
                cells << widget;
            }
        }
        delete item;
    }
    return cells;
}

int VColumns::rowCount() const {
    return columns_ < 1 || grid_->count() == 0 ? 0 : (grid_->count() + columns_ - 1) / columns_;
}

} // namespace vistrel
