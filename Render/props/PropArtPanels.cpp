// Key caps, the step tracker, the checklist and quote cards, and the countdown dial.

#include "Render/props/PropArtColors.h"
#include "Render/props/PropArtShapes.h"
#include "Render/props/PropArtText.h"
#include "Render/props/PropKindDrawers.h"
#include "Render/props/PropTextParsing.h"
#include "VistrelCore/support/TextUnits.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel::PropArt {
namespace {

// Key caps are laid out in a space 159 units high: a white face 145 high over a coloured base.
constexpr double kKeyHeight = 159;
constexpr double kKeyFaceHeight = 145;
constexpr double kKeyMinWidth = 145;
constexpr double kKeyLabelPadding = 90;
constexpr double kKeyGap = 20;
constexpr double kKeyCorner = 22;

} // namespace

void drawKeys(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const QColor ink = color(QStringLiteral("#1B1D2E"));
    std::vector<StyledLine> labels;
    std::vector<double> widths;
    double total = 0;
    for (const QString& label : params.text.split(u' ', Qt::SkipEmptyParts)) {
        labels.push_back(attributed({Segment{label, 0.7, {}, false}}, ink, 100, 0, 1));
        widths.push_back(std::max(kKeyMinWidth, labels.back().width + kKeyLabelPadding));
        total += widths.back() + (widths.size() > 1 ? kKeyGap : 0);
    }
    if (labels.empty()) return;
    const double s = std::min(rect.height() / kKeyHeight, rect.width() / total);
    if (!(s > 0)) return;

    canvas.save();
    canvas.painter().translate(rect.center().x() - total * s / 2, rect.center().y() - kKeyHeight * s / 2);
    canvas.painter().scale(s, s);
    double x = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const double w = widths[i];
        canvas.save();
        canvas.setShadow({0, 6}, 18, RGBAColor{0, 0, 0, 0.35}); // in bitmap pixels, whatever the key size
        drawRoundedRect(canvas, QRectF(x, 0, w, kKeyHeight), color(params.color), std::nullopt,
                        std::min({kKeyCorner, w / 2, kKeyHeight / 2}), 0);
        canvas.restore();
        drawRoundedRect(canvas, QRectF(x, 0, w, kKeyFaceHeight), color(QStringLiteral("#FFFFFF")), std::nullopt,
                        std::min({kKeyCorner, w / 2, kKeyFaceHeight / 2}), 0);
        const StyledLine& label = labels[i];
        drawStyledLine(canvas, label, QPointF(x + w / 2 - label.width / 2, 72.5 + (label.ascent - label.descent) / 2));
        x += w + kKeyGap;
    }
    canvas.restore();
}

void drawSteps(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const StepProgress count = stepProgress(params.text);
    drawCapsule(canvas, rect, color(QStringLiteral("#14162B"), 0.87), std::nullopt, 0);

    const QRectF inner = inset(rect, 0.22 * rect.height(), 0.18 * rect.height());
    const double total = double(count.total);
    const double d = inner.height();
    const double gap = 0.6 * d;
    const double row = total * d + (total - 1) * gap;
    const double k = row > 1 ? std::min(1.0, inner.width() / row) : std::min(1.0, inner.width());
    const double dot = d * k;
    const double space = gap * k;

    double x = inner.center().x() - (total * dot + (total - 1) * space) / 2;
    for (qint64 i = 0; i < count.total; ++i) {
        const bool done = i < count.current;
        const QRectF circle(x, inner.center().y() - dot / 2, dot, dot);
        canvas.fillPath(ellipsePath(circle), done ? color(params.color) : color(QStringLiteral("#2A2E52")));
        drawSegments(canvas, {Segment{QString::number(i + 1), 0.7, {}, false}},
                     done ? textColor(params.color) : color(QStringLiteral("#9EA1BA")), true,
                     inset(circle, 0.25 * dot, 0.22 * dot), 1, 0);
        x += dot;
        if (i < count.total - 1) {
            const double barHeight = std::max(1.0, 0.1 * dot);
            QPainterPath bar;
            bar.addRect(QRectF(x + 0.15 * space, inner.center().y() - std::max(0.5, 0.05 * dot), 0.7 * space, barHeight));
            canvas.fillPath(bar, color(QStringLiteral("#FFFFFF"), 0.27));
            x += space;
        }
    }
}

void drawChecklist(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    canvas.save(); // the shadow belongs to the card alone
    canvas.setShadow({0, 0.04 * rect.height()}, 0.1 * rect.height(), RGBAColor{0, 0, 0, 0.35});
    const double radius =
        std::max(0.0, std::min({2.5 * params.line, 0.07 * rect.width(), rect.width() / 2, rect.height() / 2}));
    drawRoundedRect(canvas, rect, color(QStringLiteral("#FFFFFF")), std::nullopt, radius, 0);
    canvas.restore();

    const QStringList items = nonEmptyLines(params.text);
    if (items.isEmpty()) return;
    const QRectF inner = inset(rect, 0.08 * rect.width(), 0.1 * rect.height());
    const double rowHeight = inner.height() / double(items.size());

    double size = std::numeric_limits<double>::infinity();
    for (const QString& item : items)
        size = std::min(size, fittedSize({Segment{QStringLiteral("\u2713 "), 0.75, {}, false}, Segment{item, 0.45, {}, false}},
                                         inner.width(), rowHeight / 1.5, 0));

    // The items type in one after another; their marks show from the start.
    qsizetype visible = revealedCount(graphemeCount(params.text), params.typed);
    const QColor ink = color(QStringLiteral("#1B1D2E"));
    for (qsizetype j = 0; j < items.size(); ++j) {
        const bool last = j == items.size() - 1;
        const QString mark = last ? QStringLiteral("\u25CB ") : QStringLiteral("\u2713 ");
        const QColor markColor = last ? color(QStringLiteral("#BBBBBB")) : color(QStringLiteral("#21A06B"));
        const QString shown = graphemePrefix(items[j], std::max<qsizetype>(0, visible));
        visible -= graphemeCount(items[j]) + 1;
        const StyledLine line = attributed({Segment{mark, 0.75, Segment::Accent::color(markColor), false},
                                            Segment{shown, 0.45, {}, false}},
                                           ink, size, 0, 1);
        drawStyledLine(canvas, line,
                 QPointF(inner.left(), inner.top() + double(j) * rowHeight + 0.5 * rowHeight + 0.36 * size));
    }
}

void drawQuote(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const double radius = std::min({3 * params.line, 0.06 * rect.width(), rect.height() / 2});
    canvas.save();
    canvas.clip(roundedRectPath(rect, radius));
    QPainterPath card;
    card.addRect(rect);
    canvas.fillPath(card, color(QStringLiteral("#14162B"), 0.93));
    QPainterPath bar;
    bar.addRect(QRectF(rect.left(), rect.top(), rect.width(), std::max(0.75 * params.line, 0.025 * rect.height())));
    canvas.fillPath(bar, color(params.color));
    canvas.restore();

    const QRectF inner = inset(rect, 0.07 * rect.width(), 0.12 * rect.height());
    const double markSize = 0.34 * inner.height();
    drawStyledLine(canvas, attributed({Segment{QStringLiteral("\u201C"), 0.8, {}, false}}, color(params.color), markSize, 0, 1),
             QPointF(inner.left(), inner.top() + 0.78 * markSize));

    const QStringList lines = params.text.split(u'\n');
    const QString attribution = lines.mid(1).join(u' ');
    const double attributionHeight = attribution.isEmpty() ? 0 : 0.2 * inner.height();
    const QRectF body(inner.left() + markSize / 2, inner.top(), inner.width() - markSize / 2,
                      inner.height() - attributionHeight);
    const QColor white = color(QStringLiteral("#FFFFFF"));
    drawTextBlock(canvas, lines.value(0), white, 4, false, body, 0.42, params.typed, 1.22);
    if (attribution.isEmpty()) return;
    drawSegments(canvas, {Segment{attribution, 0.35, {}, false}}, color(QStringLiteral("#FFFFFF"), 0.6), false,
                 QRectF(body.left(), inner.bottom() - attributionHeight, body.width(), 0.8 * attributionHeight), 1, 0);
}

// Counts from the number in the text down to 1 over the prop's duration; the coloured sector
// runs out towards twelve o'clock during each count.
void drawTimer(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const auto [remaining, fraction] = countdown(params.text, params.elapsed, params.duration);

    const QRectF square = centredSquare(rect);
    const double d = square.width();
    canvas.fillPath(ellipsePath(square), color(QStringLiteral("#2A2E52")));
    QPainterPath sector(square.center());
    sector.arcTo(square, 90, -fraction * 360); // clockwise on screen from twelve o'clock
    sector.closeSubpath();
    canvas.fillPath(sector, color(params.color));
    const QRectF inner = inset(square, 0.12 * d, 0.12 * d);
    canvas.fillPath(ellipsePath(inner), color(QStringLiteral("#14162B")));
    drawSegments(canvas, {Segment{QString::number(remaining), 0.8, {}, true}}, color(QStringLiteral("#FFFFFF")), true,
                 inset(inner, 0.18 * d, 0.2 * d), 1, 0);
}

} // namespace vistrel::PropArt
