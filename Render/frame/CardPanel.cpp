// Chapter cards over the video: a dark panel with an accent bar and two lines of text, as a
// lower third sliding in from the left or a banner sliding down from the top of the card box.

#include "Render/frame/ArtBitmap.h"
#include "Render/frame/ArtColor.h"
#include "Render/frame/Artwork.h"
#include "Render/frame/CanvasSpace.h"
#include "Render/frame/CardRenderer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double kVisible = 0.999;

// The measures of a panel on a canvas.
struct PanelMetrics {
    QRectF box;
    double base = 0;
    double bar = 0;
    double pad = 0;
    bool banner = false;

    PanelMetrics(const CardRenderer::Context& context) {
        const QSizeF canvas(context.canvas);
        box = CardRenderer::cardBox(canvas);
        base = std::min(canvas.width(), canvas.height()) * (CardRenderer::isTall(canvas) ? 0.062 : 0.052);
        bar = std::max(2.0, 0.14 * base);
        pad = 0.7 * base;
        banner = context.design.chapterStyle == ChapterCardStyle::banner;
    }
};

// The panel's text block and its size, or none when there is no text.
struct PanelParts {
    QImage text;
    QSize size;
};

std::optional<PanelParts> panelParts(const CardSpan& span, const CardRenderer::Context& context,
                                     const PanelMetrics& k) {
    const CardDesign& design = context.design;
    const RGBAColor accent = CardRenderer::readable(
        CardRenderer::luminance(design.primary) < 0.15 ? design.secondary : design.primary);
    const QFont eyebrowFont = CardRenderer::font(design.font, true, 0.42 * k.base);
    const QFont mainFont = CardRenderer::font(design.font, true, k.base);
    const std::vector<CardRenderer::Run> runs = {
        {k.banner ? QString() : span.label.toUpper(), eyebrowFont, accent, 0.2 * k.base, 1},
        {k.banner ? span.label + QStringLiteral("  ·  ") + span.text : span.text, mainFont, RGBAColor::white,
         0, 2},
    };
    const double width = k.banner
                             ? k.box.width() - 2 * k.pad - 2 * k.bar
                             : k.box.width() * (CardRenderer::isTall(QSizeF(context.canvas)) ? 1 : 0.62) -
                                   2 * k.pad - 2 * k.bar;
    const auto text = CardRenderer::textBlock(runs, !k.banner, width);
    if (!text) return std::nullopt;
    const double tw = text->width();
    const double th = text->height();
    const double w = k.banner ? std::max(std::min(tw + 6 * k.pad, k.box.width()), tw + 2 * k.pad)
                              : tw + 2 * k.pad + 2 * k.bar;
    const double h = th + 1.4 * k.pad;
    const auto size = ArtBitmap::pixelSize(QSizeF(w, h));
    if (!size) return std::nullopt;
    return PanelParts{*text, *size};
}

QImage panelArt(QSize size, double textHeight, const RGBAColor& accent, const PanelMetrics& k) {
    const ArtKey key(QStringLiteral("cardPanel"),
                     {ArtKey::integer(size.width()), ArtKey::integer(size.height()), ArtKey::number(k.base),
                      ArtKey::color(accent), ArtKey::flag(k.banner)});
    return Artwork::shared()
        .cache()
        .findOrDraw(
            key,
            [&] {
                QImage bitmap = ArtBitmap::make(size);
                if (bitmap.isNull()) return bitmap;
                QPainter painter(&bitmap);
                ArtBitmap::prepare(painter);
                painter.setPen(Qt::NoPen);
                const double radius = std::min(size.height() / 2.0, 0.45 * k.base);
                painter.setBrush(QColor::fromRgbF(0.06f, 0.07f, 0.13f, 1));
                painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
                painter.setBrush(toQColor(accent));
                const double r = k.bar / 2;
                if (k.banner) {
                    painter.drawRoundedRect(
                        QRectF(0.3 * size.width(), size.height() - k.bar, 0.4 * size.width(), k.bar), r, r);
                } else {
                    // 0.55 pad in from the left and bottom edges (y up), th + 0.3 pad tall.
                    const double barHeight = textHeight + 0.3 * k.pad;
                    painter.drawRoundedRect(
                        QRectF(0.55 * k.pad, size.height() - 0.55 * k.pad - barHeight, k.bar, barHeight), r,
                        r);
                }
                return bitmap;
            })
        .value_or(QImage());
}

} // namespace

std::optional<QImage> CardRenderer::panel(const CardSpan& span, const Context& context) {
    if (span.fullScreen) return std::nullopt;
    const PanelMetrics k(context);
    const auto parts = panelParts(span, context, k);
    if (!parts) return std::nullopt;
    const CardDesign& design = context.design;
    const RGBAColor accent = readable(luminance(design.primary) < 0.15 ? design.secondary : design.primary);
    QImage image = panelArt(parts->size, parts->text.height(), accent, k);
    if (image.isNull()) return std::nullopt;
    image.detach();
    QPainter painter(&image);
    const double x = k.banner ? (parts->size.width() - parts->text.width()) / 2.0 : 1.15 * k.pad + k.bar;
    // 0.7 pad above the bottom edge (y up).
    const double y = parts->size.height() - 0.7 * k.pad - parts->text.height();
    painter.drawImage(QPointF(x, y), parts->text);
    return image;
}

QPointF CardRenderer::lowerThirdOrigin(const Context& context, double height) {
    const QSizeF canvas(context.canvas);
    const QRectF box = cardBox(canvas);
    const double m = std::min(canvas.width(), canvas.height());
    const double bottom = box.y();
    const double top = box.y() + box.height();
    const double clear = context.captionBand > 0 ? context.captionBand + 0.025 * m : bottom;
    return {box.x(), std::min(top - height, std::max(bottom, clear))};
}

QPointF CardRenderer::bannerOrigin(const Context& context, QSizeF size) {
    const QRectF box = cardBox(QSizeF(context.canvas));
    return {box.x() + box.width() / 2 - size.width() / 2, box.y() + box.height() - size.height()};
}

std::optional<QRectF> CardRenderer::panelFrame(const CardSpan& span, const Context& context) {
    if (span.fullScreen) return std::nullopt;
    const PanelMetrics k(context);
    const auto parts = panelParts(span, context, k);
    if (!parts) return std::nullopt;
    const QSizeF size(parts->size);
    const QPointF origin = k.banner ? bannerOrigin(context, size) : lowerThirdOrigin(context, size.height());
    return QRectF(origin, size);
}

void CardRenderer::composite(const CardSpan& span, QImage& frame, const Context& context, double t) {
    const double e = entrance(span, t);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const CanvasSpace space{double(context.canvas.height())};
    if (span.fullScreen) {
        const CardImage card = cardImage(span, context, e);
        const double opacity = fullScreenOpacity(span, t, context.videoEnd);
        painter.setOpacity(opacity < kVisible ? opacity : 1.0);
        painter.drawImage(QPointF(0, 0), card.image);
        return;
    }
    const auto image = panel(span, context);
    if (!image) return;
    const QSizeF size(image->size());
    const double m = std::min(context.canvas.width(), context.canvas.height());
    QPointF origin;
    if (context.design.chapterStyle == ChapterCardStyle::banner)
        origin = bannerOrigin(context, size) + QPointF(0, (1 - e) * 0.05 * m);
    else
        origin = lowerThirdOrigin(context, size.height()) - QPointF((1 - e) * 0.06 * m, 0);
    const double alpha = std::min(exit(span, t, context.videoEnd), e);
    painter.setOpacity(alpha < kVisible ? std::max(alpha, 0.0) : 1.0);
    painter.drawImage(space.toImage(QRectF(origin, size)).topLeft(), *image);
}

} // namespace vistrel
