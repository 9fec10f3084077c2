#pragma once

// A grid of a fixed number of equal columns: cells fill it row by row, each stretched across
// its column and to the tallest cell of its row, top-aligned; a short last row keeps the
// column widths. A column count below 1 shows nothing.

#include <QWidget>

class QGridLayout;

namespace vistrel {

class VColumns : public QWidget {
    Q_OBJECT
public:
    VColumns(int columns, int spacing, QWidget* parent = nullptr);

    // What becomes of earlier cells that are not among the new ones.
    enum class Earlier {
        deleted,
        keptHidden, // out of the grid and hidden, still children of this widget: the caller's to lay out again or delete
    };
    // Lays out `cells` (taking ownership), replacing earlier ones. Cells already in their place
    // stay there untouched, so a grid that grows by a row lays out and paints only the new row.
    void setCells(const QList<QWidget*>& cells, Earlier earlier = Earlier::deleted);
    int columnCount() const { return columns_; }
    int rowCount() const;

private:
    // The cells in grid order, fillers left out.
    QList<QWidget*> cells() const;

    int columns_;
    QGridLayout* grid_;
};

} // namespace vistrel
