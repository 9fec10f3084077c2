// The camera angles of a project's zooms, as one angle per zoom and as a track over time.

#include "VistrelCore/project/Project.h"

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/look/AngleResolver.h"

#include <algorithm>

namespace vistrel {
namespace {

std::optional<ZoomAngle> wholeVideoAngle(const AngleSettings& settings) {
    if (settings.scope == AngleScope::wholeVideo && settings.angle && !settings.angle->isFlat())
        return settings.angle;
    return std::nullopt;
}

} // namespace

QHash<QUuid, ZoomAngle> Project::resolvedZoomAngles() const {
    return AngleResolver::angles(timeline.zooms, look().angles);
}

ZoomAngle Project::zoomAngle(const ZoomSegment& zoom) const {
    const QHash<QUuid, ZoomAngle> resolved = resolvedZoomAngles();
    if (const auto angle = resolved.constFind(zoom.id); angle != resolved.constEnd()) return *angle;
    return zoom.angle.value_or(ZoomAngle());
}

std::optional<ZoomAngle> Project::representativeAngle() const {
    if (const auto whole = wholeVideoAngle(look().angles)) return whole;

    const QHash<QUuid, ZoomAngle> resolved = resolvedZoomAngles();
    std::vector<ZoomAngle> collected;
    for (const ZoomSegment* zoom : AngleResolver::byStart(timeline.zooms))
        if (const auto angle = resolved.constFind(zoom->id); angle != resolved.constEnd())
            collected.push_back(*angle);
    if (collected.empty()) return std::nullopt;

    auto uses = [&](AnglePosition position) {
        return std::count_if(collected.begin(), collected.end(),
                             [&](const ZoomAngle& angle) { return angle.position == position; });
    };
    // The first angle of the most used position, which is the first angle when no position is
    // used twice: max_element keeps the first of equal counts.
    return *std::max_element(collected.begin(), collected.end(), [&](const ZoomAngle& a, const ZoomAngle& b) {
        return uses(a.position) < uses(b.position);
    });
}

bool Project::hasZoomAngles() const {
    return !resolvedZoomAngles().isEmpty() || wholeVideoAngle(look().angles).has_value();
}

AngleTrack Project::angleTrack(const InputLog& log) const {
    if (zoomsPaused == true) return AngleTrack({}, look().angles, log.clicks);
    return AngleTrack(timeline.zooms, look().angles, log.clicks);
}

} // namespace vistrel
