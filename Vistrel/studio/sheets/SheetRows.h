#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace vistrel {

// A sheet's scrolling list of row widgets (findings, clip suggestions), at least `minimumHeight`
// high, rows top-aligned; the rows are replaced as a whole when the list changes.
class SheetRows final : public QScrollArea {
public:
    SheetRows(int minimumHeight, QWidget* parent = nullptr);

    void clear();
    // Appends `row`, which the list then owns.
    void add(QWidget* row);
    int count() const;

private:
    QVBoxLayout* rows_;
};

} // namespace vistrel
