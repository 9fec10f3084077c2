#include "Vistrel/studio/sheets/SheetRows.h"

#include <QVBoxLayout>

namespace vistrel {

SheetRows::SheetRows(int minimumHeight, QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setMinimumHeight(minimumHeight);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(this);
    rows_ = new QVBoxLayout(content);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(8);
    rows_->addStretch(1);
    setWidget(content);
}

void SheetRows::clear() {
    // Everything but the stretch that keeps the rows at the top.
    while (rows_->count() > 1) {
        QLayoutItem* item = rows_->takeAt(0);
        delete item->widget();
        delete item;
    }
}

void SheetRows::add(QWidget* row) {
    rows_->insertWidget(rows_->count() - 1, row);
}

int SheetRows::count() const {
    return rows_->count() - 1;
}

} // namespace vistrel
