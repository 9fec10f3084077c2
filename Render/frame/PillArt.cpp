// Text pills of the shared art store: annotation labels, captions and key chords. They measure,
// wrap and draw through the font map and the shared text helpers, so a drawn pill has exactly
// the size pillSize() measures.

#include "Render/frame/ArtBitmap.h"
#include "Render/frame/ArtColor.h"
#include "Render/frame/ArtShadow.h"
#include "Render/frame/Artwork.h"
#include "Render/frame/FontMap.h"
#include "Render/frame/TextHelpers.h"
#include "Render/frame/TextLineLayout.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// The first occurrence of the highlighted word in `line`, as a span in its colour.
std::optional<TextLineLayout::Span> highlightSpan(const QString& line,
                                                  const std::optional<Artwork::Highlight>& highlight) {
    if (!highlight || highlight->word.isEmpty()) return std::nullopt;
    const qsizetype at = line.indexOf(highlight->word);
    if (at < 0) return std::nullopt;
    return TextLineLayout::Span{at, highlight->word.size(), toQColor(highlight->color)};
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
    if (auto hit = cache_.find(key)) return hit;

    const QFont font = displayFont(f, pill.weight);
    const QFontMetricsF metrics = FontMap::metrics(font);
    const QStringList lines = wrappedLines(pill.text, font, pill.maxWidth - 1.6 * f);
    std::vector<double> widths;
    double widest = 0;
    for (const QString& line : lines) {
        widths.push_back(metrics.horizontalAdvance(line));
        widest = std::max(widest, widths.back());
    }
    // The drawing uses the pill's own size; its bitmap is that rounded up, as pillSize() measures.
    const QSizeF size(widest + 1.6 * f, double(lines.size()) * 1.28 * f + 0.9 * f);
    const auto pixels = ArtBitmap::pixelSize(size);
    if (!pixels) return std::nullopt;
    QImage bitmap = ArtBitmap::make(*pixels);
    if (bitmap.isNull()) return std::nullopt;
    FontMap::prepareForText(bitmap);

    const auto drawText = [&](QPainter& painter) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Baselines from the top: 0.45 padding, then 1.28 per line, less 0.3 of descent.
            const QPointF baseline((size.width() - widths[size_t(i)]) / 2,
                                   0.45 * f + double(i + 1) * 1.28 * f - 0.3 * f);
            TextLineLayout::draw(painter, lines[i], font, baseline, toQColor(pill.textColor),
                                 highlightSpan(lines[i], pill.highlight));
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
    cache_.insert(key, bitmap);
    return bitmap;
}

} // namespace vistrel
