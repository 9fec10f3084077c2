#pragma once

#include "VistrelCore/project/ZoomSegment.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/TimeRange.h"

#include <vector>

namespace vistrel {

struct NiloPreview;

// A previewed assistant plan waiting for Apply, as the editor shows it: the project after the
// plan, and the changes the stage and the timeline mark as not yet applied.
struct NiloProposal {
    Project project;
    std::vector<TimeRange> shownCuts;
    std::vector<ZoomSegment> zoomsAdded;
    std::vector<ZoomSegment> zoomsRemoved;
    std::vector<ZoomSegment> zoomsChanged;
    std::vector<ZoomSegment> zoomsAngled;

    static NiloProposal from(const NiloPreview& preview);

    // The project the player shows while the proposal waits: the plan's project with the live
    // project's timing put back (trims, cuts, speeds, splits, pausing cards, media, audio and a
    // live transcript), so the preview keeps the live time map and the proposed cuts reach the
    // user only as marks.
    Project previewProject(const Project& live) const;

    bool operator==(const NiloProposal&) const = default;
};

} // namespace vistrel
