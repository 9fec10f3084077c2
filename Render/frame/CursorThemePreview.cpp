#include "Render/frame/CursorThemePreview.h"

#include "Render/frame/ArtBitmap.h"
#include "Render/frame/ArtCache.h"

#include <cmath>

namespace vistrel::CursorThemePreview {
namespace {

// The panel shows ten chips at one or two scales; the limits only stop a stream of odd scales
// from growing the cache without end.
ArtCache& previewCache() {
    static ArtCache* cache = new ArtCache(ArtCache::Limits{qint64(16) * 1024 * 1024, 64});
    return *cache;
}

} // namespace

std::optional<QImage> image(CursorTheme theme, double scale) {
    if (theme == CursorTheme::system || !std::isfinite(scale) || scale <= 0) return std::nullopt;
    const double width = std::trunc(kCanvas.width() * scale);
    const double height = std::trunc(kCanvas.height() * scale);
    if (width < 1 || height < 1 || width * height >= ArtBitmap::kMaxPixels) return std::nullopt;
    const ArtKey key(QStringLiteral("cursor-preview"),
                     {ArtKey::text(enumText(theme)), ArtKey::number(scale)});
    return previewCache().findOrDraw(key, [&] {
        QImage bitmap = ArtBitmap::make(QSize(int(width), int(height)));
        if (!bitmap.isNull()) drawTheme(theme, bitmap, QTransform::fromScale(scale, scale));
        return bitmap;
    });
}

} // namespace vistrel::CursorThemePreview
