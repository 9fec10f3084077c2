#include "Vistrel/design/controls/TileGrid.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr int kMinimumColumnWidth = 10;
constexpr int kPreferredWidth = 260;

} // namespace

TileGrid::TileGrid(int columns, double aspect, QWidget* parent)
    : QWidget(parent), columns_(std::max(1, columns)), aspect_(aspect > 0 ? aspect : 1) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TileGrid::setTiles(const QList<QWidget*>& tiles) {
    tiles_ = tiles;
    for (QWidget* tile : tiles_) tile->show();
    place();
    updateGeometry();
}

int TileGrid::rows() const {
    return int((tiles_.size() + columns_ - 1) / columns_);
}

QSizeF TileGrid::tileSize(int width) const {
    const double tileWidth = std::max<double>(kMinimumColumnWidth, double(width - (columns_ - 1) * kSpacing) / columns_);
    return {tileWidth, std::round(tileWidth / aspect_)};
}

int TileGrid::heightForWidth(int width) const {
    const int count = rows();
    if (count == 0) return 0;
    return int(count * tileSize(width).height()) + (count - 1) * kSpacing;
}

QSize TileGrid::sizeHint() const {
    return {kPreferredWidth, heightForWidth(kPreferredWidth)};
}

QSize TileGrid::minimumSizeHint() const {
    const int width = columns_ * kMinimumColumnWidth + (columns_ - 1) * kSpacing;
    return {width, heightForWidth(width)};
}

void TileGrid::resizeEvent(QResizeEvent*) {
    place();
}

// Whole-point edges, so neighbouring tiles keep the same gap and their rings stay crisp.
void TileGrid::place() {
    const QSizeF size = tileSize(width());
    for (int i = 0; i < tiles_.size(); ++i) {
        const int column = i % columns_;
        const int row = i / columns_;
        const int left = int(std::round(column * (size.width() + kSpacing)));
        const int right = int(std::round(column * (size.width() + kSpacing) + size.width()));
        const int top = int(row * (size.height() + kSpacing));
        tiles_[i]->setGeometry(left, top, right - left, int(size.height()));
    }
}

} // namespace vistrel
