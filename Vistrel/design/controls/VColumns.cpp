#include "Vistrel/design/controls/VColumns.h"

#include "Vistrel/design/controls/ShowWithWindow.h"

#include <QGridLayout>

namespace vistrel {

VColumns::VColumns(int columns, int spacing, QWidget* parent)
    : QWidget(parent), columns_(columns), grid_(new QGridLayout(this)) {
    setObjectName(QStringLiteral("columns"));
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(spacing);
    for (int c = 0; c < std::max(columns, 0); ++c) grid_->setColumnStretch(c, 1);
}

namespace {

bool isFiller(const QWidget* widget) { return widget->objectName() == QLatin1String("columns.filler"); }

} // namespace

QList<QWidget*> VColumns::cells() const {
    QList<QWidget*> placed;
    for (int i = 0; i < grid_->count(); ++i)
        if (QWidget* widget = grid_->itemAt(i)->widget(); widget && !isFiller(widget)) placed << widget;
    return placed;
}

void VColumns::setCells(const QList<QWidget*>& cells, Earlier earlier) {
    const QList<QWidget*> before = this->cells();
    qsizetype unchanged = 0;
    while (unchanged < before.size() && unchanged < cells.size() && before[unchanged] == cells[unchanged] && columns_ > 0)
        ++unchanged;
    // Everything after the unchanged run leaves the grid; what is not placed again goes.
    for (int i = grid_->count() - 1; i >= 0; --i) {
        QWidget* widget = grid_->itemAt(i)->widget();
        if (widget && !isFiller(widget) && before.indexOf(widget) < unchanged) continue;
        delete grid_->takeAt(i);
        if (!widget) continue;
        if (isFiller(widget)) {
            delete widget;
        } else if (!cells.contains(widget) || columns_ < 1) {
            if (earlier == Earlier::deleted) delete widget;
            else widget->hide();
        }
    }
    if (columns_ < 1) {
        if (earlier == Earlier::deleted) qDeleteAll(cells.mid(unchanged));
        return;
    }
    for (qsizetype i = unchanged; i < cells.size(); ++i) {
        cells[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        grid_->addWidget(cells[i], int(i / columns_), int(i % columns_));
        setShownWithWindow(*cells[i], true); // a cell kept hidden earlier
    }
    // Clear fillers keep the last row's columns as wide as the others.
    for (qsizetype i = cells.size(); i % columns_ != 0; ++i) {
        auto* filler = new QWidget(this);
        filler->setObjectName(QStringLiteral("columns.filler"));
        filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        grid_->addWidget(filler, int(i / columns_), int(i % columns_));
    }
}

int VColumns::rowCount() const {
    return columns_ < 1 || grid_->count() == 0 ? 0 : (grid_->count() + columns_ - 1) / columns_;
}

} // namespace vistrel
