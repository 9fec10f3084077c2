// Applying a layout template: format, camera layout and bubble together, and a fresh layout lane.

#include "VistrelCore/project/Project.h"

#include "VistrelCore/look/LayoutTemplate.h"

#include <algorithm>

namespace vistrel {

void Project::applyTemplate(const LayoutTemplate& layoutTemplate) {
    // The format first, on its own, so the current version records the new aspect before the
    // camera moves.
    updateLook([&](Look& look) { look.aspect = layoutTemplate.aspect; });
    updateLook([&](Look& look) { layoutTemplate.applyTo(look); });

    timeline.layouts.clear();
    if (layoutTemplate.cameraIntro > 0 && media.camera) {
        const double start = timeline.trimStart;
        const double end = std::max(start, std::min(sourceDuration, start + layoutTemplate.cameraIntro));
        timeline.layouts.emplace_back(TimeRange(start, end), LayoutSegment::Layout::cameraOnly,
                                      LayoutSegment::Transition::morph);
    }
}

} // namespace vistrel
