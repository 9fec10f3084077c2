#pragma once

#include "Vistrel/studio/assistant/StudioSuggestion.h"

#include "VistrelCore/project/TimeRange.h"

#include <optional>
#include <vector>

namespace vistrel {

class EditorModel;

// The next steps the Studio offers without being asked, one builder each: tidy the narration
// (or transcribe it first), trim a slow start or end, move or hide a camera that covers clicks,
// and zoom on clicks that have none. Each reads the editor's per-revision values and the camera
// check's answer; none changes the project.
namespace StudioSuggestions {

std::vector<StudioSuggestion> all(EditorModel& model);

std::optional<StudioSuggestion> tidy(EditorModel& model);
std::optional<StudioSuggestion> slowEdges(EditorModel& model);
std::optional<StudioSuggestion> camera(EditorModel& model);
std::optional<StudioSuggestion> zoom(EditorModel& model);

// The pauses the gentle preset would still cut (none without transcript words), and the filler
// words still in the video.
std::vector<TimeRange> remainingPauses(EditorModel& model);
int remainingFillers(EditorModel& model);

} // namespace StudioSuggestions

} // namespace vistrel
