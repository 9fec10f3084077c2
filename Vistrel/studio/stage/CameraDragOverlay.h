#pragma once

#include "VistrelCore/look/CameraStyle.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"
#include "VistrelCore/project/NPoint.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>

class QPainter;

namespace vistrel {

class EditorModel;
struct Look;

// The camera bubble moved by hand on the stage: hovering shows its edge, a click opens the Camera
// tool, a drag moves the bubble's centre freely, and a drop near one of the nine standard places
// snaps it there. The whole drag is one undo step. Exists only while the bubble is shown as a
// bubble at the playhead. Points are in the video's own coordinates on the stage.
class CameraDragOverlay {
    Q_DECLARE_TR_FUNCTIONS(CameraDragOverlay)
public:
    static constexpr double moveThreshold = 3; // points before a press becomes a drag
    static constexpr double snapDistance = 0.05;

    CameraDragOverlay(EditorModel& model, std::function<void()> onTap);

    // A camera recording, the camera shown, and picture in picture at the playhead.
    bool isActive() const;
    // The bubble on a stage drawn at `scale` for `canvas`; empty when inactive.
    QRectF bubble(QSizeF canvas, double scale) const;
    // Where a bubble at `anchor` would have its centre, as fractions of the canvas (y down).
    static NPoint anchorCenter(const Look& look, CameraStyle::Anchor anchor, QSizeF canvas);
    // The anchor whose centre lies nearest `centre` (ties keep the earlier anchor).
    static CameraStyle::Anchor nearestAnchor(const Look& look, NPoint centre, QSizeF canvas);

    bool press(QPointF point, QSizeF canvas, double scale);
    void move(QPointF point);
    void release();
    bool dragging() const { return pressed_; }
    void setHovering(bool hovering) { hovering_ = hovering; }
    bool hovering() const { return hovering_; }

    void paint(QPainter& painter, const ResolvedTheme& theme, QSizeF canvas, double scale) const;

private:
    EditorModel& model_;
    std::function<void()> onTap_;
    bool pressed_ = false;
    bool hovering_ = false;
    std::optional<NPoint> dragStart_;
    QPointF pressedAt_;
    QSizeF canvas_;
    double scale_ = 1;
};

} // namespace vistrel
