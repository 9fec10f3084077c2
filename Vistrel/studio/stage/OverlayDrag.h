#pragma once

#include "Vistrel/editor/editing/OverlayEditing.h"
#include "Vistrel/studio/stage/OverlayHandle.h"

#include <QCoreApplication>
#include <QPointF>

#include <optional>
#include <vector>

namespace vistrel {

class EditorModel;

// One drag of an overlay on the stage, from the press to the release. The press selects the
// overlay and gives the stage the arrow keys; from 3 points of travel on, each move recomputes the
// overlay from its value at the press and the whole translation (so nothing accumulates) and
// changes the project at once inside the document's gesture, which the release closes as one
// undo step. All conversions use the overlay frame of the press, even when the preview is rebuilt
// meanwhile. Main thread only.
class OverlayDrag {
    Q_DECLARE_TR_FUNCTIONS(OverlayDrag)
public:
    // The keys held at a move: Ctrl turns snapping off, Shift turns a prop in 15° steps.
    struct Keys {
        bool snapping = true;
        bool angleSteps = false;
    };
    // The guides the last move snapped to, in fractions of the visible picture.
    struct Guides {
        std::vector<double> x;
        std::vector<double> y;
        bool empty() const { return x.empty() && y.empty(); }
    };

    static constexpr double moveThreshold = 3;     // screen points before a press becomes a drag
    static constexpr double snapDistance = 6;      // screen points
    static constexpr double smallestSize = 0.02;   // of the picture, when resizing
    static constexpr double detachDistance = 0.03; // of the visible picture, for a prop on a click

    // Starts a drag of `handle` of the overlay `selection` shown in `frame`; nothing when the
    // project no longer has that overlay.
    static std::optional<OverlayDrag> press(EditorModel& model, const Selection& selection, const OverlayFrame& frame,
                                            OverlayHandle handle, double scale);

    // The pointer is `translation` screen points from where it was pressed.
    void move(QPointF translation, Keys keys);
    // The drag is over (released, or cut short). Answers whether a prop left its click.
    bool end();

    bool moving() const { return moving_; }
    const Selection& selection() const { return selection_; }
    OverlayHandle handle() const { return handle_; }
    const Guides& guides() const { return guides_; }

    // The text the detach notice shows.
    static QString detachedNotice();

private:
    OverlayDrag(EditorModel& model, Selection selection, OverlayHandle handle, OverlayEditing::OverlaySnapshot base,
                OverlayFrame frame, QPointF anchor, double scale);

    void apply(QPointF translation, Keys keys);
    void resize(QPointF translation, QPointF delta);
    void moveBody(QPointF delta);
    void moveArrowEnd(QPointF delta);
    void turn(QPointF translation, Keys keys);
    bool detachFromClick();
    NPoint snapPoint(NPoint point);
    QPointF snapRect(NPoint origin, QSizeF size);
    void change(const QString& name, const std::function<void(Project&)>& edit);

    EditorModel* model_;
    Selection selection_;
    OverlayHandle handle_;
    OverlayEditing::OverlaySnapshot base_;
    OverlayFrame frame_;
    QPointF anchor_;
    double scale_;
    bool moving_ = false;
    QPointF threshold_;
    Guides guides_;
};

} // namespace vistrel
