#pragma once

#include "Vistrel/editor/EditorSelection.h"
#include "Vistrel/editor/editing/EditorCommands.h"

#include "Render/frame/OverlayFrame.h"
#include "VistrelCore/look/OverlayPlacement.h"
#include "VistrelCore/project/Project.h"

#include <QSize>
#include <QSizeF>

#include <functional>
#include <optional>
#include <variant>

namespace vistrel {

// Overlay geometry for the stage and the arrow keys: the frame at the playhead, label sizes, a
// free place for a new overlay, drag snapshots and nudging.
class OverlayEditing final : public EditorCommands {
    Q_DECLARE_TR_FUNCTIONS(OverlayEditing)
public:
    // The value of the selected overlay when a drag begins.
    struct OverlaySnapshot {
        std::variant<Annotation, PrivacyMask> overlay;
        bool operator==(const OverlaySnapshot&) const = default;
    };

    explicit OverlayEditing(EditorModel& model) : EditorCommands(model) {}

    std::optional<OverlayFrame> overlayFrame() const;
    QSizeF labelSize(const Annotation& annotation) const;
    NRect freeRect(const OverlayPlacement::Item& item, double from, double to) const;
    std::optional<OverlaySnapshot> overlaySnapshot(const std::optional<Selection>& selection) const;
    bool nudgeOverlay(int dx, int dy);
    static void updateAnnotation(Project& project, const QUuid& id,
                                 const std::function<void(Annotation&)>& change);
    static void updateMask(Project& project, const QUuid& id,
                           const std::function<void(PrivacyMask&)>& change);
    // Puts the mask `original` at `rect`; a tracked mask keeps its motion, every keyframe moved
    // by as much (kept inside the picture).
    static void moveMask(Project& project, const PrivacyMask& original, const NRect& rect);
    // The canvas the stage draws the preview on.
    QSize previewCanvas() const;
};

} // namespace vistrel
