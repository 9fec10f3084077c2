#include "VistrelCore/look/CropEdges.h"

#include <algorithm>

namespace vistrel::CropEdges {

double margin(const NRect& crop, Edge edge) {
    switch (edge) {
    case Edge::left: return crop.x;
    case Edge::right: return 1 - (crop.x + crop.width);
    case Edge::top: return crop.y;
    case Edge::bottom: return 1 - (crop.y + crop.height);
    }
    return 0;
}

NRect withMargin(const NRect& crop, Edge edge, double margin) {
    NRect moved = crop;
    switch (edge) {
    case Edge::left: {
        const double right = crop.x + crop.width;
        moved.x = std::min(margin, right - kSmallestSide);
        moved.width = right - moved.x;
        break;
    }
    case Edge::right: moved.width = std::max((1 - margin) - crop.x, kSmallestSide); break;
    case Edge::top: {
        const double bottom = crop.y + crop.height;
        moved.y = std::min(margin, bottom - kSmallestSide);
        moved.height = bottom - moved.y;
        break;
    }
    case Edge::bottom: moved.height = std::max((1 - margin) - crop.y, kSmallestSide); break;
    }
    return moved;
}

} // namespace vistrel::CropEdges
