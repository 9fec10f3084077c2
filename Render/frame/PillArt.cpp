// Text pills of the shared art store: annotation labels, captions and key chords.
//
// The font and the line wrapping below stand in for the renderer's shared text helpers and font
// map until those exist; the pill should then measure and wrap through them, so that a measured
// pill and a drawn one keep the same size.

#include "Render/frame/ArtBitmap.h"
#include "Render/frame/ArtColor.h"
#include "Render/frame/ArtShadow.h"
#include "Render/frame/Artwork.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <array>
#include <cmath>

namespace vistrel {
namespace {

// 96 dots per inch: the resolution of every pill bitmap and of the measuring device, so that a
// font of 0.75 points per pixel has exactly the requested pixel size.
constexpr int kDotsPerMeter = 3780;

QImage measuringDevice() {
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDotsPerMeterX(kDotsPerMeter);
    device.setDotsPerMeterY(kDotsPerMeter);
    return device;
}

// Weight -1...1 (0 regular, 0.4 bold) to the font's 100...900 scale, linear between the named
// weights.
int fontWeight(double weight) {
    static constexpr std::array<std::pair<double, int>, 9> kSteps = {{{-0.8, 100},
                                                                      {-0.6, 200},
                                                                      {-0.4, 300},
                                                                      {0, 400},
                                                                      {0.23, 500},
                                                                      {0.3, 600},
                                                                      {0.4, 700},
                                                                      {0.56, 800},
                                                                      {0.62, 900}}};
    if (std::isnan(weight)) return 400;
    if (weight <= kSteps.front().first) return kSteps.front().second;
    for (size_t i = 1; i < kSteps.size(); ++i)
        if (weight <= kSteps[i].first) {
            const auto [x0, y0] = kSteps[i - 1];
            const auto [x1, y1] = kSteps[i];
            return int(std::lround(y0 + (weight - x0) / (x1 - x0) * (y1 - y0)));
        }
    return kSteps.back().second;
}

QFont pillFont(double pixelSize, double weight) {
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pixelSize * 72 / 96);
    font.setWeight(QFont::Weight(fontWeight(weight)));
    return font;
}

bool isBreakingSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// Pieces of a word too wide for `maxWidth`, cut at grapheme cluster boundaries; every piece
// holds at least one cluster.
QStringList breakLongWord(const QString& word, const QFontMetricsF& metrics, double maxWidth) {
    if (maxWidth <= 1 || metrics.horizontalAdvance(word) <= maxWidth) return {word};
    QStringList pieces;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    qsizetype fitted = 0;
    for (qsizetype next = clusters.toNextBoundary(); next > 0; next = clusters.toNextBoundary()) {
        if (fitted > start && metrics.horizontalAdvance(word.mid(start, next - start)) > maxWidth) {
            pieces << word.mid(start, fitted - start);
            start = fitted;
        }
        fitted = next;
    }
    if (fitted > start) pieces << word.mid(start, fitted - start);
    return pieces.isEmpty() ? QStringList{word} : pieces;
}

// Greedy wrapping at spaces and line breaks (which count as spaces); without a finite width the
// text stays one line.
QStringList wrappedLines(const QString& text, const QFontMetricsF& metrics, double maxWidth) {
    if (!std::isfinite(maxWidth)) return {text};
    QStringList lines;
    QString current;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBreakingSpace(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !isBreakingSpace(text[i]))
            ++i;
        if (i == start) break;
        const QStringList pieces = breakLongWord(text.mid(start, i - start), metrics, maxWidth);
        if (pieces.size() == 1) {
            const QString candidate = current.isEmpty() ? pieces.front() : current + u' ' + pieces.front();
            if (!current.isEmpty() && metrics.horizontalAdvance(candidate) > maxWidth) {
                lines << current;
                current = pieces.front();
            } else {
                current = candidate;
            }
        } else {
            if (!current.isEmpty()) lines << current;
            for (qsizetype p = 0; p + 1 < pieces.size(); ++p)
                lines << pieces[p];
            current = pieces.back();
        }
    }
    if (!current.isEmpty()) lines << current;
    return lines;
}

void drawLine(QPainter& painter, const QString& line, const QFont& font, QPointF baselineStart,
              const std::optional<Artwork::Highlight>& highlight) {
    QTextLayout layout(line, font, painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    if (highlight && !highlight->word.isEmpty()) {
        if (const qsizetype at = line.indexOf(highlight->word); at >= 0) {
            QTextLayout::FormatRange range;
            range.start = int(at);
            range.length = int(highlight->word.size());
            range.format.setForeground(toQColor(highlight->color));
            layout.setFormats({range});
        }
    }
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    layout.endLayout();
    if (!textLine.isValid()) return;
    layout.draw(&painter, QPointF(baselineStart.x(), baselineStart.y() - textLine.ascent()));
}

} // namespace

std::optional<QImage> Artwork::pill(const Pill& pill) {
    const double f = pill.fontSize;
    if (!std::isfinite(f) || f <= 0) return std::nullopt;
    const ArtKey key(QStringLiteral("pill"),
                     {ArtKey::text(pill.text), ArtKey::number(f), ArtKey::color(pill.textColor),
                      ArtKey::flag(pill.background.has_value()),
                      ArtKey::text(pill.background ? pill.background->hexString() : QString()),
                      ArtKey::number(pill.weight), ArtKey::number(pill.maxWidth),
                      ArtKey::flag(pill.highlight.has_value()),
                      ArtKey::text(pill.highlight ? pill.highlight->word : QString()),
                      ArtKey::text(pill.highlight ? pill.highlight->color.hexString() : QString())});
    if (auto hit = m_cache.find(key)) return hit;

    const QImage device = measuringDevice();
    const QFont font = pillFont(f, pill.weight);
    const QFontMetricsF metrics(font, &device);
    const QStringList lines = wrappedLines(pill.text, metrics, pill.maxWidth - 1.6 * f);
    std::vector<double> widths;
    double widest = 0;
    for (const QString& line : lines) {
        widths.push_back(metrics.horizontalAdvance(line));
        widest = std::max(widest, widths.back());
    }
    const QSizeF size(widest + 1.6 * f, double(lines.size()) * 1.28 * f + 0.9 * f);
    const auto pixels = ArtBitmap::pixelSize(size);
    if (!pixels) return std::nullopt;
    QImage bitmap = ArtBitmap::make(*pixels);
    if (bitmap.isNull()) return std::nullopt;
    bitmap.setDotsPerMeterX(kDotsPerMeter);
    bitmap.setDotsPerMeterY(kDotsPerMeter);

    const auto drawText = [&](QPainter& painter) {
        painter.setPen(toQColor(pill.textColor));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Baselines from the top: 0.45 padding, then 1.28 per line, less 0.3 of descent.
            const QPointF baseline((size.width() - widths[size_t(i)]) / 2,
                                   0.45 * f + double(i + 1) * 1.28 * f - 0.3 * f);
            drawLine(painter, lines[i], font, baseline, pill.highlight);
        }
    };
    if (pill.background) {
        QPainter painter(&bitmap);
        ArtBitmap::prepare(painter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(*pill.background));
        const double radius = std::min(0.9 * f, 0.5 * size.height());
        painter.drawRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
        drawText(painter);
    } else {
        paintWithShadow(bitmap, QTransform(), ArtShadow{QPointF(0, 0.06 * f), 0.25 * f, QColor(0, 0, 0, 217)},
                        drawText);
    }
    m_cache.insert(key, bitmap);
    return bitmap;
}

} // namespace vistrel
