#include "Vistrel/editor/editing/ItemAdding.h"

#include "Vistrel/editor/EditorModel.h"

#include <algorithm>

namespace vistrel {
namespace {

constexpr double zoomSeconds = 3;
constexpr double annotationSeconds = 3;
constexpr double layoutSeconds = 5;

// From t for `length` seconds, shortened at the end of the recording; empty past it.
TimeRange rangeFrom(double t, double length, double duration) {
    return TimeRange(t, std::max(t, std::min(t + length, duration)));
}

QString kindName(Annotation::Kind kind) {
    switch (kind) {
    case Annotation::Kind::text:
        return QStringLiteral("text");
    case Annotation::Kind::arrow:
        return QStringLiteral("arrow");
    case Annotation::Kind::box:
        return QStringLiteral("box");
    case Annotation::Kind::spotlight:
        return QStringLiteral("spotlight");
    case Annotation::Kind::prop:
        return QStringLiteral("prop");
    }
    return {};
}

OverlayPlacement::Item::Kind placementKind(Annotation::Kind kind) {
    switch (kind) {
    case Annotation::Kind::arrow:
        return OverlayPlacement::Item::Kind::arrow;
    case Annotation::Kind::box:
        return OverlayPlacement::Item::Kind::box;
    case Annotation::Kind::spotlight:
        return OverlayPlacement::Item::Kind::spotlight;
    case Annotation::Kind::text:
    case Annotation::Kind::prop:
        break;
    }
    return OverlayPlacement::Item::Kind::text;
}

} // namespace

void ItemAdding::addAndSelect(const QString& name, Selection::Kind kind, const QUuid& id,
                               const std::function<void(Timeline&)>& append) {
    if (document().edit(name, [&append](Project& project) { append(project.timeline); }))
        session().setSelection(Selection{kind, id});
}

void ItemAdding::addZoom() {
    const double t = document().sourceTime(playback().playhead());
    const ZoomSegment::Focus focus =
        document().log().cursor.empty() ? ZoomSegment::Focus::fixed(NPoint::center) : ZoomSegment::Focus::followCursor();
    const ZoomSegment zoom(rangeFrom(t, zoomSeconds, document().project().sourceDuration),
                           std::clamp(document().project().autoZoom.scale, 1.0, 4.0), focus, ZoomSegment::Source::manual);
    addAndSelect(tr("Add zoom"), Selection::Kind::zoom, zoom.id,
                 [&zoom](Timeline& t) { t.zooms.push_back(zoom); });
}

void ItemAdding::addBlur() {
    const double t = document().sourceTime(playback().playhead());
    const TimeRange range(t, std::max(t, document().project().sourceDuration));
    const NRect rect =
        model().overlays().freeRect(OverlayPlacement::Item::of(OverlayPlacement::Item::Kind::blur), range.start, range.end);
    const PrivacyMask mask(range, rect, PrivacyMask::Style::blur);
    addAndSelect(tr("Add blur"), Selection::Kind::mask, mask.id,
                 [&mask](Timeline& t) { t.masks.push_back(mask); });
}

void ItemAdding::addAnnotation(Annotation::Kind kind) {
    if (kind == Annotation::Kind::prop) {
        model().props().addProp(QStringLiteral("box"), std::nullopt);
        return;
    }
    const double t = document().sourceTime(playback().playhead());
    const QString text = kind == Annotation::Kind::text ? tr("New label") : QString();
    Annotation annotation(kind, rangeFrom(t, annotationSeconds, document().project().sourceDuration),
                          NRect{0.35, 0.35, 0.3, 0.2}, text, RGBAColor::parse(QStringLiteral("#FF5C7A")));
    OverlayPlacement::Item item = OverlayPlacement::Item::of(placementKind(kind));
    if (kind == Annotation::Kind::text) {
        const QSizeF size = model().overlays().labelSize(annotation);
        item = OverlayPlacement::Item::text(size.width(), size.height());
    }
    annotation.rect = model().overlays().freeRect(item, annotation.range.start, annotation.range.end);
    addAndSelect(tr("Add %1").arg(kindName(kind)), Selection::Kind::annotation, annotation.id,
                 [&annotation](Timeline& t) { t.annotations.push_back(annotation); });
}

void ItemAdding::addLayout(LayoutSegment::Layout layout) {
    const double t = document().sourceTime(playback().playhead());
    const LayoutSegment segment(rangeFrom(t, layoutSeconds, document().project().sourceDuration), layout,
                                LayoutSegment::Transition::morph);
    addAndSelect(tr("Add layout"), Selection::Kind::layout, segment.id,
                 [&segment](Timeline& t) { t.layouts.push_back(segment); });
}

void ItemAdding::updateZoom(Project& project, const QUuid& id,
                             const std::function<void(ZoomSegment&)>& change) {
    for (ZoomSegment& zoom : project.timeline.zooms) {
        if (zoom.id == id) {
            change(zoom);
            // A zoom the user adjusted is never replaced when the automatic zooms are rebuilt.
            zoom.source = ZoomSegment::Source::manual;
            return;
        }
    }
}

} // namespace vistrel
