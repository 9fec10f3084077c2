#pragma once

#include "Vistrel/editor/editing/EditorCommands.h"

#include "VistrelCore/project/Project.h"

#include <QUuid>

#include <vector>

namespace vistrel {

struct PIIFinding;

// Privacy blurs: the blurs made from a privacy scan's findings, a track written into a blur, and
// the inspector's "Stop following".
class BlurEditing final : public EditorCommands {
    Q_DECLARE_TR_FUNCTIONS(BlurEditing)
public:
    explicit BlurEditing(EditorModel& model) : EditorCommands(model) {}

    // Adds one blur per finding as one step, then follows the face blurs as the long job.
    void blurSensitiveInfo(const std::vector<PIIFinding>& findings);
    // The inspector's "Stop following" step.
    void stopFollowing(const QUuid& id);
    // Appends the masks, skipping each that repeats one already there (same label, overlapping
    // time, centres closer than 0.02).
    static void addSensitiveMasks(Project& project, const std::vector<PrivacyMask>& masks);
    static void setMaskTrack(Project& project, const std::vector<MaskKeyframe>& track, const QUuid& id);
    static void stopFollowing(Project& project, const QUuid& id);
};

} // namespace vistrel
