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

    // Lays out `cells` (taking ownership), replacing earlier ones.
    void setCells(const QList<QWidget*>& cells);
    // Gives the cells back to the caller, still children of this widget but out of the grid
    // (hidden), so they can be laid out again without being made anew.
    QList<QWidget*> takeCells();
    int columnCount() const { return columns_; }
    int rowCount() const;

private:
    int columns_;
    QGridLayout* grid_;
};

} // namespace vistrel
