// Card text as blocks of runs: each run wrapped to the block's width, cut to its line limit,
// measured and drawn centred in line boxes 1.18 x its font size tall.

#include "Render/frame/ArtBitmap.h"
#include "Render/frame/ArtColor.h"
#include "Render/frame/Artwork.h"
#include "Render/frame/CardRenderer.h"
#include "Render/frame/FontMap.h"
#include "Render/frame/TextHelpers.h"
#include "Render/frame/TextLineLayout.h"

#include <QFontDatabase>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

const QString kEllipsis = QStringLiteral("…");
constexpr int kBalanceSteps = 12;

// The text wrapped at the narrowest width that still needs no more lines than at `maxWidth`, so
// the lines come out of even length instead of a long line over one left-over word.
QStringList balancedLines(const QString& text, const QFont& font, double maxWidth) {
    QStringList lines = wrappedLines(text, font, maxWidth);
    if (lines.size() < 2 || !std::isfinite(maxWidth)) return lines;
    // Narrower than its longest word, a text would be cut inside a word.
    const auto words = [](const QStringList& wrapped) {
        return wrapped.join(u' ').split(u' ', Qt::SkipEmptyParts);
    };
    const QStringList whole = words(lines);
    double narrow = maxWidth / double(lines.size());
    double wide = maxWidth;
    for (int step = 0; step < kBalanceSteps; ++step) {
        const double middle = (narrow + wide) / 2;
        QStringList tried = wrappedLines(text, font, middle);
        if (tried.size() <= lines.size() && words(tried) == whole) {
            wide = middle;
            lines = std::move(tried);
        } else {
            narrow = middle;
        }
    }
    return lines;
}

} // namespace

QFont CardRenderer::font(const CardFont& font, bool bold, double size) {
    // A named family that is not installed takes the system face, like the default card font.
    const bool usable = font.kind() != CardFont::Kind::named || fontExists(font.name());
    return FontMap::font(FontMap::families(usable ? font : CardFont::sfPro()), size,
                         bold ? QFont::Bold : QFont::Normal);
}

bool CardRenderer::fontExists(const QString& name) {
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && QFontDatabase::families().contains(trimmed, Qt::CaseInsensitive);
}

std::vector<CardRenderer::LaidOutRun> CardRenderer::layout(const std::vector<Run>& runs, double maxWidth) {
    std::vector<LaidOutRun> result;
    for (const Run& run : runs) {
        if (run.text.trimmed().isEmpty()) continue;
        const qsizetype limit = std::max(run.maxLines, 1);
        LaidOutRun laid{
            run, wrappedLines(run.text, run.font, maxWidth), {}, kLineHeight * run.font.pointSizeF()};
        if (laid.lines.size() > 1 && laid.lines.size() <= limit)
            laid.lines = balancedLines(run.text, run.font, maxWidth);
        if (laid.lines.size() > limit) {
            // The wrapping is not redone, so the last kept line may come out wider than the block.
            laid.lines.resize(limit);
            laid.lines.last() += kEllipsis;
        }
        for (const QString& line : laid.lines)
            laid.widths.push_back(textLine(line, run.font, run.color).width);
        result.push_back(std::move(laid));
    }
    return result;
}

QSize CardRenderer::blockSize(const std::vector<LaidOutRun>& runs) {
    double width = 0;
    double height = 0;
    for (const LaidOutRun& run : runs) {
        for (const double w : run.widths)
            width = std::max(width, w);
        height += double(run.lines.size()) * run.lineHeight + run.run.gapAfter;
    }
    if (!runs.empty()) height -= runs.back().run.gapAfter;
    const auto whole = [](double v) {
        return std::isfinite(v) ? int(std::clamp(std::ceil(v), 0.0, 1e9)) : 0;
    };
    return {whole(width), whole(height)};
}

double CardRenderer::drawRuns(const std::vector<LaidOutRun>& runs, QPainter& painter, bool alignLeft,
                              double width, double top) {
    double y = top;
    for (const LaidOutRun& run : runs) {
        const QFontMetricsF metrics = FontMap::metrics(run.run.font);
        const double h = run.lineHeight;
        // The baseline that centres the text in its line box.
        const double lift = (metrics.ascent() + h - metrics.descent()) / 2;
        for (std::size_t j = 0; j < run.widths.size(); ++j) {
            const double x = alignLeft ? 0 : (width - run.widths[j]) / 2;
            TextLineLayout::draw(painter, run.lines[qsizetype(j)], run.run.font,
                                 QPointF(x, y + double(j) * h + lift), toQColor(run.run.color));
        }
        y += run.run.gapAfter + h * double(run.lines.size());
    }
    return y;
}

std::vector<ArtKey::Field> CardRenderer::runKey(const LaidOutRun& run) {
    const QFont& f = run.run.font;
    return {ArtKey::text(run.lines.join(u'\n')), ArtKey::text(f.families().join(u',')),
            ArtKey::integer(f.weight()),         ArtKey::number(f.pointSizeF()),
            ArtKey::color(run.run.color),        ArtKey::number(run.run.gapAfter)};
}

std::optional<QImage> CardRenderer::textBlock(const std::vector<Run>& runs, bool alignLeft, double maxWidth) {
    const std::vector<LaidOutRun> laid = layout(runs, maxWidth);
    const QSize size = blockSize(laid);
    if (laid.empty() || size.width() < 1 || size.height() < 1) return std::nullopt;

    std::vector<ArtKey::Field> fields;
    for (const LaidOutRun& run : laid) {
        const auto key = runKey(run);
        fields.insert(fields.end(), key.begin(), key.end());
    }
    fields.push_back(ArtKey::flag(alignLeft));
    fields.push_back(ArtKey::number(std::isfinite(maxWidth) ? std::trunc(maxWidth) : maxWidth));
    return Artwork::shared().cache().findOrDraw(ArtKey(QStringLiteral("card"), std::move(fields)), [&] {
        QImage bitmap = ArtBitmap::make(size);
        if (bitmap.isNull()) return bitmap;
        FontMap::prepareForText(bitmap);
        QPainter painter(&bitmap);
        ArtBitmap::prepare(painter);
        drawRuns(laid, painter, alignLeft, size.width(), 0);
        return bitmap;
    });
}

} // namespace vistrel
