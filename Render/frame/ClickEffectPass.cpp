// The click effects: a short animation at every left click still running at the frame's time,
// later clicks on top. Discs and rings come from one 128-pixel drawing scaled to size, the spark
// from its 24 cached frames, so a whole video reuses a handful of images.

#include "Render/frame/Artwork.h"
#include "Render/frame/ClickMarks.h"
#include "Render/frame/FrameRenderer.h"

#include <QPainter>

namespace vistrel {
namespace {

constexpr double kDiscArtSide = 128;
constexpr double kSmallestDisc = 0.5; // pixels across; anything smaller is not drawn
constexpr double kUnitShare = 0.6;    // of a recorded point, times the cursor's size

} // namespace

std::vector<FrameRenderer::PlacedArt> FrameRenderer::clickMarks(const ScreenLayer& layer) const {
    const Look& look = scene_->project().look();
    const CursorStyle& style = look.cursor;
    const double span = ClickMarks::duration(style.clickEffect);
    if (span <= 0) return {};
    const double t = layer.seconds;
    const std::vector<ClickEvent> clicks = scene_->clicks(t, span);
    if (clicks.empty()) return {};

    const double unit = layer.pointScale * style.size * kUnitShare;
    const CanvasSpace space{double(canvas_.height())};
    Artwork& art = Artwork::shared();
    const auto sparkColors = ClickMarks::sparkColors(look.brand);
    const auto centred = [](QPointF centre, double side) {
        return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
    };
    std::vector<PlacedArt> marks;
    for (const ClickEvent& click : clicks) {
        const double progress = (t - click.t) / span;
        const QPointF centre = space.toImage(canvasPoint(click.point(), layer.zoomedScreen));
        if (style.clickEffect == CursorStyle::ClickEffect::spark) {
            // The spark animates its own opacity.
            if (const auto spark = art.spark(progress, sparkColors.first, sparkColors.second))
                marks.push_back({*spark, centred(centre, ClickMarks::kSparkSpan * unit), 1});
            continue;
        }
        for (const ClickMarks::Disc& disc :
             ClickMarks::discs(style.clickEffect, progress, unit, look.brand)) {
            if (!(disc.diameter > kSmallestDisc)) continue;
            if (const auto image = art.ring(disc.filled, kDiscArtSide, disc.color))
                marks.push_back({*image, centred(centre, disc.diameter), disc.alpha});
        }
    }
    return marks;
}

void FrameRenderer::drawClickEffects(QPainter& painter, const ScreenLayer& layer) const {
    for (const PlacedArt& mark : clickMarks(layer)) {
        painter.save();
        painter.setOpacity(mark.opacity);
        painter.drawImage(mark.target, mark.image);
        painter.restore();
    }
}

} // namespace vistrel
