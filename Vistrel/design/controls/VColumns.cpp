#include "Vistrel/design/controls/VColumns.h"

#include <QGridLayout>

namespace vistrel {

VColumns::VColumns(int columns, int spacing, QWidget* parent)
    : QWidget(parent), m_columns(columns), m_grid(new QGridLayout(this)) {
    setObjectName(QStringLiteral("columns"));
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(spacing);
    for (int c = 0; c < std::max(columns, 0); ++c) m_grid->setColumnStretch(c, 1);
}

void VColumns::setCells(const QList<QWidget*>& cells) {
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_columns < 1) {
        qDeleteAll(cells);
        return;
    }
    for (qsizetype i = 0; i < cells.size(); ++i) {
        cells[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_grid->addWidget(cells[i], int(i / m_columns), int(i % m_columns));
    }
    // Clear fillers keep the last row's columns as wide as the others.
    for (qsizetype i = cells.size(); i % m_columns != 0; ++i) {
        auto* filler = new QWidget(this);
        filler->setObjectName(QStringLiteral("columns.filler"));
        filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_grid->addWidget(filler, int(i / m_columns), int(i % m_columns));
    }
}

int VColumns::rowCount() const {
    return m_columns < 1 || m_grid->count() == 0 ? 0 : (m_grid->count() + m_columns - 1) / m_columns;
}

} // namespace vistrel
