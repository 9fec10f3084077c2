// The small glyphs of the shared art store: the default pointer, click rings, annotation
// arrows and boxes.

#include "Render/frame/ArtBitmap.h"
#include "Render/frame/ArtColor.h"
#include "Render/frame/ArtShadow.h"
#include "Render/frame/Artwork.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace vistrel {
namespace {

QPolygonF polygon(std::initializer_list<QPointF> points) {
    return QPolygonF(QList<QPointF>(points));
}

// The standard white arrow with a black core, in a 20 x 28 design with y downwards and the tip
// at (2, 2), drawn at `scale` pixels per design unit.
void drawArrowPointer(QImage& bitmap, double scale) {
    const QTransform design = QTransform::fromScale(scale, scale);
    // The shadow's offset is one pixel towards the top of the picture.
    paintWithShadow(
        bitmap, design, ArtShadow{QPointF(0, -1), 2.5, QColor(0, 0, 0, 115)}, [](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawPolygon(
                polygon({{2, 2}, {2, 22}, {7, 17.5}, {10.5, 25}, {13.5, 23.7}, {10.2, 16.5}, {16.5, 16.5}}),
                Qt::WindingFill);
        });
    QPainter painter(&bitmap);
    ArtBitmap::prepare(painter);
    painter.setTransform(design);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(
        polygon({{3.6, 5.6}, {3.6, 18.3}, {7.4, 14.9}, {11, 22.6}, {12, 22.2}, {8.6, 14.9}, {13.4, 14.9}}),
        Qt::WindingFill);
}

bool allFinite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

// round() that takes halves away from zero, as std::round does.
double quarterSteps(double value) {
    return std::round(value * 4) / 4;
}

} // namespace

std::optional<PointerArt> Artwork::cursor(double scale) {
    if (!std::isfinite(scale) || scale <= 0) return std::nullopt;
    const auto size = ArtBitmap::pixelSize(QSizeF(20 * scale, 28 * scale));
    if (!size) return std::nullopt;
    const auto image = cache_.findOrDraw(ArtKey(QStringLiteral("cursor"), {ArtKey::number(scale)}), [&] {
        QImage bitmap = ArtBitmap::make(*size);
        if (!bitmap.isNull()) drawArrowPointer(bitmap, scale);
        return bitmap;
    });
    if (!image) return std::nullopt;
    return PointerArt{*image, QPointF(2 * scale, 2 * scale)};
}

std::optional<QImage> Artwork::ring(bool filled, double diameter, const RGBAColor& color) {
    if (!std::isfinite(diameter) || diameter <= 0) return std::nullopt;
    // The key holds only the whole pixels of the diameter, and so does the drawing: which of
    // two nearby diameters is asked first cannot change the picture.
    const double whole = std::max(1.0, std::trunc(diameter));
    const auto size = ArtBitmap::pixelSize(QSizeF(whole, whole));
    if (!size) return std::nullopt;
    const ArtKey key(QStringLiteral("ring"), {ArtKey::integer(qint64(std::trunc(diameter))),
                                              ArtKey::color(color), ArtKey::flag(filled)});
    return cache_.findOrDraw(key, [&] {
        QImage bitmap = ArtBitmap::make(*size);
        if (bitmap.isNull()) return bitmap;
        QPainter painter(&bitmap);
        ArtBitmap::prepare(painter);
        const double inset = 0.08 * whole;
        const QRectF oval(inset, inset, whole - 2 * inset, whole - 2 * inset);
        if (filled) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(toQColor(color));
        } else {
            painter.setPen(QPen(toQColor(color), inset));
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawEllipse(oval);
        return bitmap;
    });
}

std::optional<PlacedArt> Artwork::arrow(QPointF from, QPointF to, const RGBAColor& color, double lineWidth,
                                        double scale) {
    if (!allFinite({from.x(), from.y(), to.x(), to.y(), lineWidth, scale}) || lineWidth <= 0 || scale <= 0)
        return std::nullopt;
    const double q = quantizedScale(scale);
    const double width = std::max(0.25, quarterSteps(q * lineWidth));
    const double head = 4 * width;
    const double dx = std::round((to.x() - from.x()) / scale * q);
    const double dy = std::round((to.y() - from.y()) / scale * q);
    const auto size = ArtBitmap::pixelSize(QSizeF(std::abs(dx) + 10 * width, std::abs(dy) + 10 * width));
    if (!size) return std::nullopt;
    const QPointF origin(std::min(dx, 0.0) - 5 * width, std::min(dy, 0.0) - 5 * width);
    const ArtKey key(QStringLiteral("arrow"), {ArtKey::integer(qint64(dx)), ArtKey::integer(qint64(dy)),
                                               ArtKey::color(color), ArtKey::number(width)});
    const auto image = cache_.findOrDraw(key, [&] {
        QImage bitmap = ArtBitmap::make(*size);
        if (bitmap.isNull()) return bitmap;
        QPainter painter(&bitmap);
        ArtBitmap::prepare(painter);
        painter.translate(-origin);
        const QColor ink = toQColor(color);
        const double angle = std::atan2(dy, dx);
        const QPointF tip(dx, dy);
        painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, 0), tip - 0.8 * head * QPointF(std::cos(angle), std::sin(angle)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(
            polygon({tip, tip - head * QPointF(std::cos(angle - 0.45), std::sin(angle - 0.45)),
                     tip - head * QPointF(std::cos(angle + 0.45), std::sin(angle + 0.45))}),
            Qt::WindingFill);
        return bitmap;
    });
    if (!image) return std::nullopt;
    const QTransform placement = QTransform::fromTranslate(origin.x(), origin.y()) *
                                 QTransform::fromScale(scale / q, scale / q) *
                                 QTransform::fromTranslate(from.x(), from.y());
    return PlacedArt{*image, placement};
}

std::optional<PlacedArt> Artwork::box(QSizeF size, const RGBAColor& color, double lineWidth,
                                      double cornerRadius, double scale) {
    if (!allFinite({size.width(), size.height(), lineWidth, cornerRadius, scale}) || scale <= 0 ||
        size.width() < 0 || size.height() < 0 || lineWidth < 0)
        return std::nullopt;
    const double k = quantizedScale(scale) / scale;
    const double line = quarterSteps(lineWidth * k);
    const double width = std::round(size.width() * k);
    const double height = std::round(size.height() * k);
    const auto pixels = ArtBitmap::pixelSize(QSizeF(width + 2 * line, height + 2 * line));
    if (!pixels) return std::nullopt;
    // A negative radius draws square corners.
    const double radius = std::max(0.0, std::round(cornerRadius * k));
    const ArtKey key(QStringLiteral("box"),
                     {ArtKey::number(width), ArtKey::number(height), ArtKey::color(color),
                      ArtKey::number(line), ArtKey::number(radius)});
    const auto image = cache_.findOrDraw(key, [&] {
        QImage bitmap = ArtBitmap::make(*pixels);
        if (bitmap.isNull()) return bitmap;
        QPainter painter(&bitmap);
        ArtBitmap::prepare(painter);
        painter.setPen(QPen(toQColor(color), line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(line, line, width, height), std::min(width / 2, radius),
                                std::min(height / 2, radius));
        return bitmap;
    });
    if (!image) return std::nullopt;
    return PlacedArt{*image, k == 1 ? QTransform() : QTransform::fromScale(1 / k, 1 / k)};
}

} // namespace vistrel
