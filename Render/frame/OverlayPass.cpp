// The last pass of every frame: the burnt-in caption line, the key overlay, the brand logo and
// the title, chapter and end cards, drawn over the finished look in that order.

#include "Render/frame/Artwork.h"
#include "Render/frame/CaptionArtwork.h"
#include "Render/frame/CardRenderer.h"
#include "Render/frame/FrameRenderer.h"
#include "Render/frame/ImageCache.h"
#include "VistrelCore/inputs/ChordLabel.h"
#include "VistrelCore/support/TextUnits.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double kCaptionWidthShare = 0.82;
constexpr double kCaptionEdgeShare = 0.06;
constexpr double kKeyFadeIn = 0.12;
constexpr double kKeyFadeOutRate = 4; // per second, over the last 0.25 s
constexpr double kKeyWeight = 0.6;
constexpr double kLogoFadeSeconds = 0.6;
constexpr double kInvisible = 0.005;
constexpr double kVisible = 0.999;

// The logo at `size` pixels: reduced with an area-averaging filter once per logo and size, so
// fine detail turns into its average instead of aliasing as it does under bilinear sampling.
QImage logoAtSize(const QImage& logo, QSize size) {
    if (size == logo.size()) return logo;
    const QString key = QStringLiteral("logo|%1|%2x%3").arg(logo.cacheKey()).arg(size.width()).arg(size.height());
    return ImageCache::frames().obtain(key, [&] {
        return logo.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

// The word being spoken at `t`: the last one that has started.
std::optional<QString> spokenWord(const CaptionLine& line, double t) {
    std::optional<QString> word;
    for (const CaptionLine::Word& w : line.words)
        if (w.range.start <= t) word = w.text;
    return word;
}

} // namespace

FrameRenderer::KeyOverlayColors FrameRenderer::keyOverlayColors() const {
    return keyOverlayColors(scene_->project().look());
}

FrameRenderer::KeyOverlayColors FrameRenderer::keyOverlayColors(const Look& look) {
    switch (look.keys.theme) {
    case KeyOverlayStyle::Theme::dark:
        return {RGBAColor::white, {0.06, 0.07, 0.13, 0.86}};
    case KeyOverlayStyle::Theme::light:
        return {RGBAColor::ink(), {1, 1, 1, 0.94}};
    case KeyOverlayStyle::Theme::brand: {
        RGBAColor background = look.brand.primaryColor().value_or(RGBAColor::violet());
        background.a = 0.94;
        const bool light = 0.2126 * background.r + 0.7152 * background.g + 0.0722 * background.b > 0.6;
        return {light ? RGBAColor::ink() : RGBAColor::white, background};
    }
    }
    return {RGBAColor::white, {0.06, 0.07, 0.13, 0.86}};
}

double FrameRenderer::keyOverlayY(double height, double canvasHeight) const {
    const Project& project = scene_->project();
    const CaptionSettings& captions = project.captions;
    switch (project.look().keys.position) {
    case KeyOverlayStyle::Position::bottom:
        // Above burnt-in captions wherever they sit.
        return (captions.burnIn ? 0.2 : 0.08) * canvasHeight;
    case KeyOverlayStyle::Position::top: {
        const bool captionsAtTop = captions.burnIn && captions.position == CaptionSettings::Position::top;
        return canvasHeight - height - (captionsAtTop ? 0.2 : 0.08) * canvasHeight;
    }
    case KeyOverlayStyle::Position::center:
        return (canvasHeight - height) / 2;
    }
    return 0;
}

QRectF FrameRenderer::logoRect(QSizeF logoSize) const {
    const BrandKit& brand = scene_->project().look().brand;
    const double w = canvas_.width();
    const double h = canvas_.height();
    const double s = std::min(w, h);
    const double width = brand.logoSize * s;
    const double height =
        logoSize.width() > 1 ? logoSize.height() * width / logoSize.width() : logoSize.height() * width;
    const double g = brand.logoMargin * s;
    const double x = CameraStyle::xFraction(brand.logoAnchor) * (w - 2 * g - width) + g;
    const double y = h - g - height - CameraStyle::yFraction(brand.logoAnchor) * (h - 2 * g - height);
    return {x, y, width, height};
}

double FrameRenderer::logoFade(double t) const {
    if (!scene_->project().look().brand.logoFade) return 1;
    const TimeRange range = scene_->timeMap().outputRange();
    const double fadeIn = std::max(0.0, (t - range.start) / kLogoFadeSeconds);
    const double fadeOut = (range.end - t) / kLogoFadeSeconds;
    if (fadeOut < 0) return 0;
    return std::min({1.0, fadeIn, fadeOut});
}

std::optional<CaptionArtwork::Request> FrameRenderer::captionRequest(double outputSeconds) const {
    const double t = outputSeconds;
    const double w = canvas_.width();
    const double h = canvas_.height();
    const CaptionSettings& captions = scene_->project().captions;
    if (!captions.burnIn) return std::nullopt;
    const auto line = scene_->captionLine(t);
    if (!line) return std::nullopt;
    CaptionArtwork::Request request;
    request.text = line->text;
    request.style = captions.style;
    request.font = captions.font;
    request.fontSize = std::min(1.2 * w, h) * captions.fontSize;
    request.textColor = captions.textColor;
    request.accent = captions.highlightColor;
    request.maxWidth = kCaptionWidthShare * w;
    if (highlightsCurrentWord(captions.style)) request.word = spokenWord(*line, t);
    if (captions.style == CaptionSettings::Style::typewriter) {
        const int shown = CaptionArtwork::revealCount(line->text, line->range.start, line->range.end, t);
        if (shown < graphemeCount(line->text)) request.reveal = shown;
    }
    return request;
}

std::optional<FrameDescription::KeyOverlay> FrameRenderer::keyOverlay(double seconds) const {
    const auto key = scene_->shortcut(seconds);
    if (!key || !key->shortcut) return std::nullopt;
    const double age = seconds - key->t;
    const double alpha = std::min(std::min(age / kKeyFadeIn, 1.0),
                                  (RenderScene::kShortcutShownSeconds - age) * kKeyFadeOutRate);
    return FrameDescription::KeyOverlay{chordLabel(*key->shortcut), alpha};
}

std::vector<FrameRenderer::OverlayArt> FrameRenderer::overlayArts(double outputSeconds, double seconds) const {
    const double t = outputSeconds;
    const double w = canvas_.width();
    const double h = canvas_.height();
    const double m = std::min(w, h);
    const Project& project = scene_->project();
    const Look& look = project.look();
    const std::vector<CardSpan> spans = scene_->cards(t);
    const bool fullScreenCard =
        std::any_of(spans.begin(), spans.end(), [](const CardSpan& span) { return span.fullScreen; });
    std::vector<OverlayArt> arts;
    // Placed by their bottom left corner, y up.
    const auto up = [&](const QImage& image, QPointF originUp, double alpha) {
        if (alpha > 0) arts.push_back({image, QPointF(originUp.x(), h - originUp.y() - image.height()), alpha});
    };

    const CaptionSettings& captions = project.captions;
    if (const auto request = fullScreenCard ? std::nullopt : captionRequest(t)) {
        if (const auto image = CaptionArtwork::image(*request)) {
            const double y = captions.position == CaptionSettings::Position::bottom
                                 ? kCaptionEdgeShare * h
                                 : h - kCaptionEdgeShare * h - image->height();
            up(*image, {(w - image->width()) / 2, y}, 1);
        }
    }

    if (const auto key = keyOverlay(seconds)) {
        const KeyOverlayColors colors = keyOverlayColors();
        Artwork::Pill pill;
        pill.text = key->text;
        pill.fontSize = m * look.keys.size;
        pill.textColor = colors.text;
        pill.background = colors.background;
        pill.weight = kKeyWeight;
        if (const auto image = Artwork::shared().pill(pill))
            up(*image, {(w - image->width()) / 2, keyOverlayY(image->height(), h)}, key->alpha);
    }

    if (const auto& logo = scene_->logoImage();
        !fullScreenCard && logo && logo->width() > 1 && logo->height() > 1) {
        const QRectF place = logoRect(QSizeF(logo->size()));
        const double alpha = look.brand.logoOpacity * logoFade(t);
        if (alpha > kInvisible && place.width() >= 1 && place.height() >= 1) {
            const QSize size(std::max(1, int(std::lround(place.width()))),
                             std::max(1, int(std::lround(place.height()))));
            arts.push_back({logoAtSize(*logo, size), QPointF(place.x(), h - place.y() - place.height()), alpha});
        }
    }
    return arts;
}

void FrameRenderer::OverlayArt::draw(QPainter& painter) const {
    if (opacity < kVisible) painter.setOpacity(opacity);
    painter.drawImage(topLeft, image);
}

void FrameRenderer::renderOverlays(QImage& frame, double outputSeconds, double seconds) const {
    for (const OverlayArt& art : overlayArts(outputSeconds, seconds)) {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        art.draw(painter);
    }

    const std::vector<CardSpan> spans = scene_->cards(outputSeconds);
    if (spans.empty()) return;
    const CardRenderer::Context context = CardRenderer::Context::of(*scene_, canvas_);
    for (const CardSpan& span : spans)
        CardRenderer::composite(span, frame, context, outputSeconds);
}

} // namespace vistrel
