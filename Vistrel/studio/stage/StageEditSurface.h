#pragma once

#include "Vistrel/studio/stage/CameraDragOverlay.h"
#include "Vistrel/studio/stage/CropOverlay.h"
#include "Vistrel/studio/stage/OverlayEditLayer.h"

#include <QRectF>
#include <QSizeF>
#include <QWidget>

class QShortcut;

namespace vistrel {

class CropToolbar;
class EditorModel;
class StudioState;

// The editing layer laid over the player on the stage: it draws the open tool's target, the
// overlays' outlines, knobs and snapping guides, the camera bubble's edge and the crop box, and
// sends the pointer to the crop box, the camera bubble, the overlays or, failing those, opens the
// tool for what was clicked in the video. It only draws on the screen: nothing of it reaches the
// player's frames or an export. A drag cut short (the window loses focus, the stage hides) ends
// like a release, so its undo step is closed.
class StageEditSurface final : public QWidget {
    Q_OBJECT
public:
    StageEditSurface(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    // Where the video lies in this widget, the canvas it shows and its scale.
    void setVideo(const QRectF& video, QSizeF canvas, double scale);
    const QRectF& video() const { return video_; }
    double scale() const { return scale_; }
    QSizeF canvas() const { return canvas_; }

    EditorModel& model() const { return model_; }
    StudioState& studio() const { return studio_; }
    OverlayEditLayer& overlays() { return overlays_; }
    CameraDragOverlay& camera() { return camera_; }
    CropOverlay& crop() { return crop_; }
    CropToolbar* cropToolbar() const { return cropToolbar_; }

    // A click on the video at `point` (video coordinates) that no layer took.
    void tap(QPointF point);
    // Ends whatever drag runs, as a release does.
    void cancelDrags();
    // The label over the video while it previews the assistant's proposal.
    static QString proposalLabel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    enum class Grab { none, crop, camera, overlay, tap };

    bool layersShown() const;
    QPointF inVideo(QPointF widgetPoint) const { return widgetPoint - video_.topLeft(); }
    void hover(QPointF point);
    void placeCropToolbar();
    void paintProposalLabel(QPainter& painter, const ResolvedTheme& theme) const;
    void refresh();

    EditorModel& model_;
    StudioState& studio_;
    OverlayEditLayer overlays_;
    CameraDragOverlay camera_;
    CropOverlay crop_;
    CropToolbar* cropToolbar_;
    QShortcut* escape_;
    QRectF video_;
    QSizeF canvas_{1280, 720};
    double scale_ = 1;
    Grab grab_ = Grab::none;
};

} // namespace vistrel
