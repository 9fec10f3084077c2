#include "Vistrel/editor/editing/AngleEditing.h"

#include "Vistrel/editor/EditorModel.h"

namespace vistrel {

QString AngleEditing::title(Target target) {
    switch (target) {
    case Target::thisZoom:
        return tr("This zoom");
    case Target::allZooms:
        return tr("All zooms");
    case Target::wholeVideo:
        return tr("Whole video");
    }
    return {};
}

std::optional<ZoomSegment> AngleEditing::selectedZoom() const {
    if (!session().selection() || session().selection()->kind != Selection::Kind::zoom) return std::nullopt;
    const std::vector<ZoomSegment>& zooms = document().project().timeline.zooms;
    const auto found = std::find_if(zooms.begin(), zooms.end(), [this](const ZoomSegment& zoom) {
        return zoom.id == session().selection()->id;
    });
    if (found == zooms.end()) return std::nullopt;
    return *found;
}

AngleEditing::Target AngleEditing::defaultAngleTarget() const {
    if (selectedZoom()) return Target::thisZoom;
    const AngleSettings& angles = document().project().look().angles;
    if (angles.scope == AngleScope::wholeVideo && angles.angle) return Target::wholeVideo;
    return Target::allZooms;
}

ZoomAngle AngleEditing::angle(Target target) const {
    if (target == Target::thisZoom)
        if (const std::optional<ZoomSegment> zoom = selectedZoom())
            return document().project().zoomAngle(*zoom);
    return document().project().look().angles.angle.value_or(ZoomAngle());
}

void AngleEditing::applyAngle(Project& project, const std::function<void(ZoomAngle&)>& change,
                              const QUuid& zoomID) {
    std::vector<ZoomSegment>& zooms = project.timeline.zooms;
    const auto found = std::find_if(zooms.begin(), zooms.end(),
                                    [&zoomID](const ZoomSegment& zoom) { return zoom.id == zoomID; });
    if (found == zooms.end()) return;
    ZoomAngle angle = project.zoomAngle(*found);
    change(angle);
    found->angle = angle;
    found->source = ZoomSegment::Source::manual; // rebuilding the automatic zooms keeps it
}

void AngleEditing::applyLookAngle(Project& project, const std::function<void(ZoomAngle&)>& change,
                                  Target target) {
    Look look = project.look();
    ZoomAngle angle = look.angles.angle.value_or(ZoomAngle());
    change(angle);
    look.angles.angle = angle;
    look.angles.scope = target == Target::wholeVideo ? AngleScope::wholeVideo : AngleScope::allZooms;
    // A flat angle without variation is stored as no angle at all.
    if (angle.position == AnglePosition::flat && !look.angles.vary) look.angles = AngleSettings();
    project.setLook(look);
    for (ZoomSegment& zoom : project.timeline.zooms)
        zoom.angle.reset();
}

void AngleEditing::setVaryAngles(Project& project, bool vary) {
    Look look = project.look();
    look.angles.vary = vary;
    if (vary && !look.angles.angle) look.angles.angle = ZoomAngle();
    if (!vary && (!look.angles.angle || look.angles.angle->position == AnglePosition::flat))
        look.angles = AngleSettings();
    project.setLook(look);
}

void AngleEditing::switchAngleTarget(Target to, Target from) {
    if (to == Target::thisZoom || to == from) return;
    const ZoomAngle shown = angle(from);
    document().edit(to == Target::wholeVideo ? tr("Whole video angle") : tr("Zoom angles"),
                    [&shown, to](Project& project) {
                        applyLookAngle(
                            project, [&shown](ZoomAngle& angle) { angle = shown; }, to);
                    });
}

} // namespace vistrel
