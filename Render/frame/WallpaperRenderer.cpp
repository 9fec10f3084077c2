#include "Render/frame/WallpaperRenderer.h"

#include "Render/frame/ArtColor.h"
#include "Render/imageops/ImageLimits.h"

#include <algorithm>
#include <cmath>

namespace vistrel::WallpaperRenderer {
namespace {

int canvasSide(double requested) {
    if (!std::isfinite(requested)) return 2;
    return int(std::clamp(std::round(requested), 2.0, double(imageops::kMaxImageSide)));
}

std::optional<QImage> cachedRender(const Wallpaper& wallpaper, QSize canvas) {
    const ArtKey key(
        QStringLiteral("wallpaper"),
        {ArtKey::text(wallpaper.id), ArtKey::integer(canvas.width()), ArtKey::integer(canvas.height())});
    return cache().findOrDraw(key, [&] { return render(wallpaper, canvas); });
}

} // namespace

ArtCache& cache() {
    static ArtCache* wallpapers = new ArtCache(ArtCache::Limits{.maxCost = kCacheCostLimitBytes});
    return *wallpapers;
}

QSize canvasPixels(QSizeF size) {
    double width = canvasSide(size.width());
    double height = canvasSide(size.height());
    if (width * height > double(imageops::kMaxImagePixels)) {
        const double shrink = std::sqrt(double(imageops::kMaxImagePixels) / (width * height));
        width = std::max(2.0, std::floor(width * shrink));
        height = std::max(2.0, std::floor(height * shrink));
    }
    return QSize(int(width), int(height));
}

QSize drawingPixels(QSize canvas) {
    const int longer = std::max(canvas.width(), canvas.height());
    if (longer <= kMaxDrawingSide) return canvas;
    const double shrink = double(kMaxDrawingSide) / longer;
    return QSize(std::max(1, int(std::lround(canvas.width() * shrink))),
                 std::max(1, int(std::lround(canvas.height() * shrink))));
}

QImage render(const Wallpaper& wallpaper, QSize canvas) {
    if (!imageops::boundedImageSize(canvas)) return {};
    const QSize drawing = drawingPixels(canvas);
    const QImage drawn = generate(wallpaper, drawing);
    if (drawn.isNull() || drawing == canvas) return drawn;
    return imageops::toPremultiplied(drawn.scaled(canvas, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage image(const Wallpaper& wallpaper, QSizeF size) {
    const QSize canvas = canvasPixels(size);
    if (auto rendered = cachedRender(wallpaper, canvas)) return *rendered;
    QImage flat(canvas, QImage::Format_ARGB32_Premultiplied);
    if (!flat.isNull())
        flat.fill(toQColor(wallpaper.colors.empty() ? RGBAColor::ink() : wallpaper.colors.front()));
    return flat;
}

std::optional<QImage> thumbnail(const Wallpaper& wallpaper, QSizeF size) {
    return cachedRender(wallpaper, canvasPixels(size));
}

} // namespace vistrel::WallpaperRenderer
