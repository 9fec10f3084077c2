#pragma once

#include <QList>
#include <QWidget>

namespace vistrel {

// Tiles (swatches, thumbnails) in equal columns 6 points apart and rows 6 points apart, each
// tile as wide as its column and as high as that width allows at the grid's aspect (width to
// height). Its height follows its width.
class TileGrid final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpacing = 6;

    TileGrid(int columns, double aspect, QWidget* parent = nullptr);

    // Places `tiles` (children of the grid) in order, shows them and lays them out.
    void setTiles(const QList<QWidget*>& tiles);
    const QList<QWidget*>& tiles() const { return tiles_; }
    int columns() const { return columns_; }
    int rows() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSizeF tileSize(int width) const;
    void place();

    int columns_;
    double aspect_;
    QList<QWidget*> tiles_;
};

} // namespace vistrel
