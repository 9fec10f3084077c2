// Drawn cursor themes in the shared art store.

#include "Render/frame/ArtBitmap.h"
#include "Render/frame/Artwork.h"
#include "Render/frame/CursorThemePreview.h"

#include <cmath>

namespace vistrel {

std::optional<PointerArt> Artwork::themeCursor(CursorTheme theme, double size) {
    if (theme == CursorTheme::system || !std::isfinite(size) || size <= 0 || size >= 64) return std::nullopt;
    const QSizeF canvas = CursorThemePreview::kCanvas * size;
    const auto pixels = ArtBitmap::pixelSize(canvas);
    if (!pixels) return std::nullopt;
    // The canvas sits on the bitmap's bottom edge; rounding the height up leaves the fraction
    // of a pixel at the top.
    const double top = pixels->height() - canvas.height();
    const ArtKey key(QStringLiteral("cursor-theme"), {ArtKey::text(enumText(theme)), ArtKey::number(size)});
    const auto image = cache_.findOrDraw(key, [&] {
        QImage bitmap = ArtBitmap::make(*pixels);
        if (!bitmap.isNull())
            CursorThemePreview::drawTheme(
                theme, bitmap, QTransform::fromScale(size, size) * QTransform::fromTranslate(0, top));
        return bitmap;
    });
    if (!image) return std::nullopt;
    const QPointF hotspot = CursorThemePreview::drawingOf(theme).hotspot;
    return PointerArt{*image, QPointF(hotspot.x() * size, hotspot.y() * size + top)};
}

} // namespace vistrel
