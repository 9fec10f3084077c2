#pragma once

#include "Render/frame/ArtCache.h"
#include "VistrelCore/look/CursorTheme.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <limits>
#include <optional>

namespace vistrel {

// Art that comes with its place: draw `image` through `transform`, which maps image pixels
// into the caller's coordinates.
struct PlacedArt {
    QImage image;
    QTransform transform;
};

// A pointer picture and its hot spot, in image pixels from the top-left corner.
struct PointerArt {
    QImage image;
    QPointF hotspot;
};

// The rendering module's shared store of small drawn art: text pills, the default pointer,
// click rings, annotation arrows and boxes, cursor themes and click sparks. Each drawing is made
// once and kept in one cache under a key that carries every input of the drawing, so entries
// never go stale; the cache evicts the least recently used ones by its byte and count limits.
//
// All images are 8-bit premultiplied ARGB with the origin at the top left and y downwards,
// one pixel per unit. Every member is thread-safe; two threads that miss the same key both draw
// and the later store wins with an equal image. Operations return nothing (and store nothing)
// for input they refuse and when a bitmap cannot be made; no bitmap reaches
// ArtBitmap::kMaxPixels.
class Artwork {
public:
    // Room for the art of a few frames: an export's captions make a pill per highlighted word,
    // used for a moment and then never again, and a larger cache only holds more of them.
    static constexpr qint64 kCostLimitBytes = qint64(64) * 1024 * 1024;
    static constexpr qint64 kCountLimit = 400;
    static constexpr qint64 kPillSizeCountLimit = 500;
    // Arrows and boxes are drawn at most this many times their canvas size; a deeper zoom
    // scales the drawing up instead of making ever larger bitmaps.
    static constexpr double kMaxZoom = 16;

    struct Highlight {
        QString word;
        RGBAColor color;
    };

    struct Pill {
        QString text;
        double fontSize = 0;
        RGBAColor textColor = RGBAColor::white;
        std::optional<RGBAColor> background; // none: shadowed text on a clear ground
        double weight = 0;                   // font weight, -1 (thinnest) ... 1 (heaviest), 0 regular
        double maxWidth = std::numeric_limits<double>::infinity();
        std::optional<Highlight> highlight; // the first occurrence of the word per line, recoloured
    };

    Artwork() : Artwork(ArtCache::Limits{kCostLimitBytes, kCountLimit}) {}
    explicit Artwork(ArtCache::Limits limits);

    // The one instance the renderer uses, made on first use and kept for the process.
    static Artwork& shared();

    // The image cache, also used by the other drawers of the renderer (captions, cards, device
    // frames, props) through ArtCache::findOrDraw with keys of their own family.
    ArtCache& cache() { return cache_; }
    // Measured pill sizes for the editor's overlay geometry; no cost limit.
    BoundedCache<ArtKey, QSize>& pillSizeCache() { return pillSizes_; }

    // A text pill: the text wrapped to maxWidth - 1.6 x font size, lines 1.28 x font size apart,
    // padded 0.8 x font size left and right and 0.45 x font size above and below, on a rounded
    // background or, without one, as shadowed text. Nothing for a font size that is not finite
    // and positive.
    std::optional<QImage> pill(const Pill& pill);
    // The default arrow pointer at `scale` pixels per design unit (a 20 x 28 design); the hot
    // spot is the tip.
    std::optional<PointerArt> cursor(double scale);
    // A disc or ring of the diameter truncated to whole pixels, inset by 8 % of it.
    std::optional<QImage> ring(bool filled, double diameter, const RGBAColor& color);
    // An arrow from `from` to `to` (the caller's canvas units), placed in those units.
    std::optional<PlacedArt> arrow(QPointF from, QPointF to, const RGBAColor& color, double lineWidth,
                                   double scale);
    // An outlined rounded rectangle of `size` canvas units; its outline starts one line width in
    // from the image's top-left corner, and the transform scales it to canvas units (the caller
    // moves it into place).
    std::optional<PlacedArt> box(QSizeF size, const RGBAColor& color, double lineWidth, double cornerRadius,
                                 double scale);
    // A drawn cursor theme at `size` pixels per unit of its 26 x 32 design; nothing for the
    // system theme and for sizes that are not finite or outside (0, 64).
    std::optional<PointerArt> themeCursor(CursorTheme theme, double size);
    // One of the 24 frames of the click spark, 192 x 192 pixels, for progress 0 <= p < 1.
    std::optional<QImage> spark(double progress, const RGBAColor& primary, const RGBAColor& secondary);

    // The image with its alpha (and so its premultiplied colour) multiplied by `alpha`; the very
    // same image for alpha 0.999 and above or NaN, a transparent one for 0 and below.
    static QImage fade(const QImage& image, double alpha);

    // The drawing scale of arrows and boxes: 1 up to a scale of 1.001 (and for scales that are
    // not finite), otherwise the smallest power of the square root of 2 at or above the scale,
    // at most kMaxZoom. A zoom that changes every frame so touches only a few cached drawings.
    static double quantizedScale(double scale);

private:
    ArtCache cache_;
    BoundedCache<ArtKey, QSize> pillSizes_;
};

} // namespace vistrel
