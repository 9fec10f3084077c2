#pragma once

#include "Vistrel/editor/editing/EditorCommands.h"

#include "VistrelCore/engine/PausePreset.h"
#include "VistrelCore/engine/PauseSearch.h"
#include "VistrelCore/engine/ZoomStyle.h"
#include "VistrelCore/project/Project.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel {

// Cutting and re-timing the recording: pause searches and their removal, split, clips, speed,
// deleting every zoom and zoom styles.
class TimelineEditing final : public EditorCommands {
    Q_DECLARE_TR_FUNCTIONS(TimelineEditing)
public:
    explicit TimelineEditing(EditorModel& model) : EditorCommands(model) {}

    void findPauses(PausePreset preset);
    void removePauses();
    std::vector<TimeRange> pauseProposalOutputRanges();
    void split();
    void selectClip(double outputTime);
    bool selectedRangeIsClip();
    std::optional<double> selectedRangeSpeed();
    void changeSpeed(double factor);
    void deleteAllZooms();
    void applyZoomStyle(Project& project, ZoomStyle style, bool rebuild) const;

private:
    void publishPauseSearch(PausePreset preset, const PauseSearch& search, bool fromTranscript);

    std::int64_t pauseSearchToken_ = 0;
};

} // namespace vistrel
