// The merge of the two recordings' input logs.

#include "VistrelCore/project/ProjectJoiner.h"

#include "VistrelCore/support/NumericOrder.h"
#include "VistrelCore/support/PackageFileResolver.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>

namespace vistrel {
namespace {

// Formed in 64 bits and held to the bound stored ids are read within, so the sum can neither
// overflow nor change when the merged log is read back.
int offsetShapeId(int id, std::int64_t offset) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{id} + offset, -CursorShape::kIdLimit, CursorShape::kIdLimit));
}

// Past every base id, so the other shapes never take a base shape's place.
std::int64_t shapeIdOffset(const std::vector<CursorShape>& baseShapes) {
    if (baseShapes.empty()) return 0;
    const auto largest =
        std::max_element(baseShapes.begin(), baseShapes.end(),
                         [](const CursorShape& a, const CursorShape& b) { return a.id < b.id; });
    return std::int64_t{largest->id} + 1;
}

template <typename Event>
std::vector<Event> baseEvents(const std::vector<Event>& events, double bound, double shift) {
    std::vector<Event> kept;
    for (Event event : events)
        if (event.t <= bound) {
            event.t += shift;
            kept.push_back(std::move(event));
        }
    return kept;
}

// Stable by time. The positions are sorted rather than the events: each event moves once, and
// GCC 12 misreads the in-place rotations of events with optional members as uninitialised reads.
template <typename Event> std::vector<Event> sortedByTime(std::vector<Event> events) {
    std::vector<std::size_t> order(events.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    stableSortBy(order, [&events](std::size_t index) { return events[index].t; });
    std::vector<Event> sorted;
    sorted.reserve(events.size());
    for (const std::size_t index : order)
        sorted.push_back(std::move(events[index]));
    return sorted;
}

// Other events come from the kept span exactly, without the tolerance the documents get.
template <typename Event, typename Change>
void appendOtherEvents(std::vector<Event>& merged, const std::vector<Event>& events, const TimeRange& span,
                       double shift, Change change) {
    for (Event event : events)
        if (span.start <= event.t && event.t <= span.end) {
            event.t += shift;
            change(event);
            merged.push_back(std::move(event));
        }
    merged = sortedByTime(std::move(merged));
}

} // namespace

InputLog ProjectJoiner::mergedInputLog(const Project& base, const InputLog& baseLog, const InputLog& otherLog,
                                       const Layout& layout, const RenameCursorImage& renameCursorImage,
                                       std::vector<CursorImageRename>& renames) {
    const double baseBound = (base.sourceDuration > 0 ? base.sourceDuration : 0) + kEdgeTolerance;
    const NRect& fit = layout.fit;

    InputLog merged;
    merged.cursor = baseEvents(baseLog.cursor, baseBound, layout.baseShift);
    merged.clicks = baseEvents(baseLog.clicks, baseBound, layout.baseShift);
    merged.keys = baseEvents(baseLog.keys, baseBound, layout.baseShift);
    merged.scrolls = baseEvents(baseLog.scrolls, baseBound, layout.baseShift);
    merged.pictureChanges = baseEvents(baseLog.pictureChanges, baseBound, layout.baseShift);
    merged.pressesUnreadable = baseLog.pressesUnreadable || otherLog.pressesUnreadable;

    const std::int64_t offset = shapeIdOffset(baseLog.cursorShapes);
    merged.cursorShapes = baseLog.cursorShapes;
    for (CursorShape shape : otherLog.cursorShapes) {
        shape.id = offsetShapeId(shape.id, offset);
        QString renamed = renameCursorImage ? renameCursorImage(shape.imageFile) : shape.imageFile;
        if (!isSinglePathComponent(renamed)) renamed = QStringLiteral("cursor-%1.png").arg(shape.id);
        renames.push_back({shape.imageFile, renamed});
        shape.imageFile = std::move(renamed);
        merged.cursorShapes.push_back(std::move(shape));
    }

    appendOtherEvents(merged.cursor, otherLog.cursor, layout.otherRange, layout.otherShift,
                      [&](CursorSample& sample) {
                          const NPoint point = mapPoint(sample.point(), fit);
                          sample.x = point.x;
                          sample.y = point.y;
                          sample.shape = offsetShapeId(sample.shape, offset);
                      });
    appendOtherEvents(merged.clicks, otherLog.clicks, layout.otherRange, layout.otherShift,
                      [&](ClickEvent& click) {
                          const NPoint point = mapPoint(click.point(), fit);
                          click.x = point.x;
                          click.y = point.y;
                          if (click.element && click.element->frame)
                              click.element->frame = mapRect(*click.element->frame, fit);
                          if (click.window && click.window->frame)
                              click.window->frame = mapRect(*click.window->frame, fit);
                      });
    appendOtherEvents(merged.keys, otherLog.keys, layout.otherRange, layout.otherShift, [](KeyEvent&) {});
    appendOtherEvents(merged.scrolls, otherLog.scrolls, layout.otherRange, layout.otherShift,
                      [&](ScrollEvent& scroll) {
                          const NPoint point = mapPoint({scroll.x, scroll.y}, fit);
                          scroll.x = point.x;
                          scroll.y = point.y;
                      });
    appendOtherEvents(merged.pictureChanges, otherLog.pictureChanges, layout.otherRange, layout.otherShift,
                      [](PictureChange&) {});
    return merged;
}

} // namespace vistrel
