// Callout kinds: the speech bubble, tooltip, step badge, name tag, sticky note and banners, and
// the panels drawn elsewhere (key caps, step tracker, checklist, quote card, countdown).

#include "Render/props/PropArtColors.h"
#include "Render/props/PropArtShapes.h"
#include "Render/props/PropArtText.h"
#include "Render/props/PropKindDrawers.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace vistrel::PropArt {
namespace {

// The separator of a name tag's name and role.
const QString kTagSeparator = QStringLiteral(" \u00B7 ");

// A white bubble whose tail hangs from the lower left of its body to the bottom of the rectangle.
void drawBubble(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const QRectF body(rect.left(), rect.top(), rect.width(), 0.8 * rect.height());
    QPainterPath tail;
    tail.addPolygon(QPolygonF({{body.left() + 0.16 * body.width(), body.bottom() - 1},
                               {body.left() + 0.08 * body.width(), rect.bottom()},
                               {body.left() + 0.32 * body.width(), body.bottom() - 1}}));
    tail.closeSubpath();
    const QPainterPath outline =
        roundedRectPath(body, std::min(0.3 * body.height(), 0.2 * body.width())).united(tail);
    canvas.save();
    canvas.setShadow({0, params.line}, 3 * params.line, RGBAColor{0, 0, 0, 0.3});
    canvas.fillPath(outline, color(QStringLiteral("#FFFFFF")));
    canvas.restore();
    canvas.strokePath(outline, color(params.color), std::max(1.0, 0.5 * params.line));
    drawText(canvas, params, color(QStringLiteral("#1B1D2E")), 3, {},
             inset(body, 0.3 * body.height(), 0.16 * body.height()), 0.55, 0, true);
}

// A dark plate with a bar of the prop colour down its left edge.
void drawBarredPlate(PropCanvas& canvas, const QRectF& rect, double radius, const QColor& plate,
                     const QColor& bar, double barWidth) {
    canvas.save();
    canvas.clip(roundedRectPath(rect, radius));
    QPainterPath fill;
    fill.addRect(rect);
    canvas.fillPath(fill, plate);
    QPainterPath accent;
    accent.addRect(QRectF(rect.left(), rect.top(), barWidth, rect.height()));
    canvas.fillPath(accent, bar);
    canvas.restore();
}

void drawTooltip(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    drawBarredPlate(canvas, rect, std::min(0.24 * rect.height(), 2 * params.line), color(QStringLiteral("#14162B")),
                    color(params.color), std::max(0.08 * rect.height(), params.line));
    drawText(canvas, params, color(QStringLiteral("#FFFFFF")), 2, {},
             inset(rect, 0.36 * rect.height(), 0.2 * rect.height()).translated(0.4 * params.line, 0), 0.4, 0, true);
}

void drawStepBadge(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const QRectF circle = centredSquare(rect);
    const double d = circle.width();
    canvas.save();
    canvas.setShadow({0, 0.08 * d}, 0.22 * d, RGBAColor{0, 0, 0, 0.4});
    canvas.fillPath(ellipsePath(circle), color(params.color));
    canvas.restore();
    drawText(canvas, params, textColor(params.color), 1, {}, inset(circle, 0.2 * d, 0.24 * d), 0.8, 0, true);
}

// A name in a heavier weight, then the role after " · " in a lighter one.
void drawNameTag(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    drawBarredPlate(canvas, rect, std::min(0.22 * rect.height(), 2 * params.line), color(QStringLiteral("#14162B"), 0.87),
                    color(params.color), std::max(0.1 * rect.height(), 1.25 * params.line));
    const QStringList parts = params.text.split(kTagSeparator);
    std::vector<Segment> runs;
    if (parts.size() < 2) {
        runs = {Segment{params.text, 0.5, {}, false}};
    } else {
        runs = {Segment{parts.first(), 0.62, {}, false},
                Segment{kTagSeparator + parts.mid(1).join(kTagSeparator), 0.3, {}, false}};
    }
    drawSegments(canvas, runs, color(QStringLiteral("#FFFFFF")), true,
                 inset(rect, 0.42 * rect.height(), 0.22 * rect.height()).translated(0.5 * params.line, 0), params.typed, 0);
}

// A yellow note turned 3 degrees counter-clockwise.
void drawStickyNote(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    canvas.save();
    canvas.painter().translate(rect.center());
    canvas.painter().rotate(-3);
    const QSizeF size(0.93 * rect.width(), 0.93 * rect.height());
    const QRectF note(QPointF(-size.width() / 2, -size.height() / 2), size);
    canvas.save();
    canvas.setShadow({0, 0.05 * note.height()}, 0.12 * note.height(), RGBAColor{0, 0, 0, 0.4});
    drawRoundedRect(canvas, note, color(QStringLiteral("#FFE28A")), std::nullopt,
                    std::min(0.04 * note.height(), params.line), 0);
    canvas.restore();
    drawText(canvas, params, color(QStringLiteral("#3A2A00")), 6, {},
             inset(note, 0.09 * note.width(), 0.1 * note.height()), 0.55, 0, false);
    canvas.restore();
}

struct Banner {
    QStringView id;
    QStringView fill;
    QStringView rim;
    QStringView text;
    QStringView prefix;
};

const Banner kBanners[] = {
    {u"info", u"#1D3A66", u"#4FB3FF", u"#E8F2FF", u"\u2139\uFE0F "},
    {u"warnb", u"#4A2A07", u"#FFC24B", u"#FFE9C4", u"\u26A0\uFE0F "},
};

// A rimmed banner led by its emoji; tall enough banners take two lines.
void drawBanner(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const auto banner = std::find_if(std::begin(kBanners), std::end(kBanners),
                                     [&](const Banner& b) { return b.id == params.id; });
    if (banner == std::end(kBanners)) return;
    drawRoundedRect(canvas, inset(rect, 0.5, 0.5), color(banner->fill.toString()), color(banner->rim.toString()),
                    std::min(0.24 * rect.height(), 2 * params.line), std::max(1.0, 0.3 * params.line));
    const int maxLines = rect.height() > 0.22 * rect.width() ? 2 : 1;
    drawText(canvas, params, color(banner->text.toString()), maxLines, banner->prefix.toString(),
             inset(rect, 0.3 * rect.height(), 0.2 * rect.height()), 0.4, 0, false);
}

const KindDrawer kDrawers[] = {
    {u"bubble", drawBubble},     {u"tip", drawTooltip},     {u"step", drawStepBadge}, {u"key", drawKeys},
    {u"lower", drawNameTag},     {u"note", drawStickyNote}, {u"info", drawBanner},    {u"warnb", drawBanner},
    {u"steps", drawSteps},       {u"check", drawChecklist}, {u"quote", drawQuote},    {u"timer", drawTimer},
};

} // namespace

std::span<const KindDrawer> calloutKindDrawers() {
    return kDrawers;
}

} // namespace vistrel::PropArt
