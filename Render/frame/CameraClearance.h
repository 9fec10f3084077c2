#pragma once

// Finds the clicks of a recording that the picture-in-picture camera bubble hides in the
// finished video, and proposes an anchor for the bubble at which it hides none of them. A click
// is hidden when, at the moment it is shown, the bubble's rectangle covers the click point or at
// least 40 % of the clicked element. Geometry follows the frame renderer without the tilt, in
// target coordinates (canvas pixels, origin top left, y down).
//
// Pure computation on copies; the scenes it builds are private to the call.

#include "VistrelCore/inputs/ClickEvent.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/look/CameraStyle.h"
#include "VistrelCore/project/NRect.h"

#include <QRectF>
#include <QSize>

#include <optional>
#include <vector>

namespace vistrel {

class Project;
class RenderScene;

struct CoveredClick {
    ClickEvent click;
    double outputTime = 0; // where the click is shown on the edited timeline

    bool operator==(const CoveredClick&) const = default;
};

namespace CameraClearance {

struct Result {
    std::vector<CoveredClick> covered; // in time order
    // The first anchor that clears every click; absent when none does or nothing is covered.
    std::optional<CameraStyle::Anchor> anchor;

    bool operator==(const Result&) const = default;

    static const Result none;
};

inline const Result Result::none{};

// The covered clicks of `log` and the anchor to move the bubble to.
Result check(const Project& project, const InputLog& log, QSize canvas);

// The left clicks that `scene` covers, in time order.
std::vector<CoveredClick> coveredClicks(const std::vector<ClickEvent>& clicks, const RenderScene& scene,
                                        QSize canvas);
// Whether any click is covered; stops at the first.
bool anyCovered(const std::vector<ClickEvent>& clicks, const RenderScene& scene, QSize canvas);

// Where a normalised area is drawn at `outputSeconds` (zoom applied, tilt not); a rectangle of
// zero size gives the point.
QRectF canvasRect(const RenderScene& scene, const NRect& area, double outputSeconds, QSize canvas);

} // namespace CameraClearance

} // namespace vistrel
