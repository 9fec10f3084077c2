#include "Vistrel/editor/editing/BlockEditing.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/editing/ItemAdding.h"

#include <algorithm>

namespace vistrel {
namespace {

template <typename Item>
Item* firstWithId(std::vector<Item>& items, const QUuid& id) {
    const auto found = std::find_if(items.begin(), items.end(), [&id](const Item& item) { return item.id == id; });
    return found != items.end() ? &*found : nullptr;
}

template <typename Item>
void removeWithId(std::vector<Item>& items, const QUuid& id) {
    std::erase_if(items, [&id](const Item& item) { return item.id == id; });
}

} // namespace

TimeRange BlockEditing::sourceRange(const TimeMap& map, double sourceDuration, const TimeRange& source, double start,
                                    double end, Gesture gesture) {
    const double duration = std::max(0.0, sourceDuration);
    const double a = map.sourceTime(start);
    if (gesture == Gesture::resize) {
        const double b = std::max(a, map.sourceTime(end));
        if (b - a >= kMinimumSourceSeconds) return {a, b};
        return {a, std::max(a, std::min(std::max(duration, a), a + kMinimumSourceSeconds))};
    }
    const double length = std::min(duration, source.duration());
    const double from = std::min(std::max(0.0, duration - length), std::max(0.0, a));
    return {from, from + length};
}

void BlockEditing::setRange(Project& project, Selection item, const TimeRange& range, const TimeRange& before,
                            Gesture gesture) {
    Timeline& timeline = project.timeline;
    switch (item.kind) {
    case Selection::Kind::zoom:
        ItemAdding::updateZoom(project, item.id, [&range](ZoomSegment& zoom) { zoom.range = range; });
        return;
    case Selection::Kind::layout:
        if (LayoutSegment* layout = firstWithId(timeline.layouts, item.id)) layout->range = range;
        return;
    case Selection::Kind::mask:
        if (PrivacyMask* mask = firstWithId(timeline.masks, item.id)) mask->range = range;
        return;
    case Selection::Kind::annotation:
        if (Annotation* annotation = firstWithId(timeline.annotations, item.id)) {
            // A prop dragged far from its click no longer belongs to it; a resize keeps it.
            if (gesture == Gesture::move && annotation->prop && annotation->prop->click &&
                std::abs(range.start - before.start) > kClickDetachSeconds)
                annotation->prop->click.reset();
            annotation->range = range;
        }
        return;
    case Selection::Kind::cut:
    case Selection::Kind::speed:
        return;
    }
}

void BlockEditing::removeItem(Project& project, Selection item) {
    Timeline& timeline = project.timeline;
    switch (item.kind) {
    case Selection::Kind::zoom:
        removeWithId(timeline.zooms, item.id);
        return;
    case Selection::Kind::layout:
        removeWithId(timeline.layouts, item.id);
        return;
    case Selection::Kind::mask:
        removeWithId(timeline.masks, item.id);
        return;
    case Selection::Kind::annotation:
        removeWithId(timeline.annotations, item.id);
        return;
    case Selection::Kind::cut:
    case Selection::Kind::speed:
        return;
    }
}

QString BlockEditing::editName(Selection::Kind kind) {
    switch (kind) {
    case Selection::Kind::zoom:
        return tr("Edit zoom");
    case Selection::Kind::layout:
        return tr("Edit layout");
    case Selection::Kind::mask:
        return tr("Edit blur");
    case Selection::Kind::annotation:
    case Selection::Kind::cut:
    case Selection::Kind::speed:
        break;
    }
    return tr("Edit annotation");
}

QString BlockEditing::deleteName(Selection::Kind kind) {
    switch (kind) {
    case Selection::Kind::zoom:
        return tr("Delete zoom");
    case Selection::Kind::layout:
        return tr("Delete layout");
    case Selection::Kind::mask:
        return tr("Delete blur");
    case Selection::Kind::annotation:
    case Selection::Kind::cut:
    case Selection::Kind::speed:
        break;
    }
    return tr("Delete overlay");
}

void BlockEditing::beginDrag() {
    document().beginGesture();
}

void BlockEditing::endDrag() {
    document().endGesture();
}

void BlockEditing::commit(Selection item, const TimeRange& source, double start, double end, Gesture gesture) {
    const TimeRange range =
        sourceRange(document().timeMap(), document().project().sourceDuration, source, start, end, gesture);
    document().edit(editName(item.kind), EditorDocument::coalescing, [&](Project& project) {
        setRange(project, item, range, source, gesture);
    });
}

void BlockEditing::remove(Selection item) {
    document().edit(deleteName(item.kind), [&item](Project& project) { removeItem(project, item); });
    if (session().selection() == item) session().setSelection(std::nullopt);
}

} // namespace vistrel
