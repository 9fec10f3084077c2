// Text kinds: the pop title, typewriter, chapter card, kinetic word, subtitle bar and
// highlighted word. Runs between asterisks are accented.

#include "Render/props/PropArtColors.h"
#include "Render/props/PropArtShapes.h"
#include "Render/props/PropArtText.h"
#include "Render/props/PropKindDrawers.h"

namespace vistrel::PropArt {
namespace {

void drawTitle(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    canvas.save();
    canvas.setShadow({0, 0.05 * rect.height()}, 0.22 * rect.height(), RGBAColor{0, 0, 0, 0.55});
    drawSegments(canvas, markedSegments(params.text, 0.82, Segment::Accent::color(color(params.color))),
                 color(QStringLiteral("#FFFFFF")), true, inset(rect, 0.02 * rect.width(), 0.12 * rect.height()),
                 params.typed, 0);
    canvas.restore();
}

void drawTypewriter(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    drawRoundedRect(canvas, rect, color(QStringLiteral("#000000"), 0.6), std::nullopt,
                    std::min(0.18 * rect.height(), 1.5 * params.line), 0);
    drawTyperLine(params, inset(rect, 0.3 * rect.height(), 0.2 * rect.height()), canvas);
}

void drawKineticWord(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    canvas.save();
    canvas.setShadow({0, 0.05 * rect.height()}, 0.2 * rect.height(), RGBAColor{0, 0, 0, 0.6});
    drawSegments(canvas, {Segment{params.text, 0.95, {}, false}}, color(params.color), true,
                 inset(rect, 0.04 * rect.width(), 0.1 * rect.height()), params.typed, -0.02);
    canvas.restore();
}

void drawSubtitleBar(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    drawRoundedRect(canvas, rect, color(QStringLiteral("#000000"), 0.8), std::nullopt,
                    std::min(0.22 * rect.height(), 2 * params.line), 0);
    drawSegments(canvas, markedSegments(params.text, 0.4, Segment::Accent::color(color(params.color))),
                 color(QStringLiteral("#FFFFFF")), true, inset(rect, 0.42 * rect.height(), 0.2 * rect.height()),
                 params.typed, 0);
}

void drawHighlightWord(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    canvas.save();
    canvas.setShadow({0, 0.03 * rect.height()}, 0.16 * rect.height(), RGBAColor{0, 0, 0, 0.55});
    const Segment::Accent highlight = Segment::Accent::background(color(params.color), textColor(params.color));
    drawSegments(canvas, markedSegments(params.text, 0.82, highlight), color(QStringLiteral("#FFFFFF")), true,
                 inset(rect, 0.03 * rect.width(), 0.14 * rect.height()), params.typed, 0);
    canvas.restore();
}

const KindDrawer kDrawers[] = {
    {u"title", drawTitle},         {u"typer", drawTypewriter},      {u"chapter", drawChapter},
    {u"word", drawKineticWord},    {u"subbar", drawSubtitleBar},    {u"hiword", drawHighlightWord},
};

} // namespace

std::span<const KindDrawer> textKindDrawers() {
    return kDrawers;
}

} // namespace vistrel::PropArt
