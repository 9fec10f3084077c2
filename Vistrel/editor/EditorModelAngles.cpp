// Zoom angles: which target the angle editor speaks of, the angle it shows, and how a change
// is written for one zoom, for all zooms or for the whole video.

#include "Vistrel/editor/EditorModel.h"

namespace vistrel {

QString EditorModel::title(AngleTarget target) {
    switch (target) {
    case AngleTarget::thisZoom: return tr("This zoom");
    case AngleTarget::allZooms: return tr("All zooms");
    case AngleTarget::wholeVideo: return tr("Whole video");
    }
    return {};
}

std::optional<ZoomSegment> EditorModel::selectedZoom() const {
    if (!selection_ || selection_->kind != Selection::Kind::zoom) return std::nullopt;
    const std::vector<ZoomSegment>& zooms = project_.timeline.zooms;
    const auto found = std::find_if(zooms.begin(), zooms.end(),
                                    [this](const ZoomSegment& zoom) { return zoom.id == selection_->id; });
    if (found == zooms.end()) return std::nullopt;
    return *found;
}

EditorModel::AngleTarget EditorModel::defaultAngleTarget() const {
    if (selectedZoom()) return AngleTarget::thisZoom;
    const AngleSettings& angles = project_.look().angles;
    if (angles.scope == AngleScope::wholeVideo && angles.angle) return AngleTarget::wholeVideo;
    return AngleTarget::allZooms;
}

ZoomAngle EditorModel::angle(AngleTarget target) const {
    if (target == AngleTarget::thisZoom)
        if (const std::optional<ZoomSegment> zoom = selectedZoom()) return project_.zoomAngle(*zoom);
    return project_.look().angles.angle.value_or(ZoomAngle());
}

void EditorModel::applyAngle(Project& project, const std::function<void(ZoomAngle&)>& change, const QUuid& zoomID) {
    std::vector<ZoomSegment>& zooms = project.timeline.zooms;
    const auto found =
        std::find_if(zooms.begin(), zooms.end(), [&zoomID](const ZoomSegment& zoom) { return zoom.id == zoomID; });
    if (found == zooms.end()) return;
    ZoomAngle angle = project.zoomAngle(*found);
    change(angle);
    found->angle = angle;
    found->source = ZoomSegment::Source::manual; // rebuilding the automatic zooms keeps it
}

void EditorModel::applyLookAngle(Project& project, const std::function<void(ZoomAngle&)>& change, AngleTarget target) {
    Look look = project.look();
    ZoomAngle angle = look.angles.angle.value_or(ZoomAngle());
    change(angle);
    look.angles.angle = angle;
    look.angles.scope = target == AngleTarget::wholeVideo ? AngleScope::wholeVideo : AngleScope::allZooms;
    // A flat angle without variation is stored as no angle at all.
    if (angle.position == AnglePosition::flat && !look.angles.vary) look.angles = AngleSettings();
    project.setLook(look);
    for (ZoomSegment& zoom : project.timeline.zooms) zoom.angle.reset();
}

void EditorModel::setVaryAngles(Project& project, bool vary) {
    Look look = project.look();
    look.angles.vary = vary;
    if (vary && !look.angles.angle) look.angles.angle = ZoomAngle();
    if (!vary && (!look.angles.angle || look.angles.angle->position == AnglePosition::flat))
        look.angles = AngleSettings();
    project.setLook(look);
}

void EditorModel::switchAngleTarget(AngleTarget to, AngleTarget from) {
    if (to == AngleTarget::thisZoom || to == from) return;
    const ZoomAngle shown = angle(from);
    edit(to == AngleTarget::wholeVideo ? tr("Whole video angle") : tr("Zoom angles"), [&shown, to](Project& project) {
        applyLookAngle(project, [&shown](ZoomAngle& angle) { angle = shown; }, to);
    });
}

} // namespace vistrel
