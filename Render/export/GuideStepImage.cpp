#include "Render/export/GuideRenderer.h"

#include "Render/export/FrameImages.h"
#include "Render/frame/FontMap.h"
#include "Render/frame/TextHelpers.h"
#include "Render/imageops/DropShadow.h"
#include "Render/imageops/ImageLimits.h"
#include "Render/imageops/Pixellate.h"
#include "Render/shotimaging/ShotImaging.h"
#include "VistrelCore/support/VistrelError.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel::GuideRenderer {

namespace {

const RGBAColor kHighlightColor = RGBAColor::parse(QStringLiteral("#6C3BFF"));
const RGBAColor kDotColor = RGBAColor::parse(QStringLiteral("#FF5C7A"));

QColor qColor(const RGBAColor& colour) {
    return QColor::fromRgbF(float(colour.r), float(colour.g), float(colour.b), float(colour.a));
}

[[noreturn]] void failRendering(const GuideStep& step) {
    QString title = step.title;
    title.remove(QStringLiteral("**"));
    throw VistrelError::exportFailed(QStringLiteral("Couldn't render the screenshot for “%1”.").arg(title));
}

// A normalised rectangle in pixels of a W × H picture, grown to whole pixels (origin down, far
// edges up) and kept inside the picture.
QRect pixelRect(const NRect& rect, double width, double height) {
    const double left = std::floor(rect.x * width);
    const double top = std::floor(rect.y * height);
    const double right = std::ceil((rect.x + rect.width) * width);
    const double bottom = std::ceil((rect.y + rect.height) * height);
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) return {};
    const double x0 = std::clamp(left, 0.0, width), y0 = std::clamp(top, 0.0, height);
    const double x1 = std::clamp(right, 0.0, width), y1 = std::clamp(bottom, 0.0, height);
    return QRect(int(x0), int(y0), int(x1 - x0), int(y1 - y0));
}

// Each redaction in order, pixellated from the picture as it is after the ones before, its grid
// starting at the rectangle's corner; the picture's edges repeat outwards, so a redaction at
// the edge is not darkened.
QImage redacted(const QImage& source, const std::vector<NRect>& redactions) {
    QImage current = imageops::toPremultiplied(source);
    const double cell = std::max(current.width(), current.height()) * 0.02;
    for (const NRect& redaction : redactions) {
        const QRect region = pixelRect(redaction, current.width(), current.height());
        if (region.isEmpty()) continue;
        const QImage patch = imageops::pixellateRegion(current, cell, QPointF(region.topLeft()), region);
        if (patch.isNull()) continue;
        current.detach();
        QPainter painter(&current);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(region.topLeft(), patch);
    }
    return current;
}

// The part of the picture shown: all of it, or a 16:10 window 0.55 of the width wide around the
// marker of a zoomed step, pushed back inside the picture. A click in a window that the picture
// shows among others (a dialog over a browser) keeps to that window: what lies around it is not
// what the reader looks for.
QRectF cropRect(const GuideStep& step, double width, double height) {
    const QRectF picture(0, 0, width, height);
    if (!step.zoomed || !step.marker) return picture;
    const QPointF centre(step.marker->x * width, step.marker->y * height);
    QRectF bounds = picture;
    if (const std::optional<NRect>& w = step.window) {
        // In whole pixels, as the window lay on the screen.
        const QRectF window =
            QRectF(QPointF(std::round(w->x * width), std::round(w->y * height)),
                   QPointF(std::round((w->x + w->width) * width), std::round((w->y + w->height) * height))) &
            picture;
        if (window.width() >= 2 && window.height() >= 2 && window.contains(centre)) bounds = window;
    }
    const double cropWidth = std::min(width * 0.55, bounds.width());
    const double cropHeight = std::min({width * 0.55 * 10 / 16, height, bounds.height()});
    double x = std::max(bounds.left(), centre.x() - cropWidth / 2);
    double y = std::max(bounds.top(), centre.y() - cropHeight / 2);
    x = std::min(x, bounds.right() - cropWidth);
    y = std::min(y, bounds.bottom() - cropHeight);
    if (!std::isfinite(x) || !std::isfinite(y)) return picture;
    const double left = std::floor(x), top = std::floor(y);
    return QRectF(left, top, std::min(std::ceil(x + cropWidth), width) - left,
                  std::min(std::ceil(y + cropHeight), height) - top);
}

double markerRadius(double unit, bool plain) {
    return (plain ? 14 : 19) * unit;
}

// How busy the picture is under a disc: the sum of brightness steps between neighbouring pixels.
// Plain background scores near nothing; text, icons and edges score high.
double inkUnder(const QImage& canvas, QPointF centre, double radius) {
    const QRect box = QRect(int(std::floor(centre.x() - radius)), int(std::floor(centre.y() - radius)),
                            int(std::ceil(2 * radius)) + 1, int(std::ceil(2 * radius)) + 1) &
                      canvas.rect().adjusted(0, 0, -1, -1);
    double ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        const auto* below = reinterpret_cast<const QRgb*>(canvas.constScanLine(y + 1));
        for (int x = box.left(); x <= box.right(); ++x) {
            const double dx = x - centre.x(), dy = y - centre.y();
            if (dx * dx + dy * dy > radius * radius) continue;
            const int here = qGray(row[x]);
            ink += std::abs(here - qGray(row[x + 1])) + std::abs(here - qGray(below[x]));
        }
    }
    return ink;
}

// Whether an outline is the pressed control's own, small enough to point at: a page-wide group
// or one reaching past the picture is no outline a reader can see as such.
bool isControlOutline(const QRectF& outline, double unit, QSize canvas) {
    const QRectF room = QRectF(QPointF(0, 0), QSizeF(canvas)).adjusted(-8 * unit, -8 * unit, 8 * unit, 8 * unit);
    return room.contains(outline) && outline.width() <= 0.5 * canvas.width() &&
           outline.height() <= 0.5 * canvas.height();
}

// Where the marker's dot goes. On a known control it sits on the outline, at a corner or halfway
// up a side, so it is plainly that control's and not its neighbour's (never in the gap between
// two buttons); of those places, the one that covers the least of the picture (labels, other
// controls). Without a control it is on the press itself.
QPointF markerSpot(const QImage& canvas, QPointF click, const std::optional<QRectF>& outline, double radius,
                   double unit) {
    if (!outline) return click;
    const QRectF o = *outline;
    const double inset = radius + 1.5 * unit;
    const QRectF inside = QRectF(canvas.rect()).adjusted(inset, inset, -inset, -inset);
    // In order of preference where the picture is equally plain.
    const QPointF spots[] = {o.topLeft(), o.topRight(), QPointF(o.left(), click.y()), QPointF(o.right(), click.y()),
                             o.bottomLeft(), o.bottomRight()};
    std::optional<QPointF> best;
    double bestInk = 0;
    for (const QPointF spot : spots) {
        if (!inside.contains(spot)) continue;
        // A little ink is noise (anti-aliasing, gradients): only a clear difference moves the dot.
        const double ink = inkUnder(canvas, spot, radius + 2 * unit);
        if (!best || ink < bestInk * 0.8 - 255) {
            best = spot;
            bestInk = ink;
        }
    }
    return best.value_or(click);
}

void drawMarker(QPainter& painter, QPointF centre, double unit, int number, bool plain, QSize canvas) {
    const double radius = markerRadius(unit, plain);
    // A click at the picture's edge keeps its whole numbered dot (and outline) on the picture.
    const double inset = radius + 1.5 * unit;
    if (canvas.width() > 2 * inset) centre.setX(std::clamp(centre.x(), inset, canvas.width() - inset));
    if (canvas.height() > 2 * inset) centre.setY(std::clamp(centre.y(), inset, canvas.height() - inset));
    painter.setPen(Qt::NoPen);

    const imageops::RoundedRectShadowLayer shadow{
        QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), radius,
        imageops::ShadowLayer{RGBAColor{0, 0, 0, 0.35}, 1, 2 * unit, QPointF(0, 1.5 * unit)}};
    const QImage shadowImage = imageops::roundedRectShadow(canvas, std::span(&shadow, 1));
    if (!shadowImage.isNull()) painter.drawImage(QPoint(0, 0), shadowImage);
    painter.setBrush(qColor(kDotColor));
    painter.drawEllipse(centre, radius, radius);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3 * unit));
    painter.drawEllipse(centre, radius, radius);
    if (plain) return;

    // Centre the ink of the digits, not their advance box, on the dot.
    const QFont font = displayFont(number < 10 ? radius * 1.2 : radius, 0.6);
    const QString digits = QString::number(number);
    const QRectF ink = FontMap::metrics(font).tightBoundingRect(digits);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(centre - ink.center(), digits);
}

} // namespace

QImage picture(const QString& path, const ProjectPackage& package) {
    if (!path.startsWith(u'/') && !path.startsWith(u'~')) {
        if (const auto file = ShotImaging::fileURL(path, package.url))
            if (auto image = ShotImaging::loadImage(*file)) return *image;
    }
    throw VistrelError::exportFailed(
        QStringLiteral("The picture for a guide step (%1) is missing from the project.").arg(path));
}

QImage stepImage(const QImage& source, const GuideStep& step, int number, bool plain, double maxWidth) {
    if (source.isNull()) failRendering(step);
    const double width = source.width(), height = source.height();
    const QImage current = redacted(source, step.redactions);
    const QRectF crop = cropRect(step, width, height);
    const double scale = std::isnan(maxWidth) ? 1.0 : std::min(maxWidth / crop.width(), 1.0);
    const double outWidth = std::round(crop.width() * scale), outHeight = std::round(crop.height() * scale);
    if (!(outWidth >= 1 && outHeight >= 1)) failRendering(step);
    const auto size = imageops::boundedImageSize(QSize(int(outWidth), int(outHeight)));
    if (!size) failRendering(step);
    QImage output(*size, QImage::Format_ARGB32_Premultiplied);
    if (output.isNull()) failRendering(step);
    output.fill(Qt::transparent);
    FontMap::prepareForText(output);

    QPainter painter(&output);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, crop.width() * scale, crop.height() * scale), current, crop);

    const double unit = std::max(outWidth, outHeight) / 1000;
    const auto place = [&](double x, double y) {
        return QPointF((x * width - crop.left()) * scale, (y * height - crop.top()) * scale);
    };
    std::optional<QRectF> outline;
    if (step.highlight) {
        const NRect& h = *step.highlight;
        const QRectF frame = QRectF(place(h.x, h.y), place(h.x + h.width, h.y + h.height))
                                 .normalized()
                                 .adjusted(-4 * unit, -4 * unit, 4 * unit, 4 * unit);
        if (isControlOutline(frame, unit, *size)) outline = frame;
    }
    const double radius = markerRadius(unit, plain);
    // Placed on the picture as it is, before the outline's own line is drawn.
    const QPointF dot =
        step.marker ? markerSpot(output, place(step.marker->x, step.marker->y), outline, radius, unit) : QPointF();
    if (outline) {
        painter.setPen(QPen(qColor(kHighlightColor), 3 * unit));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(*outline, 6 * unit, 6 * unit);
    }
    if (step.marker) drawMarker(painter, dot, unit, number, plain, *size);
    painter.end();
    return output;
}

QImage image(const GuideStep& step, const Project& project, const ProjectPackage& package, int number, bool plain,
             double maxWidth) {
    const QImage source = step.image ? picture(*step.image, package)
                                     : Exporter::sourceFrameImage(package, project, step.time,
                                                                  maxWidth > 0 ? 2 * maxWidth : 0);
    return stepImage(source, step, number, plain, maxWidth);
}

} // namespace vistrel::GuideRenderer
