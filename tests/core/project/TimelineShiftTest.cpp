#include "VistrelCore/project/TimelineShift.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

// One item of every ranged kind, so each transform is seen on every list.
Timeline everyKind(TimeRange range) {
    Timeline timeline;
    timeline.cuts.emplace_back(range, Cut::Reason::filler);
    timeline.speeds.emplace_back(range, 2);
    timeline.zooms.emplace_back(range, 2, ZoomSegment::Focus::fixed({0.5, 0.5}), ZoomSegment::Source::manual);
    timeline.masks.emplace_back(range, NRect::unit, PrivacyMask::Style::solid, QStringLiteral("card"));
    timeline.annotations.emplace_back(Annotation::Kind::text, range, NRect{0.25, 0.5, 0.5, 0.25},
                                      QStringLiteral("hello"), RGBAColor::coral());
    timeline.layouts.emplace_back(range, LayoutSegment::Layout::sideBySide, LayoutSegment::Transition::fade);
    timeline.looks.emplace_back(range, std::nullopt, 0.1);
    return timeline;
}

std::vector<TimeRange> allRanges(const Timeline& t) {
    std::vector<TimeRange> ranges;
    for (const auto& i : t.cuts)
        ranges.push_back(i.range);
    for (const auto& i : t.speeds)
        ranges.push_back(i.range);
    for (const auto& i : t.zooms)
        ranges.push_back(i.range);
    for (const auto& i : t.masks)
        ranges.push_back(i.range);
    for (const auto& i : t.annotations)
        ranges.push_back(i.range);
    for (const auto& i : t.layouts)
        ranges.push_back(i.range);
    for (const auto& i : t.looks)
        ranges.push_back(i.range);
    return ranges;
}

} // namespace

TEST(TimelineShift, ShiftMovesEveryTimeAndKeepsEverythingElse) {
    Timeline timeline = everyKind({1, 3});
    timeline.trimStart = 0.5;
    timeline.trimEnd = 9;
    timeline.masks[0].track = std::vector<MaskKeyframe>{{1.5, NRect{0.1, 0.1, 0.2, 0.2}}, {1, NRect::unit}};
    timeline.splits = {5, 2};
    timeline.joins = {JoinPoint(4, JoinPoint::Transition::fade)};

    const Timeline shifted = TimelineShift::shifted(timeline, -2);
    EXPECT_EQ(shifted.trimStart, -1.5);
    EXPECT_EQ(shifted.trimEnd, 7);
    EXPECT_EQ(allRanges(shifted), std::vector<TimeRange>(7, TimeRange(-1, 1)));
    EXPECT_EQ(shifted.splits, (std::vector<double>{3, 0}));
    EXPECT_EQ(shifted.joins[0].time, 2);
    const auto& track = *shifted.masks[0].track;
    EXPECT_EQ(track[0], (MaskKeyframe{-0.5, NRect{0.1, 0.1, 0.2, 0.2}}));
    EXPECT_EQ(track[1], (MaskKeyframe{-1, NRect::unit}));

    // Putting the times back restores the timeline exactly: ids, styles and texts never changed.
    EXPECT_EQ(TimelineShift::shifted(shifted, 2), timeline);
    EXPECT_EQ(TimelineShift::shifted(timeline, 0), timeline);

    Timeline untrimmed;
    EXPECT_FALSE(TimelineShift::shifted(untrimmed, 4).trimEnd);
}

TEST(TimelineShift, ClipKeepsOnlyWhatOverlapsTheRangeByMoreThanHalfAMillisecond) {
    const struct {
        TimeRange item;
        std::optional<TimeRange> clipped;
    } cases[] = {
        {{1, 3.0004}, std::nullopt}, // overlaps by 0.0004 s
        {{1, 3.001}, TimeRange(3, 3.001)},
        {{4, 9}, TimeRange(4, 5)},
        {{3.5, 4.5}, TimeRange(3.5, 4.5)}, // inside: unchanged
        {{2, 6}, TimeRange(3, 5)},
        {{5, 7}, std::nullopt}, // only touches the end
        {{0, 1}, std::nullopt}, // before the range
    };
    for (const auto& c : cases) {
        Timeline timeline = everyKind(c.item);
        timeline.masks[0].track = std::vector<MaskKeyframe>{{0, NRect::unit}, {10, NRect::unit}};
        timeline.trimStart = 1;
        timeline.trimEnd = 8;
        const Timeline clipped = TimelineShift::clipped(timeline, {3, 5});
        EXPECT_EQ(clipped.trimStart, 0);
        EXPECT_FALSE(clipped.trimEnd);
        if (!c.clipped) {
            EXPECT_TRUE(allRanges(clipped).empty()) << c.item.start << "..." << c.item.end;
            continue;
        }
        EXPECT_EQ(allRanges(clipped), std::vector<TimeRange>(7, *c.clipped))
            << c.item.start << "..." << c.item.end;
        // Only the range changed; mask keyframes are not clipped.
        Timeline expected = timeline;
        expected.trimStart = 0;
        expected.trimEnd.reset();
        expected.cuts[0].range = expected.speeds[0].range = expected.zooms[0].range =
            expected.masks[0].range = expected.annotations[0].range = expected.layouts[0].range =
                expected.looks[0].range = *c.clipped;
        EXPECT_EQ(clipped, expected);
    }
}

TEST(TimelineShift, ClipKeepsSplitsAndJoinsStrictlyInside) {
    Timeline timeline;
    timeline.splits = {3.0004, 3.001, 4.9994, 4.9996, 2, 6};
    for (const double time : {3.0, 4.0, 5.0, 3.0001})
        timeline.joins.emplace_back(time, JoinPoint::Transition::cut);
    const Timeline clipped = TimelineShift::clipped(timeline, {3, 5});
    EXPECT_EQ(clipped.splits, (std::vector<double>{3.001, 4.9994}));
    ASSERT_EQ(clipped.joins.size(), 2u);
    EXPECT_EQ(clipped.joins[0], timeline.joins[1]);
    EXPECT_EQ(clipped.joins[1], timeline.joins[3]);
}

TEST(TimelineShift, MapPlacesPositionsAndRectanglesIntoTheFit) {
    Timeline timeline = everyKind({1, 2});
    timeline.zooms.emplace_back(TimeRange(2, 3), 3, ZoomSegment::Focus::fixed({0, 1}),
                                ZoomSegment::Source::manual);
    timeline.zooms.emplace_back(TimeRange(3, 4), 3, ZoomSegment::Focus::followCursor(),
                                ZoomSegment::Source::autoClick);
    timeline.masks[0].track = std::vector<MaskKeyframe>{{1.5, NRect{0.5, 0.5, 0.5, 0.5}}};

    const NRect fit{0.25, 0, 0.5, 1};
    const Timeline mapped = TimelineShift::mapped(timeline, fit);
    EXPECT_EQ(mapped.zooms[0].focus, ZoomSegment::Focus::fixed({0.5, 0.5}));
    EXPECT_EQ(mapped.zooms[1].focus, ZoomSegment::Focus::fixed({0.25, 1}));
    EXPECT_EQ(mapped.zooms[2].focus, ZoomSegment::Focus::followCursor());
    EXPECT_EQ(mapped.masks[0].rect, (NRect{0.25, 0, 0.5, 1}));
    EXPECT_EQ((*mapped.masks[0].track)[0], (MaskKeyframe{1.5, NRect{0.5, 0.5, 0.25, 0.5}}));
    EXPECT_EQ(mapped.annotations[0].rect, (NRect{0.375, 0.5, 0.25, 0.25}));
    EXPECT_EQ(allRanges(mapped), allRanges(timeline));

    EXPECT_EQ(TimelineShift::mapped(timeline, NRect::unit), timeline);
}
