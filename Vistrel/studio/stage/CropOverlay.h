#pragma once

#include "VistrelCore/look/theme/ResolvedTheme.h"
#include "VistrelCore/project/NRect.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace vistrel {

class EditorModel;

// The crop edited on the video while the crop editor is on: the preview shows the whole picture,
// the part outside the crop is dimmed, the box moves by its inside and resizes by its corners,
// never below a tenth of the picture (CropEdges). Each drag is one undo step. Points are in the video's own
// coordinates on the stage.
class CropOverlay {
    Q_DECLARE_TR_FUNCTIONS(CropOverlay)
public:
    enum class Handle { topLeft, topRight, bottomLeft, bottomRight, body };

    static constexpr double knobSide = 12;
    static constexpr double knobReach = 6;

    explicit CropOverlay(EditorModel& model);

    // The crop after dragging `handle` by (dx, dy) crop units from `start`.
    static NRect adjustedCrop(const NRect& start, Handle handle, double dx, double dy);
    // The uncropped picture on the stage, and the crop box on it; empty without a preview.
    QRectF screen(QSizeF canvas, double scale) const;
    QRectF box(QSizeF canvas, double scale) const;
    std::optional<Handle> handleAt(QPointF point, QSizeF canvas, double scale) const;

    bool press(QPointF point, QSizeF canvas, double scale);
    void move(QPointF point);
    void release();
    bool dragging() const { return handle_.has_value(); }

    // Moves the box by (dx, dy) of the picture, kept inside it; moves that follow each other
    // within a second are one undo step.
    void nudge(double dx, double dy);
    // Back to the whole picture, as its own undo step.
    void reset();
    // Leaves the crop editor; the preview then shows the crop.
    void done();
    // The spoken description of the box, e.g. "Left 13 %, top 0 %, width 75 %, height 100 %".
    static QString accessibleValue(const NRect& crop);

    void paint(QPainter& painter, const ResolvedTheme& theme, QSizeF canvas, double scale) const;

private:
    EditorModel& model_;
    std::optional<Handle> handle_;
    std::optional<NRect> start_;
    QPointF pressedAt_;
    QRectF screenAtPress_;
};

} // namespace vistrel
