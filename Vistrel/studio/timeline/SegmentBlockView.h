#pragma once

#include "Vistrel/studio/timeline/TimelineAccessibility.h"
#include "Vistrel/studio/timeline/TimelineActions.h"
#include "Vistrel/studio/timeline/TimelineLanes.h"

#include <QCoreApplication>
#include <QWidget>

#include <optional>

namespace vistrel {

// One block on a block lane. A click selects it (a zoom also moves the playhead to its start);
// dragging its body moves it, dragging an edge resizes it, each drag one undo step; its menu and
// its accessible actions select it, jump to its start, delete it and move it by a second.
class SegmentBlockView final : public QWidget, public AccessibleTimelineItem {
    Q_OBJECT
public:
    static constexpr double kMinWidth = 6;
    static constexpr double kHandleWidth = 6;
    static constexpr double kMoveThreshold = 2;
    static constexpr double kEdgeThreshold = 1;
    // The shortest output length an edge drag leaves.
    static constexpr double kMinOutputSeconds = 0.2;
    static constexpr double kStepSeconds = 1;

    // What the block shows and how it is placed.
    struct Shown {
        TimelineBlock block;
        bool selected = false;
        double pixelsPerSecond = 40;
        double maxEnd = 0;
        double height = 22;
        double top = 3;
        double opacity = 1; // a paused zoom lane dims its blocks
        bool operator==(const Shown&) const = default;
    };

    enum class Edge { leading, trailing };

    // The output range after a body drag of `seconds` from `start`, held inside 0…maxEnd.
    static TimeRange moved(const TimeRange& start, double seconds, double maxEnd);
    // The output range after dragging one edge by `seconds`.
    static TimeRange resized(const TimeRange& start, double seconds, Edge edge, double maxEnd);

    SegmentBlockView(TimelineActions actions, QWidget* parent = nullptr);

    const Shown& shown() const { return shown_; }
    void setShown(const Shown& shown);

    void select();
    void jumpToStart();
    void remove();

    QStringList accessibleActionNames() const override;
    void doAccessibleAction(const QString& name) override;
    bool accessibleSelected() const override { return shown_.selected; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class Grip { body, leading, trailing };
    struct Drag {
        Grip grip = Grip::body;
        double pressX = 0; // global
        TimeRange startRange;
        TimeRange startSource;
        bool started = false;
    };

    Grip gripAt(double x) const;
    void finishDrag();

    TimelineActions actions_;
    Shown shown_;
    std::optional<Drag> drag_;
};

} // namespace vistrel
