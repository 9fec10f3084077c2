#include "Render/frame/CameraLayout.h"

#include "Render/frame/TextHelpers.h"
#include "Render/imageops/Blend.h"
#include "Render/imageops/GaussianBlur.h"
#include "Render/vision/PersonMasker.h"

#include <algorithm>
#include <cmath>

namespace vistrel::CameraLayout {
namespace {

constexpr double kMinSplitRatio = 0.2;
constexpr double kMaxSplitRatio = 0.7;
constexpr double kSplitZoomWeight = 0.6;
constexpr double kSplitPaddingFactor = 0.8;
constexpr double kTallestSplitCamera = 4.0 / 3.0;
constexpr double kBackgroundBlurFraction = 0.02;
// A background blurred this much (sigma in pixels) or more is blurred at a quarter of the size
// and stretched back: nothing that fine survives such a blur, and it costs a sixteenth.
constexpr double kReducedBlurSigma = 8;
constexpr int kBlurReduction = 4;

// Width over height of the bubble's shape; squares and circles are 1.
double shapeAspect(CameraStyle::Shape shape) {
    switch (shape) {
    case CameraStyle::Shape::circle:
    case CameraStyle::Shape::square:
        return 1;
    case CameraStyle::Shape::roundedRect:
        return 4.0 / 3.0;
    case CameraStyle::Shape::r16x9:
        return 16.0 / 9.0;
    case CameraStyle::Shape::r3x2:
        return 1.5;
    case CameraStyle::Shape::r2x3:
        return 2.0 / 3.0;
    case CameraStyle::Shape::r9x16:
        return 0.5625;
    }
    return 1;
}

double clampedRoundness(double value) {
    return std::clamp(value, 0.0, 0.5);
}

Geometry sideBySide(const Look& look, QSizeF canvas, Geometry g) {
    const CameraStyle& camera = look.camera;
    const double w = canvas.width();
    const double h = canvas.height();
    const double s = shortSide(canvas);
    const double p = g.screenPadding;
    const double ratio = std::clamp(camera.splitRatio, kMinSplitRatio, kMaxSplitRatio);
    const double gap = std::max(0.02 * s, 0.6 * p);
    g.cameraRadius = splitCornerRadius(camera);
    g.zoomWeight = kSplitZoomWeight;
    g.screenPadding = kSplitPaddingFactor * p;

    if (h <= w) {
        const double c = ratio * w;
        QRectF cameraRect;
        if (camera.splitCameraFirst) {
            g.screenRegion = QRectF(c, 0, w - c, h);
            cameraRect = QRectF(gap, gap, c - gap, h - 2 * gap);
        } else {
            g.screenRegion = QRectF(0, 0, w - c, h);
            cameraRect = QRectF(w - c, gap, c - gap, h - 2 * gap);
        }
        if (cameraRect.height() > kTallestSplitCamera * cameraRect.width()) {
            const double tall = kTallestSplitCamera * cameraRect.width();
            cameraRect = QRectF(cameraRect.x(), (h - tall) / 2, cameraRect.width(), tall);
        }
        g.cameraRect = cameraRect;
    } else {
        const double c = ratio * h;
        if (camera.splitCameraFirst) {
            g.screenRegion = QRectF(0, 0, w, h - c);
            g.cameraRect = QRectF(gap, h - c, w - 2 * gap, c - gap);
        } else {
            g.screenRegion = QRectF(0, c, w, h - c);
            g.cameraRect = QRectF(gap, gap, w - 2 * gap, c - gap);
        }
    }
    return g;
}

// The room behind the person, blurred without the person in it: every pixel weighted by how much
// it is background before the blur, and the blurred weight divided out after it, so the person's
// colours do not spread into a glow around them.
QImage blurredBackground(const QImage& camera, const QImage& mask) {
    const double sigma = kBackgroundBlurFraction * std::max(camera.width(), camera.height());
    const bool reduce = sigma >= kReducedBlurSigma;
    const QSize size = reduce ? QSize(std::max(1, camera.width() / kBlurReduction),
                                      std::max(1, camera.height() / kBlurReduction))
                              : camera.size();
    QImage room = (size == camera.size() ? camera : camera.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage weights = (mask.size() == size ? mask : mask.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
                               .convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(room.scanLine(y));
        const uchar* person = weights.constScanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const uint w = 255u - person[x];
            const QRgb p = line[x];
            line[x] = qRgba(int(qRed(p) * w / 255), int(qGreen(p) * w / 255), int(qBlue(p) * w / 255), int(qAlpha(p) * w / 255));
        }
    }
    QImage blurred = imageops::gaussianBlur(room, sigma * size.width() / camera.width(), imageops::EdgeMode::Clamp);
    for (int y = 0; y < blurred.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(blurred.scanLine(y));
        for (int x = 0; x < blurred.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a == 0 || a == 255) continue; // all person (never shown) or all room
            line[x] = qRgba(std::min(255, qRed(p) * 255 / a), std::min(255, qGreen(p) * 255 / a),
                            std::min(255, qBlue(p) * 255 / a), 255);
        }
    }
    return reduce ? blurred.scaled(camera.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : blurred;
}

} // namespace

Geometry arrange(LayoutSegment::Layout layout, const Look& look, bool hasCamera, QSizeF canvas) {
    Geometry g;
    g.screenRegion = QRectF(QPointF(0, 0), canvas);
    g.screenPadding = look.edgeToEdge ? 0 : look.padding * shortSide(canvas);
    if (!hasCamera || !look.camera.visible) return g;

    switch (layout) {
    case LayoutSegment::Layout::pictureInPicture:
        g.cameraRect = geometry(look, canvas);
        g.cameraRadius = cornerRadius(look.camera);
        break;
    case LayoutSegment::Layout::screenOnly:
        break;
    case LayoutSegment::Layout::cameraOnly:
        g.cameraRect = QRectF(QPointF(0, 0), canvas);
        g.cameraRadius = 0;
        g.zoomWeight = 0;
        break;
    case LayoutSegment::Layout::sideBySide:
        return sideBySide(look, canvas, g);
    }
    return g;
}

QSizeF bubbleSize(const Look& look, QSizeF canvas) {
    const double m = look.camera.size * shortSide(canvas);
    const double aspect = shapeAspect(look.camera.shape);
    switch (look.camera.shape) {
    case CameraStyle::Shape::circle:
    case CameraStyle::Shape::square:
        return {m, m};
    case CameraStyle::Shape::roundedRect:
        return {m * aspect, m};
    default:
        // The ratio shapes keep the area of an m by m square.
        return {m * std::sqrt(aspect), m / std::sqrt(aspect)};
    }
}

QRectF geometry(const Look& look, QSizeF canvas) {
    const QSizeF size = bubbleSize(look, canvas);
    const double w = size.width();
    const double h = size.height();
    const double margin = look.camera.margin * shortSide(canvas);
    const double maxX = canvas.width() - margin - w;
    const double maxY = canvas.height() - margin - h;
    double x = 0;
    double y = 0;
    if (const auto& centre = look.camera.customCenter) {
        x = canvas.width() * centre->x - w / 2;
        y = canvas.height() * (1 - centre->y) - h / 2;
    } else {
        x = margin + CameraStyle::xFraction(look.camera.anchor) * (maxX - margin);
        y = maxY - CameraStyle::yFraction(look.camera.anchor) * (maxY - margin);
    }
    x = std::min(std::max(x, margin), std::max(maxX, margin));
    y = std::min(std::max(y, margin), std::max(maxY, margin));
    return {x, y, w, h};
}

double defaultCornerRadius(CameraStyle::Shape shape) {
    switch (shape) {
    case CameraStyle::Shape::circle:
        return 0.5;
    case CameraStyle::Shape::roundedRect:
        return 0.14;
    case CameraStyle::Shape::square:
        return 0.06;
    case CameraStyle::Shape::r16x9:
    case CameraStyle::Shape::r3x2:
    case CameraStyle::Shape::r2x3:
    case CameraStyle::Shape::r9x16:
        return 0.12;
    }
    return 0.12;
}

double cornerRadius(const CameraStyle& style) {
    if (style.shape == CameraStyle::Shape::circle) return 0.5;
    if (!style.roundness || !std::isfinite(*style.roundness)) return defaultCornerRadius(style.shape);
    return clampedRoundness(*style.roundness);
}

double splitCornerRadius(const CameraStyle& style) {
    constexpr double kDefaultSplitRoundness = 0.063;
    if (!style.roundness || !std::isfinite(*style.roundness)) return kDefaultSplitRoundness;
    return clampedRoundness(*style.roundness);
}

CameraStyle::Anchor nearestAnchor(NPoint point) {
    CameraStyle::Anchor best = CameraStyle::kAllAnchors.front();
    double bestDistance = INFINITY;
    for (const CameraStyle::Anchor anchor : CameraStyle::kAllAnchors) {
        const double d =
            std::hypot(CameraStyle::xFraction(anchor) - point.x, CameraStyle::yFraction(anchor) - point.y);
        if (d < bestDistance) {
            best = anchor;
            bestDistance = d;
        }
    }
    return best;
}

std::optional<QImage> personMask(const QImage& camera) {
    QImage mask = PersonMasker::single(camera);
    if (mask.isNull()) return std::nullopt;
    return mask;
}

QImage replaceBackground(CameraStyle::BackgroundEffect effect, const QImage& camera, const RGBAColor& color,
                         const QImage& mask) {
    if (effect == CameraStyle::BackgroundEffect::none) return camera;
    const QImage fitted = mask.size() == camera.size()
                              ? mask
                              : mask.scaled(camera.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage background(camera.size(), QImage::Format_ARGB32_Premultiplied);
    switch (effect) {
    case CameraStyle::BackgroundEffect::none:
        return camera;
    case CameraStyle::BackgroundEffect::blur:
        background = blurredBackground(camera, mask);
        break;
    case CameraStyle::BackgroundEffect::color:
        background.fill(QColor::fromRgbF(float(color.r), float(color.g), float(color.b), float(color.a)));
        break;
    case CameraStyle::BackgroundEffect::remove:
        background.fill(Qt::transparent);
        break;
    }
    return imageops::blendWithMask(camera, background, fitted);
}

QImage applyBackgroundEffect(CameraStyle::BackgroundEffect effect, const CameraPicture& camera,
                             const RGBAColor& color) {
    if (effect == CameraStyle::BackgroundEffect::none || camera.image.isNull()) return camera.image;
    const auto mask = camera.personMask ? *camera.personMask : personMask(camera.image).value_or(QImage());
    if (mask.isNull()) return camera.image;
    return replaceBackground(effect, camera.image, color, mask);
}

} // namespace vistrel::CameraLayout
