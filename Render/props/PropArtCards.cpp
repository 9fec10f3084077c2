// The card-like drawers: the typewriter's line, the chapter card, the comment card and the poll.

#include "Render/props/PropArtColors.h"
#include "Render/props/PropArtShapes.h"
#include "Render/props/PropArtText.h"
#include "Render/props/PropKindDrawers.h"
#include "Render/props/PropTextParsing.h"
#include "VistrelCore/project/Easing.h"
#include "VistrelCore/support/TextUnits.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vistrel::PropArt {
namespace {

// Bars grow to their values over this many seconds.
constexpr double kBarGrowSeconds = 1.2;
constexpr int kMaxPollAnswers = 5;

double clampedRadius(double radius, const QRectF& rect) {
    return std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
}

// A heading line and the rest: with two or more lines the first heads the others, joined by
// spaces; a single line is all body.
struct HeadedText {
    QString heading;
    QString body;
};

HeadedText headedText(const QString& text) {
    const QStringList lines = text.split(u'\n');
    if (lines.size() < 2) return {QString(), text};
    return {lines.first(), lines.mid(1).join(u' ')};
}

} // namespace

// One white monospaced line typed out from where the finished line will sit, with a caret in
// the prop colour that blinks once the text is complete.
void drawTyperLine(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    QString text = params.text;
    text.replace(u'\n', u' ');
    const Segment caret{QStringLiteral("\u258D"), 0.5, Segment::Accent::color(color(params.color)), true};
    const std::vector<Segment> full = {Segment{text, 0.6, {}, true}, caret};
    const std::optional<double> size = fittedSize(full, rect, 0);
    if (!size) return;

    const QString typed = graphemePrefix(text, revealedCount(graphemeCount(text), params.typed));
    const bool caretShown = params.typed < 1 || std::fmod(std::trunc(2 * params.elapsed), 2.0) == 0;
    std::vector<Segment> drawn = {Segment{typed, 0.6, {}, true}};
    if (caretShown) drawn.push_back(caret);

    const QColor white = color(QStringLiteral("#FFFFFF"));
    const StyledLine whole = attributed(full, white, *size, 0, 1);
    const StyledLine shown = attributed(drawn, white, *size, 0, 1);
    const QPointF origin(rect.center().x() - whole.width / 2, rect.center().y() + (whole.ascent - whole.descent) / 2);
    canvas.draw([&](QPainter& painter) { shown.draw(painter, origin); });
}

void drawChapter(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    canvas.save();
    canvas.clip(roundedRectPath(rect, std::min(3 * params.line, 0.16 * rect.height())));
    QPainterPath card;
    card.addRect(rect);
    canvas.fillPath(card, color(QStringLiteral("#0D0F1E"), 0.95));
    QPainterPath band;
    band.addRect(QRectF(rect.left(), rect.top(), std::max(1.5 * params.line, 0.08 * rect.height()), rect.height()));
    canvas.fillPath(band, color(params.color));
    canvas.restore();

    const auto [label, title] = headedText(params.text);
    const QRectF inner = inset(rect, 0.3 * rect.height(), 0.16 * rect.height()).translated(params.line, 0);
    const std::vector<Segment> titleRun = {Segment{title, 0.82, {}, false}};
    const QColor white = color(QStringLiteral("#FFFFFF"));
    if (label.isEmpty()) {
        drawSegments(canvas, titleRun, white, false, inner, params.typed, 0);
        return;
    }
    drawSegments(canvas, {Segment{label.toUpper(), 0.6, {}, false}}, color(QStringLiteral("#FFFFFF"), 0.7), false,
                 QRectF(inner.left(), inner.top(), inner.width(), 0.3 * inner.height()), 1, 0.2);
    drawSegments(canvas, titleRun, white, false,
                 QRectF(inner.left(), inner.top() + 0.36 * inner.height(), inner.width(), 0.64 * inner.height()),
                 params.typed, 0);
}

void drawComment(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    canvas.save();
    canvas.setShadow({0, 0.05 * rect.height()}, 0.12 * rect.height(), RGBAColor{0, 0, 0, 0.35});
    drawRoundedRect(canvas, rect, color(QStringLiteral("#FFFFFF")), std::nullopt,
                    clampedRadius(std::min(3 * params.line, 0.2 * rect.height()), rect), 0);
    canvas.restore();

    const auto [author, body] = headedText(params.text);
    const QRectF inner = inset(rect, 0.12 * rect.height(), 0.14 * rect.height());
    const double d = std::min(0.18 * inner.width(), 0.42 * inner.height());
    QPainterPath dot;
    dot.addEllipse(QRectF(inner.left(), inner.top(), d, d));
    canvas.fillPath(dot, color(params.color));

    const double x0 = inner.left() + 1.3 * d;
    const QRectF column(x0, inner.top(), inner.right() - x0, inner.height());
    const QColor ink = color(QStringLiteral("#1B1D2E"));
    if (author.isEmpty()) {
        drawTextBlock(canvas, body, ink, 3, false, column, 0.4, params.typed, 1.22);
        return;
    }
    drawSegments(canvas, {Segment{author, 0.7, {}, false}}, ink, false,
                 QRectF(column.left(), column.top(), column.width(), 0.32 * column.height()), 1, 0);
    drawTextBlock(canvas, body, ink, 2, false,
                  QRectF(column.left(), column.top() + 0.36 * column.height(), column.width(), 0.64 * column.height()),
                  0.4, params.typed, 1.22);
}

// A question and up to five answers whose bars grow to the percentages that end them.
void drawPoll(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    drawRoundedRect(canvas, rect, color(QStringLiteral("#14162B"), 0.93), std::nullopt,
                    clampedRadius(std::min(2.5 * params.line, 0.07 * rect.width()), rect), 0);
    const QStringList lines = nonEmptyLines(params.text);
    if (lines.isEmpty()) return;
    const QStringList answers = lines.mid(1, kMaxPollAnswers);

    const QRectF inner = inset(rect, 0.08 * rect.width(), 0.09 * rect.height());
    const double pitch = inner.height() / (double(answers.size()) + 1.1);
    const QColor white = color(QStringLiteral("#FFFFFF"));
    drawSegments(canvas, {Segment{lines.first(), 0.7, {}, false}}, white, false,
                 QRectF(inner.left(), inner.top(), inner.width(), 0.85 * pitch), 1, 0);

    const double grown = Easing::easeOutCubic(std::clamp(params.elapsed / kBarGrowSeconds, 0.0, 1.0));
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const QString& answer = answers[i];
        const QRectF row(inner.left(), inner.top() + (double(i) + 1.1) * pitch, inner.width(), 0.82 * pitch);
        const QPainterPath rowShape = roundedRectPath(row, 0.25 * row.height());
        canvas.fillPath(rowShape, color(QStringLiteral("#FFFFFF"), 0.08));

        const QStringList words = answer.split(u' ', Qt::SkipEmptyParts);
        const std::optional<double> value = words.isEmpty() ? std::nullopt : percentValue(words.last());
        if (value && *value > 0) {
            canvas.save();
            canvas.clip(rowShape);
            QPainterPath bar;
            bar.addRect(QRectF(row.left(), row.top(), *value / 100 * grown * row.width(), row.height()));
            canvas.fillPath(bar, color(params.color, 0.33));
            canvas.restore();
        }
        const QString label = words.size() > 1 && answer.endsWith(u'%')
                                  ? words.mid(0, words.size() - 1).join(u' ') + QStringLiteral(" \u00B7 ") + words.last()
                                  : answer;
        drawSegments(canvas, {Segment{label, 0.45, {}, false}}, white, false,
                     inset(row, 0.3 * row.height(), 0.18 * row.height()), 1, 0);
    }
}

} // namespace vistrel::PropArt
