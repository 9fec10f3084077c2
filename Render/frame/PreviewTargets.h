#pragma once

// Where the parts of one rendered frame land, for the editor's stage: the visible screen, the
// camera bubble, the cursor, the burnt-in caption line, the brand logo and a card. The stage
// outlines the target under the pointer and opens the matching tool on a click.
//
// Every field is in target coordinates: canvas pixels, origin at the top left, y down. Computed
// afresh for each request; nothing is cached.

#include "VistrelCore/support/TolerantDecoding.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <optional>

namespace vistrel {

class RenderScene;

struct PreviewTargets {
    // Declared in the order the hit test tries them.
    enum class Hit { card, captions, logo, camera, cursor, screen, background };

    QSizeF canvas;
    QRectF screen; // the visible part of the screen layer
    std::optional<QRectF> camera;
    double cameraRadius = 0;       // of the bubble's smaller side, 0...0.5
    std::optional<QPointF> cursor; // the tip
    double cursorSize = 0;         // canvas pixels
    std::optional<QRectF> captions;
    std::optional<QRectF> logo;
    std::optional<QRectF> card; // the whole canvas for a full-screen card, else its panel

    bool operator==(const PreviewTargets&) const = default;

    // The targets of the frame at `outputSeconds` on `canvas`.
    static PreviewTargets make(const RenderScene& scene, double outputSeconds, QSize canvas);

    // What a click at `point` (target coordinates) lands on; `background` when nothing else.
    Hit hit(QPointF point) const;
};

template <>
inline constexpr std::array kEnumTexts<PreviewTargets::Hit> = {
    EnumText<PreviewTargets::Hit>{PreviewTargets::Hit::card, "card"},
    EnumText<PreviewTargets::Hit>{PreviewTargets::Hit::captions, "captions"},
    EnumText<PreviewTargets::Hit>{PreviewTargets::Hit::logo, "logo"},
    EnumText<PreviewTargets::Hit>{PreviewTargets::Hit::camera, "camera"},
    EnumText<PreviewTargets::Hit>{PreviewTargets::Hit::cursor, "cursor"},
    EnumText<PreviewTargets::Hit>{PreviewTargets::Hit::screen, "screen"},
    EnumText<PreviewTargets::Hit>{PreviewTargets::Hit::background, "background"},
};

} // namespace vistrel
