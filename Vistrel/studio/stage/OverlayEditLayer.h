#pragma once

#include "Vistrel/studio/stage/OverlayDrag.h"

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QPointF>
#include <QRectF>

#include <array>
#include <optional>

class QPainter;

namespace vistrel {

class EditorModel;
class StudioState;

// The overlays shown at the playhead made editable on the video: their outlines, the knobs of
// the selected one and the guides a drag snaps to are drawn over the player (never into the
// video), and the pointer grabs exactly what the renderer drew, from the same overlay frame.
// Points are in the video's own coordinates on the stage (canvas point × scale). Main thread only.
class OverlayEditLayer {
public:
    // Grabbed within this many points around a drawn knob.
    static constexpr double knobSide = 11;
    static constexpr double knobReach = 6;

    struct Hit {
        Selection selection;
        OverlayHandle handle;
    };
    // Where a prop's turn knob, the start of its turn line and its resize knob lie for a frame
    // `frame` (stage points) turned by `rotation` degrees.
    struct KnobPoints {
        QPointF turn;
        QPointF lineStart;
        QPointF resize;
    };

    OverlayEditLayer(EditorModel& model, StudioState& studio);

    // What lies under `point`: the selected overlay's knobs first, then the overlays, topmost first.
    std::optional<Hit> hit(QPointF point, double scale) const;
    // A press on what lies under `point`; answers whether the layer took it.
    bool press(QPointF point, double scale);
    void move(QPointF point, OverlayDrag::Keys keys);
    // The drag is over, by a release or cut short; nothing when none runs.
    void release();
    bool dragging() const { return drag_.has_value(); }
    const std::optional<OverlayDrag>& drag() const { return drag_; }

    void paint(QPainter& painter, const ResolvedTheme& theme, double scale) const;

    static KnobPoints knobPoints(const QRectF& frame, double rotation);
    // The knobs the selected target shows, with the part each holds, in stage points.
    static std::vector<std::pair<QPointF, OverlayHandle>> knobs(const OverlayFrame::Target& target, double scale);

private:
    std::optional<OverlayFrame::Target> selectedTarget(const OverlayFrame& frame) const;
    void paintOutline(QPainter& painter, const ResolvedTheme& theme, const OverlayFrame::Target& target,
                      bool selected, double scale) const;
    void paintGuides(QPainter& painter, const ResolvedTheme& theme, const OverlayFrame& frame, double scale) const;
    void paintKnobs(QPainter& painter, const ResolvedTheme& theme, const OverlayFrame::Target& target,
                    double scale) const;

    EditorModel& model_;
    StudioState& studio_;
    std::optional<OverlayDrag> drag_;
    QPointF pressedAt_;
};

} // namespace vistrel
