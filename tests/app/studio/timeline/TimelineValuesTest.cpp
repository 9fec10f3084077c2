// The timeline's arithmetic: geometry and its window, ruler intervals, block drags and their
// clamps, the recording ranges written for them, overlay rows, range texts and the marks of an
// assistant proposal.

#include "Vistrel/editor/NiloProposal.h"
#include "Vistrel/editor/editing/BlockEditing.h"
#include "Vistrel/studio/timeline/ProposalMarks.h"
#include "Vistrel/studio/timeline/SegmentBlockView.h"
#include "Vistrel/studio/timeline/TimelineGeometry.h"
#include "Vistrel/studio/timeline/TimelineLanes.h"
#include "Vistrel/studio/timeline/TimelineRuler.h"
#include "Vistrel/studio/timeline/TimelineTexts.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

TEST(TimelineGeometry, TrackAndWindowFollowZoomWidthAndScrollStep) {
    struct Case {
        double duration, zoom, visible, step;
        double trackWidth, lower, upper;
    };
    const Case cases[] = {
        {0, 40, 800, 0, 800, 0, 800},               // nothing built: the visible width
        {0, 40, 100, 0, 200, 0, 200},               // never narrower than 200
        {600, 240, 1000, 0, 144'040, 0, 2400},      // ten minutes at the widest zoom
        {600, 240, 300, 4000, 144'040, 3600, 5200}, // narrow view: 400 behind, 1200 ahead
        {10, 40, 800, 0, 800, 0, 800},              // a short video fills the view
        {NAN, 40, 800, 0, 800, 0, 800},             // no usable duration
    };
    for (const Case& c : cases) {
        const TimelineGeometry g = TimelineGeometry::make(c.duration, c.zoom, c.visible, c.step);
        EXPECT_DOUBLE_EQ(g.trackWidth, c.trackWidth) << c.duration << " " << c.zoom;
        EXPECT_DOUBLE_EQ(g.window.lower, c.lower) << c.duration << " " << c.step;
        EXPECT_DOUBLE_EQ(g.window.upper, c.upper) << c.duration << " " << c.step;
    }
}

TEST(TimelineGeometry, ScrollStepsAre400PointsAndFitKeepsTheZoomRange) {
    EXPECT_EQ(TimelineGeometry::scrollStepFor(399), 0);
    EXPECT_EQ(TimelineGeometry::scrollStepFor(400), 400);
    EXPECT_EQ(TimelineGeometry::scrollStepFor(1234), 1200);
    EXPECT_EQ(TimelineGeometry::scrollStepFor(NAN), 0);
    EXPECT_EQ(TimelineGeometry::scrollStepFor(-5), 0);
    EXPECT_EQ(TimelineGeometry::fittedZoom(0, 850, 40), 40);
    EXPECT_EQ(TimelineGeometry::fittedZoom(20, 850, 40), 40);
    // An hour fits too, below the slider's range.
    EXPECT_DOUBLE_EQ(TimelineGeometry::fittedZoom(3600, 850, 40), 800.0 / 3600);
    EXPECT_DOUBLE_EQ(TimelineGeometry::lowestZoom(3600, 850), 800.0 / 3600);
    EXPECT_EQ(TimelineGeometry::lowestZoom(20, 850), TimelineGeometry::kMinZoom);
    EXPECT_EQ(TimelineGeometry::fittedZoom(20, 30, 40), TimelineGeometry::kMinZoom);
    EXPECT_EQ(TimelineGeometry::fittedZoom(1, 850, 40), 240);
    const TimelineGeometry g = TimelineGeometry::make(10, 40, 800, 0);
    EXPECT_EQ(g.timeAt(-30), 0);
    EXPECT_EQ(g.timeAt(200), 5);
    EXPECT_EQ(g.timeAt(5000), 10);
}

TEST(TimelineRuler, LabelsNeverCrowd) {
    struct Case {
        double zoom, major, minor;
    };
    for (const Case& c : {Case{40, 2, 0.5}, Case{240, 0.5, 0.1}, Case{6, 10, 2}, Case{0.01, 3600, 600}}) {
        const TimelineRuler::Intervals intervals = TimelineRuler::intervals(c.zoom);
        EXPECT_EQ(intervals.major, c.major) << c.zoom;
        EXPECT_EQ(intervals.minor, c.minor) << c.zoom;
    }
}

TEST(SegmentBlockView, DragsStayInsideTheVideoAndKeepTheMinimumLength) {
    const TimeRange block(10, 13);
    using Edge = SegmentBlockView::Edge;
    // Moves keep the length and stop at both ends.
    EXPECT_EQ(SegmentBlockView::moved(block, 100, 60), TimeRange(57, 60));
    EXPECT_EQ(SegmentBlockView::moved(block, -100, 60), TimeRange(0, 3));
    EXPECT_EQ(SegmentBlockView::moved(block, 2.5, 60), TimeRange(12.5, 15.5));
    // Edges leave 0.2 s and never pass 0 or the end.
    EXPECT_NEAR(SegmentBlockView::resized(block, -100, Edge::trailing, 60).duration(), 0.2, 1e-9);
    EXPECT_EQ(SegmentBlockView::resized(block, 100, Edge::trailing, 60), TimeRange(10, 60));
    EXPECT_NEAR(SegmentBlockView::resized(block, 100, Edge::leading, 60).start, 12.8, 1e-9);
    EXPECT_EQ(SegmentBlockView::resized(block, -100, Edge::leading, 60), TimeRange(0, 13));
}

TEST(BlockEditing, RecordingRangesKeepTheLengthOnAMoveAndATenthOnAResize) {
    const TimeMap map(TimeMap::Edits{.cuts = {TimeRange(10, 20)}}, {}, 60);
    using Gesture = BlockEditing::Gesture;
    // A move across a cut keeps the recording length.
    EXPECT_EQ(BlockEditing::sourceRange(map, 60, TimeRange(5, 8), 12, 15, Gesture::move), TimeRange(22, 25));
    // Held inside the recording.
    EXPECT_EQ(BlockEditing::sourceRange(map, 60, TimeRange(5, 8), 49, 52, Gesture::move), TimeRange(57, 60));
    // A resize to almost nothing keeps a tenth of a second, but not past the recording's end.
    EXPECT_NEAR(BlockEditing::sourceRange(map, 60, TimeRange(5, 8), 3, 3.01, Gesture::resize).duration(), 0.1, 1e-9);
    EXPECT_EQ(BlockEditing::sourceRange(map, 60, TimeRange(5, 8), 50, 50, Gesture::resize), TimeRange(60, 60));
}

TEST(BlockEditing, APropLeavesItsClickOnlyWhenMovedMoreThanASecond) {
    struct Case {
        double newStart;
        BlockEditing::Gesture gesture;
        bool attached;
    };
    const Case cases[] = {{10.8, BlockEditing::Gesture::move, true},
                          {11.5, BlockEditing::Gesture::move, false},
                          {13, BlockEditing::Gesture::resize, true}};
    for (const Case& c : cases) {
        Project project;
        Annotation prop;
        prop.kind = Annotation::Kind::prop;
        prop.range = TimeRange(10, 12);
        prop.prop = PropStyle(QStringLiteral("pointer"));
        prop.prop->click = 3;
        project.timeline.annotations.push_back(prop);
        BlockEditing::setRange(project, Selection::annotation(prop.id), TimeRange(c.newStart, c.newStart + 2),
                               prop.range, c.gesture);
        EXPECT_EQ(project.timeline.annotations[0].prop->click.has_value(), c.attached) << c.newStart;
        EXPECT_EQ(project.timeline.annotations[0].range.start, c.newStart);
    }
}

TEST(BlockEditing, RemovesEveryItemWithTheIdAndNothingForAnUnknownOne) {
    Project project;
    ZoomSegment zoom;
    zoom.range = TimeRange(1, 2);
    project.timeline.zooms = {zoom, zoom, ZoomSegment()};
    const Project before = project;
    BlockEditing::removeItem(project, Selection::zoom(QUuid::createUuid()));
    EXPECT_EQ(project, before);
    BlockEditing::removeItem(project, Selection::zoom(zoom.id));
    EXPECT_EQ(project.timeline.zooms.size(), 1u);
}

TEST(TimelineLanes, OverlappingOverlaysTakeRowsAndTouchingOnesShareOne) {
    EXPECT_EQ(TimelineLanes::laneRows({}), std::vector<int>{});
    EXPECT_EQ(TimelineLanes::laneRows({TimeRange(0, 2), TimeRange(2, 4)}), (std::vector<int>{0, 0}));
    EXPECT_EQ(TimelineLanes::laneRows({TimeRange(0, 5), TimeRange(1, 6), TimeRange(2, 7)}),
              (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(TimelineLanes::laneRows({TimeRange(3, 5), TimeRange(0, 4), TimeRange(4.5, 6)}),
              (std::vector<int>{1, 0, 0}));
}

TEST(TimelineLanes, SplitsNearACutAreHiddenAndItemsInACutCollapse) {
    Project project;
    project.sourceDuration = 60;
    project.timeline.cuts = {Cut(TimeRange(10, 20), Cut::Reason::manual)};
    project.timeline.splits = {30, 25.015, 15};
    ZoomSegment inside;
    inside.range = TimeRange(12, 14);
    project.timeline.zooms = {inside};
    const TimelineLanes lanes = TimelineLanes::build(project, project.timeMap());
    EXPECT_EQ(lanes.cutMarkers, std::vector<double>{10});
    EXPECT_EQ(lanes.splitMarkers, (std::vector<double>{20, 15.015}));
    ASSERT_EQ(lanes.zooms.size(), 1u);
    EXPECT_EQ(lanes.zooms[0].range, TimeRange(10, 10));
}

TEST(TimelineLanes, AZoomBlockNamesWhatItZoomsIntoAndItsAngle) {
    Project project;
    project.sourceDuration = 20;
    ZoomSegment plain, targeted;
    plain.range = TimeRange(1, 2);
    plain.scale = 2;
    targeted.range = TimeRange(4, 7);
    targeted.scale = 2.3;
    project.timeline.zooms = {plain, targeted};
    const QHash<QUuid, QString> targets{{targeted.id, QStringLiteral("New project")}};

    const TimelineLanes flat = TimelineLanes::build(project, project.timeMap(), targets);
    ASSERT_EQ(flat.zooms.size(), 2u);
    const QString scale = TimelineTexts::scaleText(2.3);
    EXPECT_EQ(flat.zooms[0].title, TimelineTexts::scaleText(2));
    EXPECT_EQ(flat.zooms[1].title, scale + QStringLiteral(" · New project"));
    EXPECT_EQ(flat.zooms[1].help, scale + QStringLiteral(" zoom into “New project” · click to jump to it, drag to move"));
    EXPECT_EQ(flat.zooms[1].accessibilityLabel(), QStringLiteral("Zoom, ") + scale + QStringLiteral(" · New project, 0:04 to 0:07"));
    EXPECT_FALSE(flat.zooms[1].angle);

    // A tilt chosen for every zoom: each block carries the angle's title and its badge.
    project.updateLook([](Look& look) { look.angles.angle = ZoomAngle(AnglePosition::highLeft, ZoomAngle::kDefaultDepth); });
    const TimelineLanes tilted = TimelineLanes::build(project, project.timeMap(), targets);
    EXPECT_EQ(tilted.zooms[1].title, scale + QStringLiteral(" · New project · High left"));
    EXPECT_EQ(tilted.zooms[1].angle, AnglePosition::highLeft);
    EXPECT_EQ(tilted.zooms[0].title, TimelineTexts::scaleText(2) + QStringLiteral(" · High left"));
}

TEST(TimelineProposalMarks, AnAngledZoomCarriesItsNewAngleForTheBadge) {
    Project live;
    live.sourceDuration = 20;
    ZoomSegment zoom;
    zoom.range = TimeRange(2, 5);
    live.timeline.zooms = {zoom};
    NiloProposal proposal;
    proposal.project = live;
    zoom.angle = ZoomAngle(AnglePosition::lowRight, 0.6);
    proposal.project.timeline.zooms = {zoom};
    proposal.zoomsAngled = {zoom};
    const TimelineProposalMarks marks = TimelineProposalMarks::build(&proposal, live, live.timeMap());
    ASSERT_EQ(marks.zooms.size(), 1u);
    EXPECT_EQ(marks.zooms[0].kind, ProposalMark::Kind::angled);
    EXPECT_EQ(marks.zooms[0].angle, AnglePosition::lowRight);
    EXPECT_TRUE(marks.zooms[0].label.startsWith(QStringLiteral("Proposed · "))) << marks.zooms[0].label.toStdString();
}

TEST(TimelineProposalMarks, ChangedZoomsMarkOnlyTheTimeTheyGiveUpInOutputTime) {
    Project live;
    live.sourceDuration = 60;
    live.timeline.cuts = {Cut(TimeRange(0, 10), Cut::Reason::manual)}; // output = source − 10 after it
    ZoomSegment moved, grown, gone;
    moved.range = TimeRange(20, 24);
    grown.range = TimeRange(30, 32);
    gone.range = TimeRange(40, 42);
    live.timeline.zooms = {moved, grown, gone};
    EXPECT_EQ(TimelineProposalMarks::build(nullptr, live, live.timeMap()), TimelineProposalMarks());

    NiloProposal proposal;
    proposal.project = live;
    proposal.shownCuts = {TimeRange(1, 2)};
    ZoomSegment movedAway = moved, longer = grown, stranger, added;
    movedAway.range = TimeRange(50, 54);
    longer.range = TimeRange(29, 33);
    stranger.range = TimeRange(11, 12); // no counterpart in the live project
    added.range = TimeRange(44, 46);
    added.scale = 2;
    proposal.zoomsRemoved = {gone};
    proposal.zoomsChanged = {movedAway, longer, stranger};
    proposal.zoomsAdded = {added};
    const TimelineProposalMarks marks = TimelineProposalMarks::build(&proposal, live, live.timeMap());
    EXPECT_EQ(marks.shownCuts, proposal.shownCuts);
    ASSERT_EQ(marks.zooms.size(), 3u);
    // The removed zoom whole, then the whole old range of the one moved away; the grown one gives
    // up nothing.
    EXPECT_EQ(marks.zooms[0].kind, ProposalMark::Kind::removed);
    EXPECT_EQ(marks.zooms[0].range, TimeRange(30, 32));
    EXPECT_EQ(marks.zooms[0].accessibilityLabel, QStringLiteral("Zoom Nilo would remove, 0:30 to 0:32"));
    EXPECT_EQ(marks.zooms[1].range, TimeRange(10, 14));
    EXPECT_EQ(marks.zooms[2].kind, ProposalMark::Kind::added);
    EXPECT_EQ(marks.zooms[2].range, TimeRange(34, 36));
    EXPECT_EQ(marks.zooms[2].label, QStringLiteral("Proposed · 2.0×"));
    EXPECT_EQ(marks.zooms[2].help, QStringLiteral("Proposed · 2.0×: Nilo would add this zoom"));
}

TEST(TimelineTexts, RangesReadAsMinutesAndSeconds) {
    EXPECT_EQ(TimelineTexts::timeRangeText(65.9, 3725), QStringLiteral("1:05 to 62:05"));
    EXPECT_EQ(TimelineTexts::timeRangeText(-3, 0.4), QStringLiteral("0:00 to 0:00"));
    EXPECT_EQ(TimelineTexts::timeRangeText(NAN, 1), QStringLiteral("0:00 to 0:01"));
}

} // namespace
} // namespace vistrel
