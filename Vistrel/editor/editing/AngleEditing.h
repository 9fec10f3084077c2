#pragma once

#include "Vistrel/editor/editing/EditorCommands.h"

#include "VistrelCore/look/ZoomAngle.h"
#include "VistrelCore/project/Project.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace vistrel {

// Zoom angles: which target the angle editor speaks of, the angle it shows, and how a change
// is written for one zoom, for all zooms or for the whole video.
class AngleEditing final : public EditorCommands {
    Q_DECLARE_TR_FUNCTIONS(AngleEditing)
public:
    enum class Target { thisZoom, allZooms, wholeVideo };

    explicit AngleEditing(EditorModel& model) : EditorCommands(model) {}

    std::optional<ZoomSegment> selectedZoom() const;
    Target defaultAngleTarget() const;
    ZoomAngle angle(Target target) const;
    void switchAngleTarget(Target to, Target from);
    static void applyAngle(Project& project, const std::function<void(ZoomAngle&)>& change,
                           const QUuid& zoomID);
    static void applyLookAngle(Project& project, const std::function<void(ZoomAngle&)>& change,
                               Target target);
    static void setVaryAngles(Project& project, bool vary);
    static QString title(Target target);
};

} // namespace vistrel
