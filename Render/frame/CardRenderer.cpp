// Full-screen cards: the card box and safe area, the card colours and backgrounds, the stacked
// logo, text block and handle pill, their decoration and the card's opacity over time.

#include "Render/frame/CardRenderer.h"

#include "Render/frame/ArtColor.h"
#include "Render/frame/Artwork.h"
#include "Render/frame/CanvasSpace.h"
#include "Render/frame/RenderScene.h"
#include "VistrelCore/project/Easing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double kTallRatio = 1.05;
constexpr double kEndTolerance = 0.001;
constexpr double kExitSeconds = 0.35;
constexpr double kVisible = 0.999;

RGBAColor withAlpha(RGBAColor color, double alpha) {
    color.a = alpha;
    return color;
}

QImage clearCanvas(QSize canvas) {
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// An item of a card's stack: its image and the rectangle (y up) it is placed in.
struct StackItem {
    QImage image;
    QRectF placed;
};

} // namespace

const RGBAColor CardRenderer::ink = RGBAColor::ink();
const RGBAColor CardRenderer::paper{245.0 / 255, 246.0 / 255, 250.0 / 255, 1};

CardRenderer::Context CardRenderer::Context::of(const RenderScene& scene, QSize canvas) {
    const Project& project = scene.project();
    Context context;
    context.canvas = canvas;
    context.design = project.cards ? project.cards->design : CardDesign();
    context.logo = scene.cardLogo();
    context.captionBand = CardRenderer::captionBand(project, QSizeF(canvas));
    context.videoEnd = scene.timeMap().outputDuration();
    context.endShowsLogo = project.cards ? project.cards->end.showLogo : true;
    return context;
}

double CardRenderer::luminance(const RGBAColor& c) {
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

bool CardRenderer::isTall(QSizeF canvas) {
    return canvas.height() > kTallRatio * canvas.width();
}

QRectF CardRenderer::cardBox(QSizeF canvas) {
    const double w = canvas.width();
    const double h = canvas.height();
    if (isTall(canvas)) return {0.07 * w, 0.17 * h, 0.79 * w, 0.72 * h};
    const double d = 0.07 * std::min(w, h);
    const double e = std::max(0.05 * w, d);
    return {e, d, w - 2 * e, h - 2 * d};
}

QRectF CardRenderer::safeArea(QSizeF canvas) {
    const QRectF box = cardBox(canvas);
    const double w = canvas.width();
    double inset = std::min(box.x(), w - (box.x() + box.width()));
    if (isTall(canvas) && inset <= 0.1 * w) inset = 0.1 * w;
    return {inset, box.y(), w - 2 * inset, box.height()};
}

double CardRenderer::captionBand(const Project& project, QSizeF canvas) {
    const CaptionSettings& captions = project.captions;
    if (!captions.burnIn || captions.position != CaptionSettings::Position::bottom) return 0;
    return std::min(1.2 * canvas.width(), canvas.height()) * captions.fontSize * 3.46 +
           0.06 * canvas.height();
}

RGBAColor CardRenderer::inkColor(const CardDesign& design) {
    switch (design.titleStyle) {
    case TitleCardStyle::bold: {
        const RGBAColor& p = design.primary;
        const RGBAColor& s = design.secondary;
        const RGBAColor mean{(p.r + s.r) / 2, (p.g + s.g) / 2, (p.b + s.b) / 2, (p.a + s.a) / 2};
        return luminance(mean) > 0.62 ? ink : RGBAColor::white;
    }
    case TitleCardStyle::minimal:
        return RGBAColor::white;
    case TitleCardStyle::light:
        return ink;
    }
    return RGBAColor::white;
}

RGBAColor CardRenderer::accentColor(const CardDesign& design) {
    switch (design.titleStyle) {
    case TitleCardStyle::bold:
        return inkColor(design);
    case TitleCardStyle::minimal:
        return luminance(design.primary) < 0.12 ? design.secondary : design.primary;
    case TitleCardStyle::light:
        return luminance(design.primary) > 0.8 ? design.secondary : design.primary;
    }
    return design.primary;
}

RGBAColor CardRenderer::readable(const RGBAColor& color) {
    if (!(luminance(color) < 0.45)) return color;
    RGBAColor c = color;
    // Each step closes a quarter of the gap to white, so this ends for any finite colour; the
    // bound stops colours with non-finite components.
    for (int step = 0; step < 64 && luminance(c) < 0.45; ++step) {
        c.r += (1 - c.r) * 0.25;
        c.g += (1 - c.g) * 0.25;
        c.b += (1 - c.b) * 0.25;
    }
    c.a = 1;
    return c;
}

QImage CardRenderer::gradientBackground(const CardDesign& design, QSize canvas) {
    QImage image = clearCanvas(canvas);
    QPainter painter(&image);
    const QRectF all(QPointF(0, 0), QSizeF(canvas));
    const double w = canvas.width();
    const double h = canvas.height();
    switch (design.titleStyle) {
    case TitleCardStyle::bold: {
        // From the top-left corner to the bottom-right one.
        QLinearGradient gradient(0, 0, w, h);
        gradient.setColorAt(0, toQColor(design.primary));
        gradient.setColorAt(1, toQColor(design.secondary));
        painter.fillRect(all, gradient);
        break;
    }
    case TitleCardStyle::minimal: {
        painter.fillRect(all, toQColor(ink));
        QRadialGradient glow(QPointF(w, h), 0.9 * std::max(w, h));
        glow.setColorAt(0, toQColor(withAlpha(design.primary, 0.35)));
        glow.setColorAt(1, QColor(0, 0, 0, 0));
        painter.fillRect(all, glow);
        break;
    }
    case TitleCardStyle::light:
        painter.fillRect(all, toQColor(paper));
        break;
    }
    return image;
}

double CardRenderer::entrance(const CardSpan& span, double t) {
    return Easing::easeOutCubic(std::min(std::max(2 * (t - span.range.start), 0.0), 1.0));
}

double CardRenderer::exit(const CardSpan& span, double t, double videoEnd) {
    if (span.range.end >= videoEnd - kEndTolerance) return 1;
    return std::clamp((span.range.end - t) / kExitSeconds, 0.0, 1.0);
}

double CardRenderer::fullScreenOpacity(const CardSpan& span, double t, double videoEnd) {
    const double a = span.range.start;
    const double b = span.range.end;
    const bool endsVideo = b >= videoEnd - kEndTolerance;
    if (!span.fullScreen || !((a <= t && t < b) || (t >= b && endsVideo))) return 0;
    double opacity = 0;
    if (span.addsTime) {
        const double fadeIn = a <= kEndTolerance ? 1 : std::min((t - a) / kExitSeconds, 1.0);
        opacity = endsVideo ? fadeIn : std::min((b - t) / kExitSeconds, fadeIn);
    } else {
        opacity = std::min(exit(span, t, videoEnd), 1.6 * entrance(span, t));
    }
    return std::clamp(opacity, 0.0, 1.0);
}

CardRenderer::CardImage CardRenderer::cardImage(const CardSpan& span, const Context& context, double p) {
    const QSizeF canvas(context.canvas);
    const CardDesign& design = context.design;
    const double m = std::min(canvas.width(), canvas.height());
    const bool tall = isTall(canvas);
    const bool minimal = design.titleStyle == TitleCardStyle::minimal;
    const QRectF safe = safeArea(canvas);
    const double w = safe.width();
    const double title = (tall ? 0.1 : 0.095) * m;
    const double textWidth = (minimal && !tall ? 0.82 : 0.94) * w;
    const double heightLimit = 0.62 * safe.height();
    const RGBAColor inkColour = inkColor(design);
    const RGBAColor accent = accentColor(design);

    std::vector<StackItem> items;

    const bool wantsLogo =
        !span.kind.isChapter() && (span.kind.type == CardSpan::Kind::Type::title || context.endShowsLogo);
    if (const auto& logo = context.logo; wantsLogo && logo && logo->width() > 1 && logo->height() > 1) {
        const double k = span.kind.type == CardSpan::Kind::Type::end ? 0.16 : 0.12;
        const double scale = std::min(0.4 * w / logo->width(), k * m / logo->height());
        const QSize size(std::max(1, int(std::lround(logo->width() * scale))),
                         std::max(1, int(std::lround(logo->height() * scale))));
        if (std::isfinite(scale) && scale > 0 && size.width() < 1 << 14 && size.height() < 1 << 14)
            items.push_back({logo->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), {}});
    }

    // Only the title shrinks, by 10 % a step, until it needs fewer than four lines and the
    // block fits; below half its size it is taken as it is.
    const auto runsAt = [&](double f) {
        std::vector<Run> runs;
        if (!span.label.isEmpty())
            runs.push_back(
                {span.label.toUpper(), font(design.font, true, 0.32 * title), accent, 0.28 * title, 1});
        runs.push_back({span.text, font(design.font, true, title * f), inkColour, 0.3 * title, 4});
        if (!span.subtitle.isEmpty())
            runs.push_back({span.subtitle, font(design.font, false, 0.42 * title), withAlpha(inkColour, 0.82),
                            0.3 * title, 2});
        return runs;
    };
    double f = 1;
    std::vector<Run> runs = runsAt(f);
    for (;;) {
        const std::vector<LaidOutRun> laid = layout(runs, textWidth);
        const LaidOutRun* widest = nullptr;
        for (const LaidOutRun& run : laid)
            if (!widest || run.run.maxLines > widest->run.maxLines) widest = &run;
        const bool fits = !widest || (widest->lines.size() < 4 && blockSize(laid).height() <= heightLimit);
        if (fits || f < 0.5) break;
        f *= 0.9;
        runs = runsAt(f);
    }
    if (auto block = textBlock(runs, minimal, textWidth)) items.push_back({*block, {}});

    if (QString(span.handle).remove(u' ').remove(u'\t').size() > 0) {
        Artwork::Pill pill;
        pill.text = span.handle;
        pill.fontSize = 0.36 * title;
        pill.background = accent;
        pill.textColor = luminance(accent) > 0.6 ? ink : RGBAColor::white;
        pill.weight = 0.5;
        pill.maxWidth = 0.9 * w;
        if (auto image = Artwork::shared().pill(pill)) items.push_back({*image, {}});
    }

    const double gap = 0.035 * m;
    double total = 0;
    for (const StackItem& item : items)
        total += item.image.height();
    if (!items.empty()) total += gap * double(items.size() - 1);
    const double slide = (1 - p) * 0.035 * m;
    const double midX = safe.x() + safe.width() / 2;
    const double midY = safe.y() + safe.height() / 2;

    QImage image = gradientBackground(design, context.canvas);
    const CanvasSpace space{canvas.height()};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(p < kVisible ? std::clamp(p, 0.0, 1.0) : 1.0);

    QRectF content;
    double top = midY + total / 2 - slide;
    for (StackItem& item : items) {
        const double iw = item.image.width();
        const double ih = item.image.height();
        const double x = minimal ? safe.x() + 0.03 * m : midX - iw / 2;
        item.placed = QRectF(x, top - ih, iw, ih);
        painter.drawImage(space.toImage(item.placed).topLeft(), item.image);
        content = content.isNull() ? item.placed : content.united(item.placed);
        top -= ih + gap;
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(accent));
    if (minimal) {
        const double barWidth = std::max(2.0, 0.009 * m);
        const QRectF bar(safe.x(), midY - total / 2 - slide, barWidth, std::max(1.0, total));
        painter.drawRoundedRect(space.toImage(bar), barWidth / 2, barWidth / 2);
    } else if (design.titleStyle == TitleCardStyle::light) {
        const double ruleWidth = std::min(0.18 * w, 0.3 * m);
        const double ruleHeight = std::max(2.0, 0.008 * m);
        const QRectF rule(midX - ruleWidth / 2, midY + total / 2 + gap - slide, ruleWidth, ruleHeight);
        painter.drawRoundedRect(space.toImage(rule), ruleHeight / 2, ruleHeight / 2);
        content = content.isNull() ? rule : content.united(rule);
    }
    painter.end();
    return {image, content};
}

} // namespace vistrel
