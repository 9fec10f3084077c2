#include "VistrelCore/project/TimelineShift.h"

#include "VistrelCore/project/ProjectJoiner.h"

#include <algorithm>
#include <utility>

namespace vistrel {
namespace {

constexpr double kEdgeTolerance = ProjectJoiner::kEdgeTolerance;

template <typename Item> void shiftRanges(std::vector<Item>& items, double seconds) {
    for (Item& item : items)
        item.range = TimeRange(item.range.start + seconds, item.range.end + seconds);
}

template <typename Item> void clipRanges(std::vector<Item>& items, const TimeRange& bounds) {
    std::vector<Item> kept;
    kept.reserve(items.size());
    for (Item& item : items) {
        const double start = std::max(item.range.start, bounds.start);
        const double end = std::min(bounds.end, item.range.end);
        if (!(end - start > kEdgeTolerance)) continue;
        item.range = TimeRange(start, end);
        kept.push_back(std::move(item));
    }
    items = std::move(kept);
}

} // namespace

Timeline TimelineShift::shifted(const Timeline& timeline, double seconds) {
    if (seconds == 0) return timeline;
    Timeline result = timeline;
    result.trimStart += seconds;
    if (result.trimEnd) *result.trimEnd += seconds;
    shiftRanges(result.cuts, seconds);
    shiftRanges(result.speeds, seconds);
    shiftRanges(result.zooms, seconds);
    shiftRanges(result.masks, seconds);
    shiftRanges(result.annotations, seconds);
    shiftRanges(result.layouts, seconds);
    shiftRanges(result.looks, seconds);
    for (PrivacyMask& mask : result.masks)
        if (mask.track)
            for (MaskKeyframe& key : *mask.track)
                key.t += seconds;
    for (double& split : result.splits)
        split += seconds;
    for (JoinPoint& join : result.joins)
        join.time += seconds;
    return result;
}

Timeline TimelineShift::clipped(const Timeline& timeline, const TimeRange& range) {
    Timeline result = timeline;
    result.trimStart = 0;
    result.trimEnd.reset();
    clipRanges(result.cuts, range);
    clipRanges(result.speeds, range);
    clipRanges(result.zooms, range);
    clipRanges(result.masks, range);
    clipRanges(result.annotations, range);
    clipRanges(result.layouts, range);
    clipRanges(result.looks, range);
    std::erase_if(result.splits, [&range](double split) {
        return !(range.start + kEdgeTolerance < split && split < range.end - kEdgeTolerance);
    });
    std::erase_if(result.joins, [&range](const JoinPoint& join) {
        return !(range.start < join.time && join.time < range.end);
    });
    return result;
}

Timeline TimelineShift::mapped(const Timeline& timeline, const NRect& fit) {
    if (fit == NRect::unit) return timeline;
    Timeline result = timeline;
    for (ZoomSegment& zoom : result.zooms)
        if (zoom.focus.fixedPoint)
            zoom.focus.fixedPoint = ProjectJoiner::mapPoint(*zoom.focus.fixedPoint, fit);
    for (PrivacyMask& mask : result.masks) {
        mask.rect = ProjectJoiner::mapRect(mask.rect, fit);
        if (mask.track)
            for (MaskKeyframe& key : *mask.track)
                key.rect = ProjectJoiner::mapRect(key.rect, fit);
    }
    for (Annotation& annotation : result.annotations)
        annotation.rect = ProjectJoiner::mapRect(annotation.rect, fit);
    return result;
}

} // namespace vistrel
