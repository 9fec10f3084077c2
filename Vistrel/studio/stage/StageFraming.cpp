#include "Vistrel/studio/stage/StageFraming.h"

#include "Vistrel/editor/PlayerPreview.h"

#include <algorithm>
#include <cmath>

namespace vistrel::StageFraming {

QSizeF canvas(const Project& project) {
    const QSizeF size = PlayerPreview::canvas(project);
    const bool usable = std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0 &&
                        size.height() > 0;
    return usable ? size : QSizeF(1280, 720);
}

double scale(QSizeF area, QSizeF canvas) {
    const double fit =
        std::min((area.width() - horizontalMargin) / canvas.width(), (area.height() - verticalMargin) / canvas.height());
    return std::isfinite(fit) ? std::max(fit, smallestScale) : smallestScale;
}

QSizeF displaySize(QSizeF canvas, double scale) {
    return {std::max(smallestSide, canvas.width() * scale), std::max(smallestSide, canvas.height() * scale)};
}

} // namespace vistrel::StageFraming
