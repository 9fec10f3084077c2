#pragma once

#include "Vistrel/studio/timeline/TimelineAccessibility.h"
#include "Vistrel/studio/timeline/TimelineActions.h"
#include "Vistrel/studio/timeline/TimelineGeometry.h"
#include "Vistrel/studio/timeline/TimelineLane.h"
#include "Vistrel/studio/timeline/TimelineLanes.h"

#include <QCoreApplication>

#include <cstdint>
#include <optional>

namespace vistrel {

class TimelineMedia;

// What the video lane shows. The marks and the time map change only with the revision, so they
// are not compared; the media's counts are, so new thumbnails and levels repaint the lane.
struct VideoLaneValue {
    TimelineGeometry geometry;
    std::int64_t revision = -1;
    std::vector<TimeRange> red; // proposed removals, output time
    std::optional<TimeRange> rangeSelection;
    bool selectionIsClip = false;
    std::size_t thumbsLoaded = 0;
    std::size_t peakCount = 0;
    bool hasNoAudio = false;

    TimeMap timeMap;
    std::vector<TimelineSpeedMark> speeds;
    std::vector<double> cutMarkers;
    std::vector<double> splitMarkers;

    bool operator==(const VideoLaneValue& other) const {
        return geometry == other.geometry && revision == other.revision && red == other.red &&
               rangeSelection == other.rangeSelection && selectionIsClip == other.selectionIsClip &&
               thumbsLoaded == other.thumbsLoaded && peakCount == other.peakCount && hasNoAudio == other.hasNoAudio;
    }
};

// The recording along output time: its filmstrip and waveform (only the visible window is drawn),
// speed changes, cuts and splits, proposed removals in red and the clip or range selection. A
// click selects the clip under the pointer and moves the playhead there; a drag selects a range.
class VideoLane final : public TimelineLane<VideoLaneValue>, public AccessibleTimelineItem {
    Q_DECLARE_TR_FUNCTIONS(VideoLane)
public:
    static constexpr double kHeight = 44;
    static constexpr double kDragThreshold = 3;
    static constexpr double kWaveBarPitch = 3;

    VideoLane(TimelineActions actions, const TimelineMedia& media, QWidget* parent = nullptr);

    QStringList accessibleActionNames() const override;
    void doAccessibleAction(const QString& name) override;
    QString accessibleValue() const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }
    // The speed marks, cuts, proposed cuts and the no-audio badge.
    std::vector<PaintedElement> paintedElements() const override;

protected:
    void valueChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintFilmstrip(QPainter& painter, const QRectF& area);
    void paintWaveform(QPainter& painter, const QRectF& area);
    void paintMarks(QPainter& painter, const QRectF& area);
    void paintSelection(QPainter& painter);
    void paintNoAudio(QPainter& painter);
    QRectF noAudioRect() const;

    TimelineActions actions_;
    const TimelineMedia& media_;
    std::optional<double> pressX_;
    std::optional<double> rangeAnchor_;
};

} // namespace vistrel
