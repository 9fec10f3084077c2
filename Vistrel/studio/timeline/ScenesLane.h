#pragma once

#include "Vistrel/studio/timeline/TimelineAccessibility.h"
#include "Vistrel/studio/timeline/TimelineActions.h"
#include "Vistrel/studio/timeline/TimelineGeometry.h"
#include "Vistrel/studio/timeline/TimelineLane.h"
#include "Vistrel/studio/timeline/TimelineLanes.h"

#include <QCoreApplication>

#include <optional>

class QAbstractButton;

namespace vistrel {

class EmptyTrackHint;

struct ScenesLaneValue {
    TimelineGeometry geometry;
    std::vector<SceneSpan> spans;
    std::optional<QUuid> active;
    std::vector<TimeRange> red;
    bool busy = false;
    std::int64_t revision = -1;
    bool operator==(const ScenesLaneValue&) const = default;
};

// The chapters as scenes, each with the first words spoken in it; a click jumps to a scene. The
// scene under the playhead is outlined. Proposed cuts are drawn over it in red.
class ScenesLane final : public TimelineLane<ScenesLaneValue>, public AccessibleTimelineItem {
    Q_DECLARE_TR_FUNCTIONS(ScenesLane)
public:
    static constexpr double kHeight = 36;
    static constexpr double kMinWidth = 24;
    static constexpr double kGap = 4;

    ScenesLane(TimelineActions actions, QWidget* parent = nullptr);

    // A scene's block in lane points; the open last scene ends at the duration.
    QRectF blockRect(const SceneSpan& span) const;

    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }
    std::vector<PaintedElement> paintedElements() const override;
    void doPaintedAction(const QString& key, const QString& action) override;

protected:
    void valueChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    const SceneSpan* spanAt(QPointF point) const;

    TimelineActions actions_;
    EmptyTrackHint* hint_;
    QAbstractButton* write_;
};

} // namespace vistrel
