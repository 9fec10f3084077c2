#pragma once

// The thumbnail of one built-in wallpaper, filling whatever rectangle it is given: a gradient
// over the wallpaper's first two colours at once, and the rendered wallpaper over it as soon as
// the shared thumbnail cache holds it. The render (160 by 100 pixels, drawn at two pixels per
// point) runs on the cache's pool the first time a thumbnail of the wallpaper is painted, so
// only thumbnails on screen are rendered and each wallpaper only once; one that cannot be
// rendered keeps its gradient and is tried again at its next paint.

#include "VistrelCore/library/Wallpaper.h"

#include <QRectF>
#include <QSize>
#include <QWidget>

#include <functional>

class QPainter;

namespace vistrel {

class WallpaperThumb : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kPixels{160, 100};

    explicit WallpaperThumb(const Wallpaper& wallpaper, QWidget* parent = nullptr);

    const Wallpaper& wallpaper() const { return wallpaper_; }

    // Paints the thumbnail into `rect` (clipped to it), starting its render when it is not cached.
    static void paint(QPainter& painter, const QRectF& rect, const Wallpaper& wallpaper);
    // The thumbnail cache's key of the wallpaper: `ImageThumbnailCache::ready` sends it.
    static QString cacheKey(const QString& wallpaperID);
    // Calls `repaint` on `view` whenever the thumbnail of the wallpaper `id` names is ready.
    static void repaintWhenReady(QWidget* view, const std::function<QString()>& id);

    QSize sizeHint() const override { return {80, 50}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Wallpaper wallpaper_;
};

} // namespace vistrel
