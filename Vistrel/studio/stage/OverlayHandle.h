#pragma once

#include "Vistrel/editor/EditorSelection.h"

#include "Render/frame/OverlayFrame.h"
#include "VistrelCore/look/OverlayPlacement.h"

#include <QPointF>

#include <optional>

namespace vistrel {

// What a drag on the stage holds of an overlay: the overlay itself, a corner knob, an arrow's end
// or a prop's turn knob.
struct OverlayHandle {
    enum class Part { body, corner, tail, head, rotate };

    Part part = Part::body;
    OverlayPlacement::Corner corner = OverlayPlacement::Corner::topLeft; // for `corner` only

    static OverlayHandle body() { return {}; }
    static OverlayHandle at(OverlayPlacement::Corner corner) { return {Part::corner, corner}; }
    static OverlayHandle of(Part part) { return {part, OverlayPlacement::Corner::topLeft}; }

    bool operator==(const OverlayHandle& other) const {
        return part == other.part && (part != Part::corner || corner == other.corner);
    }

    // The turn knob sits this far (screen points) beyond the middle of a prop's top edge.
    static constexpr double turnReach = 22;

    // The selection a target stands for: a blur's mask, otherwise its annotation.
    static Selection selectionOf(const OverlayFrame::Target& target);
    // Where this part of `target` lies, in canvas points, on a stage drawn at `scale`; nothing
    // for an arrow end the target lacks.
    std::optional<QPointF> point(const OverlayFrame::Target& target, double scale) const;
    // A corner of the target as drawn: the tilted quadrilateral's when it has one.
    static QPointF cornerPoint(OverlayPlacement::Corner corner, const OverlayFrame::Target& target);
};

} // namespace vistrel
