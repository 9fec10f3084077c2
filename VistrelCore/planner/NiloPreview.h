#pragma once

#include "VistrelCore/assistant/NiloStepResult.h"
#include "VistrelCore/look/AspectRatio.h"
#include "VistrelCore/project/Project.h"

#include <optional>
#include <vector>

namespace vistrel {

struct NiloContext;
struct NiloPlan;

// A plan run on a copy of the project: what each step did, the project the user gets on Apply,
// and the difference in plain words. Pure; runs on the caller's thread and never throws.
struct NiloPreview {
    Project project;
    std::vector<NiloStepResult> steps; // one per plan step
    std::vector<TimeRange> cuts;
    std::vector<TimeRange> shownCuts;
    std::vector<ZoomSegment> zoomsAdded;
    std::vector<ZoomSegment> zoomsRemoved;
    std::vector<ZoomSegment> zoomsChanged;
    std::vector<ZoomSegment> zoomsAngled;
    std::optional<AspectRatio> format; // the format to show, when it changed
    std::optional<QString> versionChange;
    QStringList changes;
    double durationBefore = 0;
    double durationAfter = 0;

    NiloPreview(const NiloPlan& plan, const Project& input, const NiloContext& context);

    // Whether any step changed the project.
    bool hasChanges() const;
};

} // namespace vistrel
