#include "Vistrel/design/art/WallpaperThumb.h"

#include "Render/frame/WallpaperRenderer.h"
#include "Vistrel/design/art/ImageThumbnailCache.h"
#include "Vistrel/design/theme/VColor.h"

#include <QLinearGradient>
#include <QPainter>

namespace vistrel {

WallpaperThumb::WallpaperThumb(const Wallpaper& wallpaper, QWidget* parent) : QWidget(parent), wallpaper_(wallpaper) {
    setObjectName(QStringLiteral("wallpaper.thumb"));
    repaintWhenReady(this, [this] { return wallpaper_.id; });
}

QString WallpaperThumb::cacheKey(const QString& wallpaperID) {
    return QStringLiteral("wallpaper:") + wallpaperID;
}

void WallpaperThumb::repaintWhenReady(QWidget* view, const std::function<QString()>& id) {
    QObject::connect(&ImageThumbnailCache::shared(), &ImageThumbnailCache::ready, view, [view, id](const QString& key) {
        if (key == cacheKey(id())) view->update();
    });
}

void WallpaperThumb::paint(QPainter& painter, const QRectF& rect, const Wallpaper& wallpaper) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    const std::vector<RGBAColor>& colors = wallpaper.colors;
    if (colors.size() == 1) {
        painter.fillRect(rect, toQColor(colors.front()));
    } else if (colors.size() > 1) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
        gradient.setColorAt(0, toQColor(colors[0]));
        gradient.setColorAt(1, toQColor(colors[1]));
        painter.fillRect(rect, gradient);
    }
    const std::optional<QImage> image = ImageThumbnailCache::shared().drawn(
        cacheKey(wallpaper.id), [wallpaper] { return WallpaperRenderer::render(wallpaper, kPixels); });
    if (image) {
        const QSizeF filled = QSizeF(image->size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(rect.center() - QPointF(filled.width() / 2, filled.height() / 2), filled), *image);
    }
    painter.restore();
}

void WallpaperThumb::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), wallpaper_);
}

} // namespace vistrel
