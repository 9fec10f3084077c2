// Highlighter, shape and privacy kinds that are not hand-drawn strokes: outlines, the marker,
// spotlight and magnifier rims, the soft highlight, filled shapes, and the privacy props'
// stand-ins, which show only in previews (the privacy pass covers the recording itself).

#include "Render/props/PropArtColors.h"
#include "Render/props/PropArtShapes.h"
#include "Render/props/PropKindDrawers.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace vistrel::PropArt {
namespace {

// From this share on the box outline is drawn closed, without a seam where it started.
constexpr double kClosedOutline = 0.999;

// An outline drawn on clockwise from the top edge.
void drawBox(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const QRectF r = inset(rect, 0.5 * params.line, 0.5 * params.line);
    const double radius = std::min({0.14 * r.height(), 0.14 * r.width(), 3 * params.line});
    const Polyline points = roundedRectOutline(r, radius);
    if (params.drawn >= kClosedOutline) {
        QPainterPath outline(points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            outline.lineTo(points[i]);
        outline.closeSubpath();
        canvas.strokePath(outline, color(params.color), params.line);
    } else {
        strokeDrawn(canvas, {points}, color(params.color), params.line, params.drawn);
    }
}

void drawMarker(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    drawRoundedRect(canvas, rect, color(params.color, 0.45), std::nullopt,
                    std::min(0.08 * rect.height(), params.line), 0);
}

// The outline of the spotlight's hole; previews also show the darkening around it.
void drawSpot(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const double radius = std::min(0.2 * rect.height(), 3.5 * params.line);
    if (params.preview) {
        QPainterPath surround;
        surround.addRect(rect.adjusted(-0.2 * rect.width(), -0.2 * rect.height(), 0.2 * rect.width(),
                                       0.2 * rect.height()));
        surround.addPath(roundedRectPath(rect, radius));
        surround.setFillRule(Qt::OddEvenFill);
        canvas.fillPath(surround, color(QStringLiteral("#05060E"), 0.55));
    }
    drawRoundedRect(canvas, rect, std::nullopt, color(params.color), radius, std::max(1.0, 0.5 * params.line));
}

// The magnifier's rim and glass; the magnified picture inside comes from the prop renderer.
void drawLens(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const QRectF square = centredSquare(rect);
    const double d = square.width();
    const double width = std::max(0.04 * d, params.line);
    const QPainterPath rim = ellipsePath(inset(square, 0.02 * d, 0.02 * d));
    canvas.save();
    canvas.setShadow({0, 0.06 * d}, 0.16 * d, RGBAColor{0, 0, 0, 0.5});
    canvas.strokePath(rim, color(params.color), width);
    canvas.restore();
    const QString glass = QStringLiteral("#FFFFFF");
    fillRadialGradient(canvas, {{color(glass, 0.32), 0}, {color(glass, 0.1), 0.6}, {color(glass, 0), 0.61}},
                       inset(square, 0.04 * d, 0.04 * d));
    canvas.strokePath(rim, color(params.color), width);
}

void drawDashedBox(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const double width = std::max(1.0, 0.75 * params.line);
    canvas.setLineDash({3 * width, 2.2 * width});
    drawRoundedRect(canvas, inset(rect, 0.5 * width, 0.5 * width), std::nullopt, color(params.color),
                    std::min(0.14 * rect.height(), 2 * params.line), width);
    canvas.setLineDash({});
}

void drawGlowBox(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const double width = std::max(1.0, 0.5 * params.line);
    const QRectF r = inset(rect, 0.5 * width, 0.5 * width);
    const double radius = std::min(0.18 * r.height(), 2.5 * params.line);
    const QColor propColor = color(params.color);

    canvas.save(); // outer glow
    canvas.setShadow({0, 0}, 4.5 * params.line, params.color);
    drawRoundedRect(canvas, r, std::nullopt, propColor, radius, width);
    drawRoundedRect(canvas, r, std::nullopt, propColor, radius, width);
    canvas.restore();

    canvas.save(); // inner glow: only the shadow of a stroke outside the box falls inside it
    canvas.clip(roundedRectPath(r, radius));
    canvas.setShadow({0, 0}, 3 * params.line, RGBAColor{params.color.r, params.color.g, params.color.b, params.color.a * 0.33});
    const double grow = 2 * params.line;
    drawRoundedRect(canvas, r.adjusted(-grow, -grow, grow, grow), std::nullopt, propColor, radius + grow, grow);
    canvas.restore();

    drawRoundedRect(canvas, r, std::nullopt, propColor, radius, width);
}

// A soft ellipse filling the rectangle, densest at its centre.
void drawBlob(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    canvas.save();
    canvas.painter().translate(rect.center());
    canvas.painter().scale(rect.width() / 2, rect.height() / 2);
    fillRadialGradient(canvas,
                       {{color(params.color, 0.53), 0}, {color(params.color, 0.13), 0.7}, {color(params.color, 0), 1}},
                       QRectF(-1, -1, 2, 2));
    canvas.restore();
}

void drawRectangle(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const double in = 0.25 * params.line;
    drawRoundedRect(canvas, inset(rect, in, in), color(params.color, 0.2), color(params.color),
                    std::min(0.1 * rect.height(), 1.5 * params.line), std::max(0.5 * params.line, 1.0));
}

void drawPill(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    drawCapsule(canvas, rect, color(params.color), std::nullopt, 0);
}

void drawDot(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    canvas.fillPath(ellipsePath(centredSquare(rect)), color(params.color));
}

void drawTriangle(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    canvas.painter().setTransform(boxTransform(rect), true);
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF({{50, 10}, {92, 88}, {8, 88}}));
    triangle.closeSubpath();
    canvas.fillPath(triangle, color(params.color));
}

void drawBlurStandIn(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    if (!params.preview) return;
    const double radius = std::min(0.15 * rect.height(), 1.5 * params.line);
    drawRoundedRect(canvas, rect, color(QStringLiteral("#FFFFFF"), 0.22), std::nullopt, radius, 0);
    canvas.setLineDash({0.8 * params.line, 0.6 * params.line});
    drawRoundedRect(canvas, rect, std::nullopt, color(params.color), radius, std::max(1.0, 0.3 * params.line));
    canvas.setLineDash({});
}

// A checkerboard of cells a quarter of the height, cut by the rounded outline.
void drawPixelateStandIn(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    if (!params.preview) return;
    canvas.save();
    canvas.clip(roundedRectPath(rect, params.line));
    const double cell = std::max(2.0, 0.25 * rect.height());
    QPainterPath odd;
    QPainterPath even;
    int j = 0;
    for (double y = rect.top(); y < rect.bottom(); y = rect.top() + ++j * cell) {
        int i = 0;
        for (double x = rect.left(); x < rect.right(); x = rect.left() + ++i * cell)
            ((i + j) % 2 == 1 ? odd : even).addRect(QRectF(x, y, cell, cell));
    }
    canvas.fillPath(odd, color(QStringLiteral("#CCCCDD"), 0.9));
    canvas.fillPath(even, color(QStringLiteral("#AAAABB"), 0.9));
    canvas.restore();
}

void drawRedactStandIn(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    if (!params.preview) return;
    drawRoundedRect(canvas, rect, color(QStringLiteral("#111111")), std::nullopt,
                    std::min(0.1 * rect.height(), 0.75 * params.line), 0);
}

const KindDrawer kDrawers[] = {
    {u"box", drawBox},           {u"marker", drawMarker},        {u"spot", drawSpot},
    {u"lens", drawLens},         {u"dash", drawDashedBox},       {u"glowbox", drawGlowBox},
    {u"blob", drawBlob},         {u"rect", drawRectangle},       {u"pill", drawPill},
    {u"dot", drawDot},           {u"tri", drawTriangle},         {u"blur", drawBlurStandIn},
    {u"pix", drawPixelateStandIn}, {u"redact", drawRedactStandIn},
};

} // namespace

std::span<const KindDrawer> highlighterKindDrawers() {
    return kDrawers;
}

} // namespace vistrel::PropArt
