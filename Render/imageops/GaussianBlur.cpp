#include "Render/imageops/GaussianBlur.h"

#include "Render/imageops/ImageLimits.h"
#include "Render/imageops/detail/BoxBlur.h"
#include "Render/imageops/detail/Resampling.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel::imageops {
namespace {

using namespace detail;

QImage enlarge(const ReducedPlane& reduced, QSize size, EdgeMode edges) {
    const double step = 1.0 / reduced.factor;
    const auto taps = [&](int count, int origin, int sourceCount) {
        return axisTaps(count, (0.5 - origin) * step - 0.5, step, sourceCount, edges);
    };
    BilinearRows rows(reduced.image, taps(size.width(), reduced.origin.x(), reduced.image.width()));
    const std::vector<AxisTap> rowTaps = taps(size.height(), reduced.origin.y(), reduced.image.height());
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        rows.row(rowTaps[y], out.scanLine(y));
    return out;
}

} // namespace

QImage gaussianBlur(const QImage& image, double sigma, EdgeMode edges) {
    const QImage source = toPremultiplied(image);
    if (source.isNull() || !(sigma > 0)) return source;
    const BlurPlan plan = planBlur(std::min(sigma, kMaxBlurSigma));
    if (plan.factor == 1) {
        QImage out = source.copy();
        boxBlur(out, plan.reducedSigma, edges);
        return out;
    }
    // Two cells of margin give the interpolation valid samples just past the edges.
    ReducedPlane reduced = reduceByBoxes(source, plan.factor, 2, edges);
    boxBlur(reduced.image, plan.reducedSigma, edges);
    return enlarge(reduced, source.size(), edges);
}

QImage gaussianBlurRegion(const QImage& image, double sigma, EdgeMode edges, const QRect& region) {
    if (!boundedImageSize(region.size())) return {};
    QImage patch(region.size(), QImage::Format_ARGB32_Premultiplied);
    patch.fill(Qt::transparent);
    const QRect inside = region & image.rect();
    if (inside.isEmpty()) return patch;

    // The blur reaches about 3 sigma, plus up to a cell of reduction on each side; what lies
    // further out cannot change the patch.
    const double reach = sigma > 0 ? std::min(sigma, kMaxBlurSigma) : 0;
    const int margin = int(std::ceil(4.5 * reach)) + 2;
    const QRect read = inside.adjusted(-margin, -margin, margin, margin) & image.rect();
    const QImage blurred = gaussianBlur(image.copy(read), sigma, edges);

    QPainter painter(&patch);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(inside.topLeft() - region.topLeft(), blurred, inside.translated(-read.topLeft()));
    return patch;
}

} // namespace vistrel::imageops
