// The kinds drawn as hand-drawn strokes: each gives its strokes in a design space and how they
// are laid into the art rectangle, stroked and wobbled.

#include "Render/props/PropArtColors.h"
#include "Render/props/PropArtShapes.h"
#include "Render/props/PropKindDrawers.h"

#include <QPainterPath>

#include <algorithm>
#include <optional>
#include <vector>

namespace vistrel::PropArt {
namespace {

using P = QPointF;

Stroke line(P from, P to) {
    return {linePoints(24, from, to)};
}

Stroke cubic(P from, P c1, P c2, P to) {
    return {cubicPoints(from, c1, c2, to)};
}

StrokeSet arrowStrokes() {
    return {cubic({15, 85}, {35, 66}, {58, 40}, {78, 22}), line({78, 22}, {45, 25}), line({78, 22}, {75, 55})};
}

StrokeSet curveStrokes() {
    return {cubic({12, 80}, {20, 30}, {55, 15}, {82, 30}), line({82, 30}, {62, 22}), line({82, 30}, {74, 50})};
}

StrokeSet doubleStrokes() {
    return {line({15, 50}, {85, 50}), line({15, 50}, {30, 36}), line({15, 50}, {30, 64}), line({85, 50}, {70, 36}),
            line({85, 50}, {70, 64})};
}

// A loop from the top middle, clockwise as seen, that overshoots its start.
StrokeSet circleStrokes() {
    return {{cubicPoints({50, 4}, {85, 2}, {98, 20}, {96, 32}), cubicPoints({96, 32}, {93, 52}, {60, 58}, {40, 56}),
             cubicPoints({40, 56}, {12, 53}, {2, 40}, {4, 26}), cubicPoints({4, 26}, {7, 10}, {30, 4}, {58, 6})}};
}

StrokeSet underStrokes() {
    return {cubic({3, 12}, {30, 6}, {60, 16}, {97, 9})};
}

StrokeSet strikeStrokes() {
    return {cubic({4, 22}, {30, 16}, {70, 24}, {96, 18})};
}

StrokeSet squigStrokes() {
    const Polyline anchors = {{3, 10}, {19, 10}, {35, 10}, {51, 10}, {67, 10}, {83, 10}, {97, 10}};
    const Polyline controls = {{11, 2}, {27, 18}, {43, 2}, {59, 18}, {75, 2}, {91, 18}};
    return {quadraticPolylines(anchors, controls, 0, 5)};
}

// A curly brace opening to the right.
StrokeSet bracketStrokes() {
    return {{cubicPoints({34, 4}, {14, 4}, {20, 46}, {6, 50}), cubicPoints({6, 50}, {20, 54}, {14, 96}, {34, 96})}};
}

// Top left, top right, bottom right, bottom left: drawn on one after the other.
StrokeSet cornerStrokes() {
    return {{linePoints(24, {4, 18}, {4, 4}), linePoints(24, {4, 4}, {20, 4})},
            {linePoints(24, {80, 4}, {96, 4}), linePoints(24, {96, 4}, {96, 18})},
            {linePoints(24, {96, 42}, {96, 56}), linePoints(24, {96, 56}, {80, 56})},
            {linePoints(24, {20, 56}, {4, 56}), linePoints(24, {4, 56}, {4, 42})}};
}

StrokeSet lineStrokes() {
    return {line({3, 10}, {97, 10})};
}

StrokeSet connectorStrokes() {
    return {cubic({4, 32}, {35, 0}, {65, 40}, {96, 8})};
}

double fixedSix(double) { return 6; }
double baseLine(double line) { return line; }
double heavyLine(double line) { return 1.25 * line; }
double dotLine(double line) { return std::max(0.75 * line, 1.0); }

struct StrokeKind {
    QStringView id;
    QSizeF designSize;
    bool stretch;
    double (*lineWidth)(double line);
    double wobble;
    int seed;
    StrokeSet (*strokes)();
    std::optional<QStringView> fixedColor = std::nullopt; // instead of the prop colour
    bool dotted = false; // a row of round dots a line width wide, 2.6 line widths apart, ending in a dot
};

constexpr bool fit = false;
constexpr bool stretch = true;

// clang-format off
const StrokeKind kStrokeKinds[] = {
    // id           design     layout   line width  wobble seed strokes
    {u"corners",   {100, 60},  stretch, baseLine,   0,     0,   cornerStrokes},
    {u"line",      {100, 20},  stretch, baseLine,   0,     0,   lineStrokes},
    {u"connector", {100, 40},  stretch, dotLine,    0,     0,   connectorStrokes, std::nullopt, true},
    {u"arrow",     {100, 100}, fit,     fixedSix,   0.8,   1,   arrowStrokes},
    {u"curve",     {100, 100}, fit,     fixedSix,   0.8,   2,   curveStrokes},
    {u"double",    {100, 100}, fit,     fixedSix,   0.8,   3,   doubleStrokes},
    {u"circle",    {100, 60},  stretch, baseLine,   0.8,   4,   circleStrokes},
    {u"under",     {100, 20},  stretch, baseLine,   0.8,   5,   underStrokes},
    {u"strike",    {100, 40},  stretch, heavyLine,  0.8,   6,   strikeStrokes, u"#FF4D5E"},
    {u"squig",     {100, 20},  stretch, baseLine,   0.3,   7,   squigStrokes},
    {u"bracket",   {40, 100},  stretch, baseLine,   0.8,   8,   bracketStrokes},
};
// clang-format on

// The connector's end dot appears once the curve is all but complete.
constexpr double kEndDotThreshold = 0.98;

void drawStrokeKind(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const auto kind = std::find_if(std::begin(kStrokeKinds), std::end(kStrokeKinds),
                                   [&](const StrokeKind& k) { return k.id == params.id; });
    if (kind == std::end(kStrokeKinds)) return;
    const QColor strokeColor = kind->fixedColor ? color(kind->fixedColor->toString()) : color(params.color);
    const double width = kind->lineWidth(params.line);
    if (kind->dotted) canvas.setLineDash({0.01, 2.6 * width});
    const StrokeStyle style{kind->designSize, kind->stretch, strokeColor, width, params.drawn, kind->wobble, kind->seed};
    drawStrokes(canvas, kind->strokes(), rect, style);
    if (!kind->dotted) return;
    canvas.setLineDash({});
    if (params.drawn > kEndDotThreshold) {
        const QPointF end(rect.left() + 0.96 * rect.width(), rect.top() + 0.2 * rect.height());
        QPainterPath dot;
        dot.addEllipse(end, 1.2 * width, 1.2 * width);
        canvas.fillPath(dot, strokeColor);
    }
}

} // namespace

std::span<const KindDrawer> strokeKindDrawers() {
    static const std::vector<KindDrawer> drawers = [] {
        std::vector<KindDrawer> list;
        for (const StrokeKind& kind : kStrokeKinds)
            list.push_back({kind.id, drawStrokeKind});
        return list;
    }();
    return drawers;
}

} // namespace vistrel::PropArt
