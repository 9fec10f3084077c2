// Sticker kinds: the catalogue's emoji, confetti pieces and a four-pointed sparkle.

#include "Render/props/PropArtColors.h"
#include "Render/props/PropArtText.h"
#include "Render/props/PropKindDrawers.h"
#include "VistrelCore/look/props/PropLibrary.h"

#include <QPainterPath>
#include <QPolygonF>

namespace vistrel::PropArt {
namespace {

// The kind's own emoji over the whole rectangle, whatever the prop colour.
void drawEmojiSticker(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const PropKind* kind = PropLibrary::kind(params.id);
    const std::optional<QString> emoji = kind ? kind->emoji() : std::nullopt;
    if (emoji) drawEmoji(canvas, *emoji, rect);
}

// Sixteen pieces in fixed places and angles, in the first five palette colours.
void drawConfetti(const Params&, const QRectF& rect, PropCanvas& canvas) {
    const std::vector<RGBAColor>& palette = PropLibrary::colors();
    const std::vector<QColor> pieceColors = colors({palette.begin(), palette.begin() + std::min<std::size_t>(5, palette.size())});
    if (pieceColors.empty()) return;
    QPainterPath piece;
    piece.addRoundedRect(QRectF(-3, -5.5, 6, 11), 2, 2);
    for (int i = 0; i < 16; ++i) {
        canvas.save();
        QPainter& painter = canvas.painter();
        painter.setTransform(boxTransform(rect), true);
        painter.translate(13 + (37 * i) % 80, 8 + (23 * i) % 80 + 5.5);
        painter.rotate(41.0 * i);
        canvas.fillPath(piece, pieceColors[std::size_t(i) % pieceColors.size()]);
        canvas.restore();
    }
}

void drawSparkle(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    canvas.painter().setTransform(boxTransform(rect), true);
    QPainterPath star;
    star.addPolygon(QPolygonF({{50, 8}, {58, 42}, {92, 50}, {58, 58}, {50, 92}, {42, 58}, {8, 50}, {42, 42}}));
    star.closeSubpath();
    star.setFillRule(Qt::WindingFill);
    canvas.fillPath(star, color(params.color));
}

const KindDrawer kDrawers[] = {
    {u"hand", drawEmojiSticker},  {u"ok", drawEmojiSticker},    {u"no", drawEmojiSticker},
    {u"warn", drawEmojiSticker},  {u"thumb", drawEmojiSticker}, {u"party", drawEmojiSticker},
    {u"idea", drawEmojiSticker},  {u"heart", drawEmojiSticker}, {u"fire", drawEmojiSticker},
    {u"eyes", drawEmojiSticker},  {u"rocket", drawEmojiSticker}, {u"star", drawEmojiSticker},
    {u"hundred", drawEmojiSticker}, {u"clock", drawEmojiSticker}, {u"think", drawEmojiSticker},
    {u"wave", drawEmojiSticker},  {u"lock", drawEmojiSticker},  {u"confetti", drawConfetti},
    {u"spark", drawSparkle},
};

} // namespace

std::span<const KindDrawer> stickerKindDrawers() {
    return kDrawers;
}

} // namespace vistrel::PropArt
