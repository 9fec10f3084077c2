#include "Render/props/PropArt.h"

#include "Render/frame/ArtBitmap.h"
#include "Render/frame/Artwork.h"
#include "Render/frame/FontMap.h"
#include "Render/props/PropArtColors.h"
#include "Render/props/PropArtShapes.h"
#include "Render/props/PropKindDrawers.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace vistrel::PropArt {
namespace {

const QHash<QStringView, Drawer>& drawers() {
    static const QHash<QStringView, Drawer> table = [] {
        QHash<QStringView, Drawer> byId;
        for (const auto family : {strokeKindDrawers(), pointerKindDrawers(), stickerKindDrawers(),
                                  highlighterKindDrawers(), calloutKindDrawers(), textKindDrawers(),
                                  socialKindDrawers()})
            for (const KindDrawer& kind : family)
                byId.insert(kind.id, kind.draw);
        return byId;
    }();
    return table;
}

void drawFallback(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    drawRoundedRect(canvas, rect, std::nullopt, color(params.color), params.line, params.line);
}

QImage drawArt(const Params& params, double pad) {
    const double width = params.width + 2 * pad;
    const double height = params.height + 2 * pad;
    QImage bitmap = ArtBitmap::make(QSize(int(std::ceil(width)), int(std::ceil(height))));
    if (bitmap.isNull()) return {};
    FontMap::prepareForText(bitmap);
    QPainter painter(&bitmap);
    ArtBitmap::prepare(painter);
    // A fraction of a pixel left over by an art height that is not whole stays above the art.
    painter.translate(0, std::ceil(height) - height);
    PropCanvas canvas(painter);
    draw(params, QRectF(pad, pad, params.width, params.height), canvas);
    return bitmap;
}

} // namespace

double margin(const Params& params) {
    return std::ceil(std::max({4.0, 4 * params.line, std::min(params.width, params.height) / 4}));
}

std::optional<QImage> image(const Params& params) {
    if (!std::isfinite(params.width) || !std::isfinite(params.height)) return std::nullopt;
    if (!(params.width >= 1 && params.height >= 1)) return std::nullopt;
    const double pad = margin(params);
    const double pixels = (params.width + 2 * pad) * (params.height + 2 * pad);
    if (!(pixels < kMaxArtPixels)) return std::nullopt;
    return Artwork::shared().cache().findOrDraw(params.artKey(), [&] { return drawArt(params, pad); });
}

void draw(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const auto found = drawers().constFind(QStringView(params.id));
    const Drawer drawer = found == drawers().cend() ? drawFallback : *found;
    canvas.save();
    drawer(params, rect, canvas);
    canvas.restore();
}

double boxUnit(const QRectF& rect) {
    return std::min(rect.width(), rect.height()) / 100;
}

QTransform boxTransform(const QRectF& rect) {
    const double u = boxUnit(rect);
    return QTransform(u, 0, 0, u, rect.center().x() - 50 * u, rect.center().y() - 50 * u);
}

} // namespace vistrel::PropArt
