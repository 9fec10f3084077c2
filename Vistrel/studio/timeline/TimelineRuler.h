#pragma once

#include "Vistrel/studio/timeline/TimelineAccessibility.h"
#include "Vistrel/studio/timeline/TimelineActions.h"
#include "Vistrel/studio/timeline/TimelineGeometry.h"
#include "Vistrel/studio/timeline/TimelineLane.h"

#include <QCoreApplication>
#include <QTimer>

namespace vistrel {

// The time ruler over the lanes, and the playhead's handle: a press or drag on it scrubs the
// player to the time under the pointer, the release seeks exactly there. Its accessible element
// is the playhead, with step and jump actions. Draws only the geometry's window. While a drag
// lasts, the time under a still pointer is read again as the track scrolls beneath it, so holding
// the playhead at an edge keeps the timeline moving.
class TimelineRuler final : public TimelineLane<TimelineGeometry>, public AccessibleTimelineItem {
    Q_DECLARE_TR_FUNCTIONS(TimelineRuler)
public:
    static constexpr double kHeight = 16;
    static constexpr double kMinMajorSpacing = 56;
    static constexpr long kMostTicks = 50'000;
    // How often a drag reads the pointer again while the track may scroll under it.
    static constexpr int kEdgeScrollMs = 30;

    // The labelled interval for a zoom and the short ticks' interval for it.
    struct Intervals {
        double major = 0;
        double minor = 0;
    };
    static Intervals intervals(double pixelsPerSecond);

    TimelineRuler(TimelineActions actions, QWidget* parent = nullptr);

    QStringList accessibleActionNames() const override;
    void doAccessibleAction(const QString& name) override;
    QString accessibleValue() const override;
    // Adjustable: a slider over the video's seconds.
    QAccessible::Role accessibleRole() const override { return QAccessible::Slider; }
    std::optional<Range> accessibleRange() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void scrubTo(double x);
    // The pointer's last place in the drag, read again where the track has moved under it.
    void rescrub();
    void endDrag();
    void seekBy(double seconds);

    TimelineActions actions_;
    bool dragging_ = false;
    QPointF dragPointer_; // on the screen
    double scrubbedX_ = 0;
    QTimer edgeScroll_;
};

} // namespace vistrel
