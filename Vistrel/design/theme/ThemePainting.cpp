#include "Vistrel/design/theme/ThemePainting.h"

#include "Render/imageops/GaussianBlur.h"
#include "Vistrel/design/theme/VColor.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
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

void softShadow(QPainter& painter, const QPainterPath& shape, const QColor& color, double blurRadius, QPointF offset) {
    if (color.alpha() == 0 || !std::isfinite(blurRadius) || blurRadius < 0) return;
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int margin = int(std::ceil(blurRadius * 2)) + 2;
    const QRectF bounds = shape.boundingRect().adjusted(-margin, -margin, margin, margin);
    QImage layer((bounds.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull()) return;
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
    painter.drawImage(bounds.topLeft() + offset, layer);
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
