#pragma once

// The area selector's state, apart from any window: the displays, the pictures the loupe reads,
// the rectangle being dragged or adjusted, the window part highlighted under the pointer, and
// the answer. A drag spans a rectangle, which its corner handles resize and its inside moves;
// the arrow keys move it a pixel (Shift: ten), with Alt they move its bottom-right corner.
// A click without a drag takes the highlighted part at once; Return takes the rectangle (or the
// highlight when there is none), a double click inside it takes it too; Escape cancels.
// Coordinates are global screen pixels. Main thread.

#include "Vistrel/shots/ShotGrabber.h"
#include "VistrelCore/shots/ShotGeometry.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

class ShotSelectionModel {
public:
    struct Display {
        std::uint32_t id = 0;
        QRect bounds;
    };
    // The highlighted rectangle and the text shown beside it.
    struct Snap {
        QRect frame;
        QString label;
        bool operator==(const Snap&) const = default;
    };
    struct Choice {
        std::uint32_t displayID = 0;
        QRect rect;
        bool operator==(const Choice&) const = default;
    };
    using Corner = ShotGeometry::Corner;
    enum class Key { left, right, up, down, confirm, cancel };
    enum class Step { one, ten };
    enum class Nudge { move, resize };
    // What the loupe shows: the pixels around the pointer, the pointer's pixel in the middle
    // (transparent off every picture), and that pixel's colour.
    struct Loupe {
        QImage pixels;
        QColor colour;
        QPoint point;
    };
    using Snapping = std::function<std::optional<Snap>(QPoint pointer, const QRect& displayBounds)>;

    // A press that moves less than this far is a click.
    static constexpr int kDragDistance = 3;
    // A corner's handle answers this far from the corner.
    static constexpr double kHandleReach = 12;
    // Pixels across the loupe; odd, so that the pointer's pixel is in the middle.
    static constexpr int kLoupeCells = 15;

    // `frozen`: the displays' pictures taken before the selector showed, also the loupe's.
    ShotSelectionModel(std::vector<Display> displays, std::vector<ShotGrabber::DisplayImage> frozen, Snapping snapping);

    // The first display (in the system's order) whose bounds contain the point.
    std::optional<std::uint32_t> display(QPoint point) const;
    // The first corner of top-left, top-right, bottom-left, bottom-right within the handle's
    // reach of the point.
    static std::optional<Corner> corner(QPointF point, const QRect& rect);

    // The pointer moved without a button; the highlight follows on refreshSnap().
    void hover(QPoint point);
    // Asks for the highlight under the pointer, when there is no rectangle.
    void refreshSnap();
    void press(QPoint point);
    void drag(QPoint point);
    void release(QPoint point);
    void doubleClick(QPoint point);
    // False for a key the selector does not use.
    bool key(Key key, Step step = Step::one, Nudge nudge = Nudge::move);
    // The selector's windows went away from elsewhere: the same as Escape.
    void close() { finish(std::nullopt); }

    const std::vector<Display>& displays() const { return displays_; }
    const std::vector<ShotGrabber::DisplayImage>& frozen() const { return frozen_; }
    const std::vector<ShotGrabber::DisplayImage>& loupeImages() const { return loupeImages_; }
    // Pictures arriving after the selector showed; ignored once there are frozen ones.
    void setLoupeImages(std::vector<ShotGrabber::DisplayImage> images);

    std::optional<QRect> selection() const { return selection_; }
    std::optional<Snap> snap() const { return selection_ ? std::nullopt : snap_; }
    std::optional<QPoint> pointer() const { return pointer_; }
    bool isDragging() const { return grip_.has_value(); }
    bool isFinished() const { return finished_; }
    std::optional<Loupe> loupe() const;

    // Heard once, with the answer or none when cancelled.
    std::function<void(std::optional<Choice>)> onFinished;
    // Anything drawn changed.
    std::function<void()> onChanged;

private:
    enum class Grip { span, move, topLeft, topRight, bottomLeft, bottomRight };
    void changed();
    void finish(std::optional<Choice> choice);
    void confirm(const QRect& rect);
    // The rectangle kept on the display it started on.
    QRect clamped(QRect rect) const;
    std::optional<QRect> boundsOf(std::uint32_t displayID) const;

    std::vector<Display> displays_;
    std::vector<ShotGrabber::DisplayImage> frozen_;
    std::vector<ShotGrabber::DisplayImage> loupeImages_;
    Snapping snapping_;
    std::optional<QPoint> pointer_;
    std::optional<Snap> snap_;
    bool snapStale_ = true;
    std::optional<QRect> selection_;
    std::optional<std::uint32_t> selectionDisplay_;
    // The press and what it holds while the button is down.
    std::optional<Grip> grip_;
    QPoint pressedAt_;
    QRect pressedSelection_;
    bool moved_ = false;
    bool finished_ = false;
};

} // namespace vistrel
