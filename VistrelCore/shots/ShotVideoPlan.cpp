#include "VistrelCore/shots/ShotVideoPlan.h"

#include <algorithm>
#include <cmath>

namespace vistrel::ShotVideoPlan {

namespace {

using Known = ShotAnnotation::Kind::Known;

// Regions whose centres are this close (in units of the cropped shot) count as one place.
constexpr double kSamePlace = 0.04;
// The region's size that fills the frame at zoom 1, and the smallest size a region counts as, so
// a step badge (a point) is not zoomed past reading distance.
constexpr double kFramingExtent = 0.6;
constexpr double kSmallestExtent = 0.2;
// The pan glides across the middle of the picture at this zoom.
constexpr double kPanScale = 1.4;
constexpr double kPanPoints[][2] = {{0.3, 0.4}, {0.5, 0.5}, {0.7, 0.6}};

// The visiting order: steps first, then the other marks that point at something.
constexpr Known kOrder[] = {Known::step, Known::arrow, Known::box, Known::text, Known::highlight, Known::spotlight};

// The mark's area over the whole original picture.
NRect area(const ShotAnnotation& mark) {
    if (mark.kind == Known::arrow) {
        const double x = std::min(mark.from.x, mark.to.x);
        const double y = std::min(mark.from.y, mark.to.y);
        return {x, y, std::abs(mark.to.x - mark.from.x), std::abs(mark.to.y - mark.from.y)};
    }
    return {mark.rect.x, mark.rect.y, std::max(0.0, mark.rect.width), std::max(0.0, mark.rect.height)};
}

// `rect` clipped to `crop` in units of the crop; nothing when it lies wholly outside.
std::optional<NRect> clipped(const NRect& rect, const NRect& crop) {
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height))
        return std::nullopt;
    const double left = std::max(rect.x, crop.x);
    const double top = std::max(rect.y, crop.y);
    const double right = std::min(rect.maxX(), crop.maxX());
    const double bottom = std::min(rect.maxY(), crop.maxY());
    if (right < left || bottom < top) return std::nullopt;
    return NRect{(left - crop.x) / crop.width, (top - crop.y) / crop.height, (right - left) / crop.width,
                 (bottom - top) / crop.height};
}

double clampedLength(double duration) {
    if (!std::isfinite(duration)) return 8;
    return std::clamp(duration, kShortestLength, kLongestLength);
}

std::vector<ZoomSegment> panSegments(double span) {
    std::vector<ZoomSegment> pan;
    const double slot = (span - kFirstMoveSeconds) / std::size(kPanPoints);
    for (size_t i = 0; i < std::size(kPanPoints); ++i) {
        const double start = kFirstMoveSeconds + double(i) * slot;
        pan.emplace_back(TimeRange(start, start + slot), kPanScale,
                         ZoomSegment::Focus::fixed({kPanPoints[i][0], kPanPoints[i][1]}), ZoomSegment::Source::manual);
    }
    return pan;
}

} // namespace

std::vector<NRect> stepSegments(const Shot& shot) {
    const NRect crop = shot.crop ? shot.crop->rect.clampedCrop() : NRect::unit;
    std::vector<NRect> kept;
    for (const Known kind : kOrder) {
        for (const ShotAnnotation& mark : shot.annotations) {
            if (mark.kind != kind) continue;
            const std::optional<NRect> region = clipped(area(mark), crop);
            if (!region) continue;
            const NPoint centre = region->center();
            const bool repeats = std::any_of(kept.begin(), kept.end(), [&](const NRect& earlier) {
                const NPoint other = earlier.center();
                return std::hypot(centre.x - other.x, centre.y - other.y) < kSamePlace;
            });
            if (!repeats) kept.push_back(*region);
        }
    }
    return kept;
}

double cameraSpan(double duration) {
    if (!std::isfinite(duration)) return 6.8;
    if (duration <= kShortestLength) return 3.8;
    return std::min(duration, kLongestLength) - 1.2;
}

int visitedCount(int total, double duration) {
    if (total <= 0) return 0;
    // A hair of slack, so 9.8 s of span less its first move counts as five whole slots.
    const int fits = int(std::floor((cameraSpan(duration) - kFirstMoveSeconds) / kSlotSeconds + 1e-9));
    return std::min(total, std::max(1, fits));
}

Look look(const Shot& shot, ShotVideoAspect aspect) {
    Look look;
    switch (aspect) {
    case ShotVideoAspect::r16x9: look.aspect = AspectRatio::r16x9; break;
    case ShotVideoAspect::r1x1: look.aspect = AspectRatio::r1x1; break;
    case ShotVideoAspect::r9x16: look.aspect = AspectRatio::r9x16; break;
    }
    look.cursor.visible = false;
    look.showShortcuts = false;
    look.motionBlur = false;
    const std::optional<ShotLook> own = shot.effectiveLook();
    if (!own || own->isPlain()) return look;
    if (!std::holds_alternative<Background::None>(own->background.value)) look.background = own->background;
    if (own->padding > 0) look.padding = clampFinite(own->padding, 0, 0.45);
    look.cornerRadius = clampFinite(own->cornerRadius, 0, 0.5);
    look.shadowOpacity = clampFinite(own->shadow, 0, 1);
    look.shadowRadius = clampFinite(own->shadowRadius, 0, 0.5);
    look.shadowStyle = own->shadowStyle;
    switch (own->frame) {
    case ShotFrame::macBook: look.deviceFrame = DeviceFrame::macBook; break;
    case ShotFrame::browser: look.deviceFrame = DeviceFrame::browser; break;
    case ShotFrame::window:
    case ShotFrame::none: look.deviceFrame = DeviceFrame::none; break;
    }
    return look;
}

std::vector<ZoomSegment> zoomSegments(const Shot& shot, ShotVideoAspect, ShotVideoMotion motion, double duration) {
    const double span = cameraSpan(duration);
    const std::vector<NRect> regions = stepSegments(shot);
    if (motion == ShotVideoMotion::pan || regions.empty()) return panSegments(span);
    const int count = visitedCount(int(regions.size()), clampedLength(duration));
    const double slot = (span - kFirstMoveSeconds) / count;
    std::vector<ZoomSegment> zooms;
    for (int i = 0; i < count; ++i) {
        const NRect& region = regions[size_t(i)];
        const double extent = std::max({region.width, region.height, kSmallestExtent});
        const double scale = std::clamp(kFramingExtent / extent, ZoomSegment::kMinScale, ZoomSegment::kMaxScale);
        const double start = kFirstMoveSeconds + i * slot;
        zooms.emplace_back(TimeRange(start, start + slot), scale, ZoomSegment::Focus::fixed(region.center()),
                           ZoomSegment::Source::manual);
    }
    return zooms;
}

} // namespace vistrel::ShotVideoPlan
