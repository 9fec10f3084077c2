#include "Render/frame/Artwork.h"

#include <cmath>
#include <cstdint>

namespace vistrel {

Artwork::Artwork(ArtCache::Limits limits)
    : cache_(limits), pillSizes_(BoundedCache<ArtKey, QSize>::Limits{.maxCount = kPillSizeCountLimit}) {}

Artwork& Artwork::shared() {
    static Artwork* instance = new Artwork; // never released: frames may render during exit
    return *instance;
}

QImage Artwork::fade(const QImage& image, double alpha) {
    if (std::isnan(alpha) || alpha >= 0.999 || image.isNull()) return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Premultiplied pixels scale as a whole: every channel by the same factor.
    const uint32_t factor = uint32_t(std::lround(std::max(alpha, 0.0) * 256));
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const uint32_t p = row[x];
            const uint32_t rb = (((p & 0x00ff00ffu) * factor + 0x00800080u) >> 8) & 0x00ff00ffu;
            const uint32_t ag = ((((p >> 8) & 0x00ff00ffu) * factor + 0x00800080u)) & 0xff00ff00u;
            row[x] = ag | rb;
        }
    }
    return out;
}

double Artwork::quantizedScale(double scale) {
    if (!std::isfinite(scale) || scale <= 1.001) return 1;
    return std::min(kMaxZoom, std::pow(2.0, std::ceil(2 * std::log2(scale)) / 2));
}

} // namespace vistrel
