#pragma once

// A layout that places its items in rows, left to right, starting a new row when the next item
// would pass the available width. Items keep their preferred sizes and are top-aligned in their
// row; the first item of a row stays there even when it alone is wider.

#include <QLayout>
#include <QList>

#include <vector>

namespace vistrel {

class VFlowLayout : public QLayout {
    Q_OBJECT
public:
    struct Row {
        std::vector<int> indices;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    explicit VFlowLayout(double spacing, QWidget* parent = nullptr);
    ~VFlowLayout() override;

    // Breaks items of `sizes` into rows no wider than `maxWidth` (strictly: an exact fit stays).
    static std::vector<Row> rows(const std::vector<QSizeF>& sizes, double maxWidth, double spacing);
    // The size the items need: `proposedWidth` when given, else the widest row; the height of
    // all rows.
    static QSizeF size(const std::vector<QSizeF>& sizes, std::optional<double> proposedWidth, double spacing);

    double flowSpacing() const { return spacing_; }

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    std::vector<QSizeF> itemSizes() const;

    QList<QLayoutItem*> items_;
    double spacing_;
};

} // namespace vistrel
