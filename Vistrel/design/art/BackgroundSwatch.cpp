#include "Vistrel/design/art/BackgroundSwatch.h"

#include "Vistrel/design/art/ImageThumbnailCache.h"
#include "Vistrel/design/art/WallpaperThumb.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "VistrelCore/library/Wallpaper.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vistrel {
namespace {

void paintPlaceholder(QPainter& painter, const QRectF& rect, const QWidget* themed) {
    const ThemePalette& palette = ThemeContext::of(themed).palette;
    painter.fillRect(rect, VColor::text.opacity(0.06).color(palette));
    // A small framed picture: a sun over two hills.
    const double side = std::min({rect.width(), rect.height(), 28.0}) * 0.6;
    const QRectF icon(rect.center() - QPointF(side / 2, side * 0.4), QSizeF(side, side * 0.8));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = VColor::muted.color(palette);
    painter.setPen(QPen(ink, std::max(1.0, side / 14)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(icon, side / 8, side / 8);
    painter.setBrush(ink);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(icon.left() + icon.width() * 0.7, icon.top() + icon.height() * 0.32), side / 12, side / 12);
    QPainterPath hills;
    hills.moveTo(icon.left() + side * 0.12, icon.bottom() - side * 0.1);
    hills.lineTo(icon.left() + side * 0.4, icon.top() + icon.height() * 0.45);
    hills.lineTo(icon.left() + side * 0.6, icon.bottom() - side * 0.25);
    hills.lineTo(icon.left() + side * 0.72, icon.top() + icon.height() * 0.6);
    hills.lineTo(icon.right() - side * 0.1, icon.bottom() - side * 0.1);
    hills.closeSubpath();
    painter.drawPath(hills);
    painter.restore();
}

} // namespace

BackgroundSwatch::BackgroundSwatch(const Background& background, QWidget* parent)
    : QWidget(parent), background_(background) {
    setObjectName(QStringLiteral("background.swatch"));
    connect(&ImageThumbnailCache::shared(), &ImageThumbnailCache::ready, this, [this](const QString& path) {
        if (const auto* image = std::get_if<Background::Image>(&background_.value); image && image->path == path) update();
    });
    WallpaperThumb::repaintWhenReady(this, [this] {
        const std::optional<QString> id = background_.wallpaperID();
        if (!id) return QString();
        return Wallpaper::withID(*id) ? *id : Wallpaper::all().front().id; // as painted
    });
}

void BackgroundSwatch::setBackground(const Background& background) {
    if (background == background_) return;
    background_ = background;
    update();
}

std::pair<QPointF, QPointF> BackgroundSwatch::gradientPoints(double angleDegrees) {
    const double a = angleDegrees * M_PI / 180;
    return {{0.5 - std::sin(a) / 2, 0.5 + std::cos(a) / 2}, {0.5 + std::sin(a) / 2, 0.5 - std::cos(a) / 2}};
}

void BackgroundSwatch::paint(QPainter& painter, const QRectF& rect, const Background& background, const QWidget* themed) {
    std::visit(
        [&](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, Background::Solid>) {
                painter.fillRect(rect, toQColor(value.color));
            } else if constexpr (std::is_same_v<V, Background::Gradient>) {
                const auto [start, end] = gradientPoints(value.angle);
                const auto at = [&](QPointF unit) {
                    return QPointF(rect.left() + unit.x() * rect.width(), rect.top() + unit.y() * rect.height());
                };
                QLinearGradient gradient(at(start), at(end));
                gradient.setColorAt(0, toQColor(value.from));
                gradient.setColorAt(1, toQColor(value.to));
                painter.fillRect(rect, gradient);
            } else if constexpr (std::is_same_v<V, Background::Image>) {
                const std::optional<QImage> image = ImageThumbnailCache::shared().thumbnail(value.path);
                if (!image) return paintPlaceholder(painter, rect, themed);
                const QSizeF filled = QSizeF(image->size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
                painter.save();
                painter.setClipRect(rect);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(QRectF(rect.center() - QPointF(filled.width() / 2, filled.height() / 2), filled), *image);
                painter.restore();
            } else if constexpr (std::is_same_v<V, Background::Wallpaper>) {
                const Wallpaper* wallpaper = Wallpaper::withID(value.id);
                WallpaperThumb::paint(painter, rect, wallpaper ? *wallpaper : Wallpaper::all().front());
            } else {
                painter.fillRect(rect, Qt::black);
            }
        },
        background.value);
}

void BackgroundSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), background_, this);
}

} // namespace vistrel
