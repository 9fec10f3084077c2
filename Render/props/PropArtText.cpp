#include "Render/props/PropArtText.h"

#include "Render/frame/FontMap.h"
#include "Render/frame/TextHelpers.h"
#include "VistrelCore/support/TextUnits.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vistrel::PropArt {
namespace {

// Line heights of a fitted line: its font size is at most the height divided by this.
constexpr double kFittedLineHeight = 1.22;
// A fitted line is measured again and shrunk at most this many times.
constexpr int kFitRefinements = 4;
// Bisection steps that find a text block's size.
constexpr int kBlockFitSteps = 14;

double clampedFraction(double value) {
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

QPainterPath roundedRectPath(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Characters asked to show as emoji (with the emoji variation selector) that the text faces
// would otherwise draw as plain symbols: ℹ️ and ⚠️ take the emoji face.
struct TextPiece {
    QString text;
    bool emoji = false;
};

std::vector<TextPiece> presentationPieces(const QString& text) {
    std::vector<TextPiece> pieces;
    for (const QStringView character : graphemeClusters(text)) {
        const bool emoji = character.contains(QChar(0xFE0F));
        if (pieces.empty() || pieces.back().emoji != emoji) pieces.push_back({QString(), emoji});
        pieces.back().text += character;
    }
    return pieces;
}

QFont emojiFont(double size, const QFont& textFont) {
    QFont emoji = FontMap::font(FontMap::Face::emoji, size);
    emoji.setLetterSpacing(QFont::AbsoluteSpacing, textFont.letterSpacing());
    return emoji;
}

} // namespace

qsizetype revealedCount(qsizetype total, double reveal) {
    return qsizetype(std::floor(double(total) * clampedFraction(reveal)));
}

double weightTrait(double segmentWeight) {
    // Segment weights from each threshold on take the trait beside it.
    static constexpr std::array<std::pair<double, double>, 5> kSteps = {{
        {0.42, 0.23}, {0.5, 0.3}, {0.6, 0.4}, {0.72, 0.56}, {0.9, 0.62},
    }};
    double trait = 0;
    for (const auto& [threshold, stepTrait] : kSteps)
        if (segmentWeight >= threshold) trait = stepTrait;
    return trait;
}

QFont font(double size, double weight, bool mono) {
    if (mono) return FontMap::font(FontMap::Face::mono, size, FontMap::weight(weight));
    return FontMap::font(FontMap::Face::display, size, FontMap::weight(weightTrait(weight)));
}

void StyledLine::draw(QPainter& painter, QPointF baselineOrigin) const {
    for (const Run& run : runs) {
        if (run.text.isEmpty()) continue;
        painter.setFont(run.font);
        painter.setPen(run.color);
        painter.drawText(QPointF(baselineOrigin.x() + run.x, baselineOrigin.y()), run.text);
    }
}

void drawStyledLine(PropCanvas& canvas, const StyledLine& line, QPointF baselineOrigin) {
    if (line.runs.empty()) return;
    canvas.draw([&](QPainter& painter) { line.draw(painter, baselineOrigin); });
}

StyledLine attributed(const std::vector<Segment>& segments, const QColor& color, double size, double tracking,
                      double reveal) {
    qsizetype total = 0;
    for (const Segment& segment : segments)
        total += graphemeCount(segment.text);
    qsizetype visible = revealedCount(total, reveal);

    StyledLine line;
    const auto append = [&](StyledLine::Run run) {
        run.x = line.width;
        if (!run.text.isEmpty()) {
            const QFontMetricsF metrics = FontMap::metrics(run.font);
            run.width = metrics.horizontalAdvance(run.text);
            line.ascent = std::max(line.ascent, metrics.ascent());
            line.descent = std::max(line.descent, metrics.descent());
        }
        line.width += run.width;
        line.runs.push_back(std::move(run));
    };
    for (std::size_t i = 0; i < segments.size() && visible > 0; ++i) {
        const Segment& segment = segments[i];
        const qsizetype count = graphemeCount(segment.text);
        const QString shown = count <= visible ? segment.text : graphemePrefix(segment.text, visible);
        visible -= std::min(count, visible);
        StyledLine::Run run;
        run.font = font(size, segment.weight, segment.mono);
        if (tracking != 0 && std::isfinite(tracking)) run.font.setLetterSpacing(QFont::AbsoluteSpacing, size * tracking);
        run.color = segment.accent.text.value_or(color);
        run.highlight = segment.accent.highlight;
        run.segment = i;
        const std::vector<TextPiece> pieces = presentationPieces(shown);
        if (pieces.empty()) append(run); // an empty segment still holds its place
        for (const TextPiece& piece : pieces) {
            StyledLine::Run part = run;
            part.text = piece.text;
            if (piece.emoji) part.font = emojiFont(size, run.font);
            append(std::move(part));
        }
    }
    return line;
}

std::optional<double> fittedSize(const std::vector<Segment>& segments, const QRectF& rect, double tracking) {
    if (!(rect.width() > 1 && rect.height() > 1)) return std::nullopt;
    return fittedSize(segments, rect.width(), rect.height() / kFittedLineHeight, tracking);
}

double fittedSize(const std::vector<Segment>& segments, double width, double maxSize, double tracking) {
    const double widthAt100 = attributed(segments, Qt::white, 100, tracking, 1).width;
    double size = std::max(1.0, std::min(width / std::max(1.0, widthAt100) * 100, maxSize));
    for (int i = 0; i < kFitRefinements; ++i) {
        const double measured = attributed(segments, Qt::white, size, tracking, 1).width;
        if (!(measured > width + 0.25 && measured > 0)) break;
        size = std::max(1.0, size * width / measured * 0.995);
    }
    return size;
}

void drawSegments(PropCanvas& canvas, const std::vector<Segment>& segments, const QColor& color, bool centred,
                  const QRectF& rect, double reveal, double tracking) {
    const std::optional<double> size = fittedSize(segments, rect, tracking);
    if (!size) return;
    const StyledLine full = attributed(segments, color, *size, tracking, 1);
    const StyledLine shown = attributed(segments, color, *size, tracking, reveal);
    // The whole line's place, so that typing never moves the text.
    const double x = centred ? rect.center().x() - full.width / 2 : rect.left();
    const double baseline = rect.center().y() + (full.ascent - full.descent) / 2;

    const double pad = (full.ascent + full.descent) * 0.12;
    for (std::size_t first = 0; first < shown.runs.size();) {
        // A segment may be shown in several runs; its highlight spans them all.
        std::size_t end = first;
        double runsWidth = 0;
        while (end < shown.runs.size() && shown.runs[end].segment == shown.runs[first].segment)
            runsWidth += shown.runs[end++].width;
        const StyledLine::Run& run = shown.runs[first];
        first = end;
        if (!run.highlight || !(runsWidth > 0)) continue;
        const QRectF box(x + run.x - pad, baseline - 0.92 * full.ascent, runsWidth + 2 * pad,
                         0.92 * full.ascent + 1.1 * full.descent);
        const double radius = std::max(0.0, std::min({0.15 * box.height(), box.width() / 2, box.height() / 2}));
        canvas.save();
        canvas.clearShadow(); // highlights sit flat behind the text's shadow
        canvas.fillPath(roundedRectPath(box, radius), *run.highlight);
        canvas.restore();
    }
    drawStyledLine(canvas, shown, QPointF(x, baseline));
}

void drawTextBlock(PropCanvas& canvas, const QString& text, const QColor& color, int maxLines, bool centred,
                   const QRectF& rect, double weight, double typed, double lineHeight) {
    if (!(rect.width() > 2 && rect.height() > 2) || !(lineHeight > 0)) return;
    const QStringList paragraphs = text.split(u'\n');
    const auto linesAt = [&](double size) {
        const QFont paragraphFont = font(size, weight, false);
        QStringList lines;
        for (const QString& paragraph : paragraphs) {
            const QStringList wrapped = wrappedLines(paragraph, paragraphFont, rect.width());
            if (wrapped.isEmpty())
                lines.append(QString());
            else
                lines.append(wrapped);
        }
        return lines;
    };
    const auto widestAt = [&](const QStringList& lines, double size) {
        const QFontMetricsF metrics = FontMap::metrics(font(size, weight, false));
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return widest;
    };

    QStringList lines = linesAt(1);
    double lo = 1;
    double hi = rect.height() / lineHeight;
    for (int step = 0; step < kBlockFitSteps; ++step) {
        const double mid = (lo + hi) / 2;
        const QStringList candidate = linesAt(mid);
        const qsizetype count = candidate.size();
        if (count > maxLines) {
            hi = mid;
        } else if (double(count) * mid * lineHeight <= rect.height() &&
                   widestAt(candidate, mid) <= rect.width() + 0.5) {
            lo = mid;
            lines = candidate;
        } else {
            hi = mid;
        }
    }

    const double size = lo;
    qsizetype visible = revealedCount(graphemeCount(text), typed);
    const double top = rect.center().y() - double(lines.size()) * size * lineHeight / 2;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString& line = lines[k];
        const qsizetype count = graphemeCount(line);
        const QString shownText = graphemePrefix(line, std::max<qsizetype>(0, visible));
        visible -= count + 1; // the line break or space that ended the line
        const StyledLine full = attributed({Segment{line, weight, {}, false}}, color, size, 0, 1);
        const StyledLine shown = attributed({Segment{shownText, weight, {}, false}}, color, size, 0, 1);
        const double x = centred ? rect.center().x() - full.width / 2 : rect.left();
        drawStyledLine(canvas, shown, QPointF(x, top + 0.98 * size + double(k) * lineHeight * size));
    }
}

void drawText(PropCanvas& canvas, const Params& params, const QColor& color, int maxLines, const QString& prefix,
              const QRectF& rect, double weight, double tracking, bool centred) {
    const QString text = params.text.trimmed();
    if (text.isEmpty() && prefix.isEmpty()) return;
    if (maxLines <= 1) {
        QString oneLine = prefix + text;
        oneLine.replace(u'\n', u' ');
        drawSegments(canvas, {Segment{oneLine, weight, {}, false}}, color, centred, rect, params.typed, tracking);
    } else {
        drawTextBlock(canvas, prefix + text, color, maxLines, centred, rect, weight, params.typed, kFittedLineHeight);
    }
}

void drawEmoji(PropCanvas& canvas, const QString& emoji, const QRectF& rect) {
    const double size = std::min(rect.width(), rect.height()) * 0.86;
    if (!(size > 1)) return;
    const QFont emojiFont = FontMap::font(FontMap::Face::emoji, size);
    const QFontMetricsF metrics = FontMap::metrics(emojiFont);
    const double width = metrics.horizontalAdvance(emoji);
    const QPointF origin(rect.center().x() - width / 2, rect.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    canvas.draw([&](QPainter& painter) {
        painter.setFont(emojiFont);
        painter.setPen(Qt::black);
        painter.drawText(origin, emoji);
    });
}

std::vector<Segment> markedSegments(const QString& text, double weight, const Segment::Accent& accent) {
    const QStringList pieces = text.split(u'*');
    if (pieces.size() < 3) return {Segment{text, weight, {}, false}};
    std::vector<Segment> segments;
    for (qsizetype i = 0; i < pieces.size(); ++i)
        if (!pieces[i].isEmpty()) segments.push_back(Segment{pieces[i], weight, i % 2 == 1 ? accent : Segment::Accent{}, false});
    return segments;
}

} // namespace vistrel::PropArt
