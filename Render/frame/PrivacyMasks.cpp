// Hides regions of the raw screen recording before it is placed: the timeline's privacy masks,
// then the props that act as privacy covers.

#include "Render/frame/FrameRenderer.h"

#include "Render/imageops/GaussianBlur.h"
#include "Render/imageops/Pixellate.h"
#include "VistrelCore/look/props/PropAnimation.h"
#include "VistrelCore/look/props/PropKind.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vistrel {
namespace {

constexpr double kBlurSigmaFraction = 0.012; // of the recording's longer side
constexpr double kPixelCellFraction = 0.018; // of the recording's longer side
constexpr double kFaintestPropStrength = 0.002;
constexpr double kOpaqueStrength = 0.999;

struct MaskEntry {
    NRect rect;
    PrivacyMask::Style style = PrivacyMask::Style::blur;
    double strength = 1;
};

// A rectangle with a negative width or height covers the same area as its positive form; a mask
// drawn "backwards" must hide what it covers all the same.
NRect positive(const NRect& rect) {
    return {std::min(rect.x, rect.maxX()), std::min(rect.y, rect.maxY()), std::abs(rect.width),
            std::abs(rect.height)};
}

std::vector<MaskEntry> activeMasks(const Project& project, double t) {
    std::vector<MaskEntry> entries;
    for (const PrivacyMask& mask : project.timeline.masks)
        if (mask.range.start <= t && t < mask.range.end)
            entries.push_back({positive(mask.rectAt(t)), mask.style, 1});
    for (const Annotation& annotation : project.timeline.annotations) {
        if (!(annotation.range.start <= t && t < annotation.range.end)) continue;
        const PropKind* kind = annotation.propKind();
        if (!kind) continue;
        const auto style = kind->privacyStyle();
        if (!style) continue;
        const double strength = PropAnimation::frameState(*annotation.prop, t - annotation.range.start,
                                                          annotation.range.duration())
                                    .alpha;
        if (!(strength > kFaintestPropStrength)) continue;
        entries.push_back({positive(annotation.rect), *style, std::min(strength, 1.0)});
    }
    return entries;
}

// The mask's pixels in the picture, rounded outwards.
QRect pixelRect(const NRect& rect, QSize size) {
    return integralRect(QRectF(rect.x * size.width(), rect.y * size.height(), rect.width * size.width(),
                               rect.height * size.height()));
}

// The cover of `region`, the part of the mask's pixel rectangle `full` inside the picture.
QImage patch(const QImage& input, const MaskEntry& entry, const QRect& full, const QRect& region) {
    const double longer = std::max(input.width(), input.height());
    switch (entry.style) {
    case PrivacyMask::Style::blur:
        return imageops::gaussianBlurRegion(input, kBlurSigmaFraction * longer, imageops::EdgeMode::Clamp,
                                            region);
    case PrivacyMask::Style::pixelate:
        // The cell grid hangs from the mask's bottom-left corner, so it moves with the mask.
        return imageops::pixellateRegion(input, kPixelCellFraction * longer,
                                         QPointF(full.x(), full.y() + full.height()), region);
    case PrivacyMask::Style::solid: {
        QImage solid(region.size(), QImage::Format_ARGB32_Premultiplied);
        solid.fill(toQColor(RGBAColor::ink()));
        return solid;
    }
    }
    return {};
}

} // namespace

bool FrameRenderer::hasPrivacyMasks(const RenderScene& scene, double seconds) {
    return !activeMasks(scene.project(), seconds).empty();
}

QImage FrameRenderer::applyPrivacyMasks(const QImage& screen, const RenderScene& scene, double seconds) {
    const std::vector<MaskEntry> entries = activeMasks(scene.project(), seconds);
    if (entries.empty() || screen.isNull()) return screen;

    // The masks are laid out in the picture's own pixels, whatever size it was decoded at.
    QImage picture = screen;
    picture.setDevicePixelRatio(1);
    QImage result = picture.copy();
    QPainter painter(&result);
    for (const MaskEntry& entry : entries) {
        const QRect full = pixelRect(entry.rect, picture.size());
        const QRect region = full.intersected(picture.rect());
        if (region.isEmpty()) continue;
        // Every patch is cut from the unmasked picture, so overlapping masks never blur twice.
        const QImage cover = patch(picture, entry, full, region);
        if (cover.isNull()) continue;
        painter.setOpacity(entry.strength < kOpaqueStrength ? entry.strength : 1.0);
        painter.drawImage(region.topLeft(), cover);
    }
    painter.end();
    result.setDevicePixelRatio(screen.devicePixelRatio());
    return result;
}

} // namespace vistrel
