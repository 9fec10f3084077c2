#pragma once

// The frame's geometry is worked out in canvas pixels with the origin at the bottom left and y
// pointing up, the convention of every layout, camera and perspective formula the renderer
// shares with the editor. QImage and QPainter count y downwards from the top. These helpers are
// the one place where the two meet: geometry stays y-up until it is drawn.
//
// A QRectF holding y-up geometry is read as (minX, minY, width, height): its y() is the bottom
// edge. Never use top() or bottom() on it.

#include <QPointF>
#include <QRectF>
#include <QTransform>

namespace vistrel {

struct CanvasSpace {
    double height = 0; // of the canvas (or image) the y-up coordinates belong to

    QPointF toImage(QPointF up) const { return {up.x(), height - up.y()}; }
    QRectF toImage(const QRectF& up) const {
        return {up.x(), height - up.y() - up.height(), up.width(), up.height()};
    }
    // The same flip: it is its own inverse.
    QRectF toUp(const QRectF& image) const { return toImage(image); }

    // A y-up mapping from the space of an image `sourceHeight` pixels tall onto this canvas,
    // as a QTransform between their image coordinates.
    QTransform imageTransform(const QTransform& up, double sourceHeight) const {
        const QTransform sourceFlip(1, 0, 0, -1, 0, sourceHeight);
        const QTransform canvasFlip(1, 0, 0, -1, 0, height);
        return sourceFlip * up * canvasFlip;
    }
};

// Component-wise linear interpolation of origin and size; u is not clamped.
inline QRectF lerpRect(const QRectF& a, const QRectF& b, double u) {
    return {a.x() + (b.x() - a.x()) * u, a.y() + (b.y() - a.y()) * u, a.width() + (b.width() - a.width()) * u,
            a.height() + (b.height() - a.height()) * u};
}

// The smallest rectangle of whole pixels holding `rect` (edges rounded outwards).
QRect integralRect(const QRectF& rect);

// Whether a drawing may use `rect`: every coordinate finite and within the reach of whole pixel
// numbers. What a damaged document makes of a position can be neither, and every primitive that
// turns a rectangle into pixels draws nothing then.
bool isDrawableRect(const QRectF& rect);

} // namespace vistrel
