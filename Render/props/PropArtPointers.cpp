// Pointer kinds that are not strokes or stickers: rings and dots drawn from ellipses in the
// design box, the finger tap, and the labelled badges and capsules.

#include "Render/props/PropArtColors.h"
#include "Render/props/PropArtShapes.h"
#include "Render/props/PropArtText.h"
#include "Render/props/PropKindDrawers.h"

#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace vistrel::PropArt {
namespace {

// One ellipse in the design box, filled, or stroked `lineWidth` box units wide.
struct EllipseStep {
    QRectF box;
    double alpha;         // times the prop colour's alpha (or the fixed colour's)
    double lineWidth = 0; // 0 fills
};

struct EllipseKind {
    QStringView id;
    std::optional<QStringView> fixedColor; // instead of the prop colour
    std::vector<EllipseStep> steps;
};

// clang-format off
const EllipseKind kEllipseKinds[] = {
    {u"ring", std::nullopt, {{{20, 20, 60, 60}, 0.2}, {{20, 20, 60, 60}, 1, 5}, {{6, 6, 88, 88}, 0.5, 3}}},
    {u"ripple", std::nullopt, {{{38, 38, 24, 24}, 1}, {{22, 22, 56, 56}, 0.7, 4}, {{6, 6, 88, 88}, 0.35, 3}}},
    // The laser is red whatever the prop colour.
    {u"laser", u"#FF3B3B", {{{10, 10, 80, 80}, 0.09}, {{24, 24, 52, 52}, 0.27}, {{36, 36, 28, 28}, 1}}},
    {u"halo", std::nullopt, {{{10, 10, 80, 80}, 0.19}, {{10, 10, 80, 80}, 1, 3}}},
};
// clang-format on

void drawEllipseKind(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const auto kind = std::find_if(std::begin(kEllipseKinds), std::end(kEllipseKinds),
                                   [&](const EllipseKind& k) { return k.id == params.id; });
    if (kind == std::end(kEllipseKinds)) return;
    canvas.painter().setTransform(boxTransform(rect), true);
    for (const EllipseStep& step : kind->steps) {
        const QColor stepColor =
            kind->fixedColor ? color(kind->fixedColor->toString(), step.alpha) : color(params.color, step.alpha);
        QPainterPath ellipse;
        ellipse.addEllipse(step.box);
        if (step.lineWidth > 0)
            canvas.strokePath(ellipse, stepColor, step.lineWidth);
        else
            canvas.fillPath(ellipse, stepColor);
    }
}

// A ring lying flat near the bottom, and the pointing finger above it.
void drawTap(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const double side = std::min(rect.width(), rect.height());
    const double d = 0.6 * side;
    QPainterPath ring;
    ring.addEllipse(QRectF(rect.center().x() - 0.5 * d, rect.bottom() - 0.62 * d, d, 0.5 * d));
    canvas.strokePath(ring, color(params.color, 0.8), std::max(1.0, 0.05 * side));
    drawEmoji(canvas, QStringLiteral("\U0001F447"), QRectF(rect.left(), rect.top(), rect.width(), 0.82 * rect.height()));
}

void drawHere(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    drawCapsule(canvas, rect, color(params.color), std::nullopt, 0);
    drawText(canvas, params, textColor(params.color), 1, {}, inset(rect, 0.42 * rect.height(), 0.2 * rect.height()),
             0.62, 0, true);
}

// A badge turned 8 degrees counter-clockwise.
void drawNewBadge(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    canvas.save();
    canvas.painter().translate(rect.center());
    canvas.painter().rotate(-8);
    const QSizeF size(0.82 * rect.width(), 0.82 * rect.height());
    const QRectF badge(QPointF(-size.width() / 2, -size.height() / 2), size);
    drawRoundedRect(canvas, badge, color(params.color), std::nullopt, 0.22 * badge.height(), 0);
    drawText(canvas, params, textColor(params.color), 1, {}, inset(badge, 0.28 * badge.height(), 0.18 * badge.height()),
             0.8, 0.12, true);
    canvas.restore();
}

void drawLookHere(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    drawCapsule(canvas, rect, color(QStringLiteral("#14162B")), color(params.color), std::max(1.0, 0.5 * params.line));
    drawText(canvas, params, color(QStringLiteral("#FFFFFF")), 1, QStringLiteral("\U0001F440 "),
             inset(rect, 0.35 * rect.height(), 0.2 * rect.height()), 0.4, 0, true);
}

const KindDrawer kDrawers[] = {
    {u"ring", drawEllipseKind}, {u"ripple", drawEllipseKind}, {u"laser", drawEllipseKind},
    {u"halo", drawEllipseKind}, {u"tap", drawTap},            {u"here", drawHere},
    {u"newb", drawNewBadge},    {u"look", drawLookHere},
};

} // namespace

std::span<const KindDrawer> pointerKindDrawers() {
    return kDrawers;
}

} // namespace vistrel::PropArt
