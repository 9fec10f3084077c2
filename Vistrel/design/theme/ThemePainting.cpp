#include "Vistrel/design/theme/ThemePainting.h"

#include "Render/imageops/GaussianBlur.h"
#include "Vistrel/design/theme/VColor.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>
#include <cmath>

namespace vistrel::ThemePainting {

QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, r, r);
    return path;
}

void face(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, const QColor& border,
          double borderWidth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(rounded(rect, radius));
    if (borderWidth > 0) strokeInside(painter, rect, radius, QPen(border, borderWidth));
    painter.restore();
}

void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QPen& pen) {
    const double width = pen.widthF();
    const double half = width / 2;
    if (pen.style() == Qt::SolidLine && width > 0 && width * 2 < std::min(rect.width(), rect.height())) {
        // A solid outline is the ring between two rounded rectangles: filling it gives the same
        // picture as stroking the middle line at a fraction of the cost (stroking a curved path
        // antialiased is the dearest part of painting a card).
        QPainterPath ring = rounded(rect, radius);
        ring.addPath(rounded(rect.adjusted(width, width, -width, -width), std::max(0.0, radius - width)));
        ring.setFillRule(Qt::OddEvenFill);
        painter.fillPath(ring, pen.brush());
        return;
    }
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rounded(rect.adjusted(half, half, -half, -half), std::max(0.0, radius - half)));
    painter.restore();
}

void hardShadow(QPainter& painter, const QPainterPath& shape, const ResolvedTheme& theme) {
    const double offset = theme.style.hardShadow;
    if (offset <= 0) return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(hexColor(theme.palette.lineBase));
    painter.drawPath(shape.translated(offset, offset));
    painter.restore();
}

void materialBacking(QPainter& painter, const QPainterPath& shape, const ResolvedTheme& theme, bool reduceTransparency) {
    if (!theme.style.usesMaterial || reduceTransparency) return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 14));
    painter.drawPath(shape);
    painter.restore();
}

namespace {

bool drawsShadow(const QColor& color, double blurRadius) {
    return color.alpha() != 0 && std::isfinite(blurRadius) && blurRadius >= 0;
}

qreal pixelRatio(const QPainter& painter) {
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

QRectF shadowBounds(const QRectF& shape, double blurRadius) {
    const int margin = int(std::ceil(blurRadius * 2)) + 2;
    return shape.adjusted(-margin, -margin, margin, margin);
}

// The blurred shape on a layer the size of `bounds`, whose top left it is drawn at.
QImage shadowLayer(const QPainterPath& shape, const QRectF& bounds, const QColor& color, double blurRadius, qreal scale) {
    QImage layer((bounds.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull()) return layer;
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(-bounds.topLeft());
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(shape);
    }
    layer = imageops::gaussianBlur(layer, blurRadius / 2 * scale, imageops::EdgeMode::Transparent);
    layer.setDevicePixelRatio(scale);
    return layer;
}

} // namespace

void softShadow(QPainter& painter, const QPainterPath& shape, const QColor& color, double blurRadius, QPointF offset) {
    if (!drawsShadow(color, blurRadius)) return;
    const QRectF bounds = shadowBounds(shape.boundingRect(), blurRadius);
    const QImage layer = shadowLayer(shape, bounds, color, blurRadius, pixelRatio(painter));
    if (!layer.isNull()) painter.drawImage(bounds.topLeft() + offset, layer);
}

void softDiscShadow(QPainter& painter, const QRectF& disc, const QColor& color, double blurRadius) {
    if (!drawsShadow(color, blurRadius)) return;
    struct Key {
        QSizeF size;
        QRgb color;
        double blurRadius;
        qreal scale;
        bool operator==(const Key&) const = default;
    };
    // A handful at most: the art's states (hover, live) in the themes in use.
    constexpr std::size_t kKept = 16;
    static std::mutex guard;
    static std::vector<std::pair<Key, QImage>> kept;
    const Key key{disc.size(), color.rgba(), blurRadius, pixelRatio(painter)};
    const QRectF bounds = shadowBounds(disc, blurRadius);
    QImage layer;
    {
        const std::lock_guard lock(guard);
        const auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& entry) { return entry.first == key; });
        if (found != kept.end()) layer = found->second;
    }
    if (layer.isNull()) {
        // The layer depends on the disc's size only: it is drawn where the disc is.
        QPainterPath shape;
        shape.addEllipse(QRectF(disc.topLeft() - bounds.topLeft(), disc.size()));
        layer = shadowLayer(shape, QRectF(QPointF(), bounds.size()), color, blurRadius, key.scale);
        if (layer.isNull()) return;
        const std::lock_guard lock(guard);
        if (kept.size() == kKept) kept.erase(kept.begin());
        kept.emplace_back(key, layer);
    }
    painter.drawImage(bounds.topLeft(), layer);
}

const std::array<QColor, 5>& rainbowColors() {
    static const std::array<QColor, 5> colors = {QColor(0xE8, 0x48, 0x3B), QColor(0xF3, 0x9A, 0x2B),
                                                  QColor(0xF3, 0xCF, 0x3A), QColor(0x4A, 0xA6, 0x6A),
                                                  QColor(0x3C, 0x7F, 0xD1)};
    return colors;
}

QConicalGradient rainbowGradient(QPointF center) {
    // Qt's conical gradient runs counter-clockwise from its start angle, so the clockwise
    // sectors from the top are laid out from the far end.
    QConicalGradient gradient(center, 90);
    const auto& colors = rainbowColors();
    for (int k = 0; k < 5; ++k) {
        gradient.setColorAt(1 - (k + 1) / 5.0 + 1e-6, colors[size_t(k)]);
        gradient.setColorAt(1 - k / 5.0, colors[size_t(k)]);
    }
    return gradient;
}

void rainbowStripe(QPainter& painter, const QRectF& rect) {
    const double width = rect.width() / 5;
    for (int k = 0; k < 5; ++k)
        painter.fillRect(QRectF(rect.left() + k * width, rect.top(), width, rect.height()), rainbowColors()[size_t(k)]);
}

void transparentField(QWidget* field, const ThemePalette& palette) {
    QPalette colors = field->palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, VColor::text.color(palette));
    colors.setColor(QPalette::PlaceholderText, VColor::muted.color(palette));
    field->setPalette(colors);
}

} // namespace vistrel::ThemePainting
