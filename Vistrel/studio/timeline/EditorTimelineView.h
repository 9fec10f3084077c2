#pragma once

#include "Vistrel/editor/editing/BlockEditing.h"
#include "Vistrel/studio/timeline/TimelineActions.h"
#include "Vistrel/studio/timeline/TimelineGeometry.h"
#include "Vistrel/timeline/TimelineMedia.h"

#include <QWidget>

#include <memory>

class QScrollArea;

namespace vistrel {

class BlockLane;
class CaptionsLane;
class CardsLane;
class EditorModel;
class LaneHeaders;
class PlayheadLayer;
class ScenesLane;
class StudioState;
class TimelineControls;
class TimelineRuler;
class VideoLane;

// The Studio's timeline: the controls row over a fixed column of lane headers and the lanes,
// which scroll sideways under the ruler: scenes, cards, video (filmstrip and waveform), zooms,
// layouts, overlays and captions, with the playhead over them all. It owns the zoom and the
// filmstrip and waveform of the recording, and gives each lane a new value when the editor
// changes; a lane repaints only when its value differs, and the playhead moves on its own layer.
// The track scrolls after the playhead wherever it goes (playing, seeking, dragged to an edge).
class EditorTimelineView final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kLaneSpacing = 5;

    EditorTimelineView(EditorModel& model, StudioState& studio, TimelineMediaServices media = {},
                       QWidget* parent = nullptr);
    ~EditorTimelineView() override;

    // The output duration the track shows: the built preview's, else the time map's.
    double duration() const;
    TimelineGeometry geometry() const;
    double pixelsPerSecond() const { return pixelsPerSecond_; }
    void setPixelsPerSecond(double pixelsPerSecond);
    void fitZoom();

    TimelineControls* controls() const { return controls_; }
    TimelineRuler* ruler() const { return ruler_; }
    ScenesLane* scenesLane() const { return scenes_; }
    CardsLane* cardsLane() const { return cards_; }
    VideoLane* videoLane() const { return video_; }
    BlockLane* zoomLane() const { return zooms_; }
    BlockLane* layoutLane() const { return layouts_; }
    BlockLane* overlayLane() const { return overlays_; }
    CaptionsLane* captionsLane() const { return captions_; }
    PlayheadLayer* playheadLayer() const { return playhead_; }
    QScrollArea* trackScroller() const { return track_; }
    TimelineMedia& media() { return *media_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshLanes();
    void refreshPlayhead();
    // Scrolls the track so a moved playhead stays in view, short of the edges.
    void followPlayhead();
    void refreshActive();
    void placeLanes();
    void reloadThumbnails();
    // The output stretch the track's viewport shows now.
    TimeRange onScreen() const;
    void scrolled(int offset);

    EditorModel& model_;
    StudioState& studio_;
    BlockEditing blocks_;
    TimelineActions actions_;
    std::unique_ptr<TimelineMedia> media_;
    double pixelsPerSecond_ = TimelineGeometry::kStartZoom;
    double visibleWidth_ = 800;
    double scrollStep_ = 0;
    std::vector<TimeMap::Piece> thumbnailPieces_;
    QString thumbnailFile_;

    TimelineControls* controls_;
    QScrollArea* body_;
    QWidget* bodyContent_;
    LaneHeaders* headers_;
    QScrollArea* track_;
    QWidget* content_;
    TimelineRuler* ruler_;
    ScenesLane* scenes_;
    CardsLane* cards_;
    VideoLane* video_;
    BlockLane* zooms_;
    BlockLane* layouts_;
    BlockLane* overlays_;
    CaptionsLane* captions_;
    PlayheadLayer* playhead_;
};

} // namespace vistrel
