#pragma once

#include "Vistrel/studio/timeline/ProposalMarks.h"
#include "Vistrel/studio/timeline/TimelineAccessibility.h"
#include "Vistrel/studio/timeline/TimelineActions.h"
#include "Vistrel/studio/timeline/TimelineGeometry.h"
#include "Vistrel/studio/timeline/TimelineLane.h"
#include "Vistrel/studio/timeline/TimelineLanes.h"

#include <QCoreApplication>
#include <QHash>

#include <optional>

class QAbstractButton;

namespace vistrel {

class EmptyTrackHint;
class ProposalMarksView;
class SegmentBlockView;

// What a block lane shows.
struct BlockLaneValue {
    TimelineGeometry geometry;
    std::vector<TimelineBlock> blocks;
    std::optional<Selection> selection;
    int rowCount = 1;       // overlays
    bool paused = false;    // zooms
    bool hasCamera = false; // layouts
    std::vector<ProposalMark> proposal; // zooms: the assistant proposal's changes
    bool operator==(const BlockLaneValue&) const = default;
};

// A lane of blocks: the zooms, the layout segments or the overlays (blurs and annotations, in as
// many rows as overlapping ones need). Each block is a child view kept by id, so a drag keeps its
// state while the lane follows the project under it. Empty layout and overlay lanes offer their
// first items; a double click on the zoom lane adds a zoom at the playhead, and the zoom lane
// marks what the assistant's waiting proposal would change over its blocks.
class BlockLane final : public TimelineLane<BlockLaneValue>, public AccessibleTimelineItem {
    Q_DECLARE_TR_FUNCTIONS(BlockLane)
public:
    enum class Kind { zooms, layouts, overlays };
    static constexpr double kRowHeight = 28;

    BlockLane(Kind kind, TimelineActions actions, QWidget* parent = nullptr);

    // The lane's height for `rows` rows at the row height `row`.
    static double laneHeight(double row, int rows);
    SegmentBlockView* blockView(const QUuid& id) const { return views_.value(id); }
    // The zoom lane's marks of the assistant's proposal; null on the other lanes.
    ProposalMarksView* proposalMarks() const { return marks_; }

    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }
    QStringList accessibleActionNames() const override;
    void doAccessibleAction(const QString& name) override;

protected:
    void valueChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void makeHint();
    void placeHint();
    void refreshHintText();
    void refreshName();

    Kind kind_;
    TimelineActions actions_;
    QHash<QUuid, SegmentBlockView*> views_;
    EmptyTrackHint* hint_ = nullptr;
    ProposalMarksView* marks_ = nullptr;
    std::vector<QAbstractButton*> hintButtons_;
};

} // namespace vistrel
