#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/project/Timeline.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

namespace {

using Kind = TimeMap::Hold::Kind;

Timeline withCut(double start, double end) {
    Timeline timeline;
    timeline.cuts.push_back(Cut(TimeRange(start, end), Cut::Reason::manual));
    return timeline;
}

Timeline withSpeed(double start, double end, double speed) {
    Timeline timeline;
    timeline.speeds.push_back(SpeedRange(TimeRange(start, end), speed));
    return timeline;
}

void expectRanges(const std::vector<TimeRange>& actual, const std::vector<TimeRange>& expected, const char* name) {
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].start, expected[i].start, 1e-9) << name << " clip " << i;
        EXPECT_NEAR(actual[i].end, expected[i].end, 1e-9) << name << " clip " << i;
    }
}

} // namespace

TEST(TimelineClips, EditPointsAndClips) {
    const struct {
        const char* name;
        Timeline timeline;
        std::vector<TimeMap::HoldRequest> holds;
        double duration;
        std::vector<double> splits;
        std::vector<double> editPoints;
        std::vector<TimeRange> clips;
    } cases[] = {
        {"plain recording", {}, {}, 30, {}, {}, {{0, 30}}},
        {"cut", withCut(10, 12), {}, 30, {}, {10}, {{0, 10}, {10, 28}}},
        {"speed change", withSpeed(5, 8, 2), {}, 20, {}, {5, 6.5}, {{0, 5}, {5, 6.5}, {6.5, 18.5}}},
        {"split after a cut", withCut(10, 12), {}, 30, {15}, {10, 13}, {{0, 10}, {10, 13}, {13, 28}}},
        {"split inside a cut", withCut(10, 12), {}, 30, {11}, {10}, {{0, 10}, {10, 28}}},
        {"too close to the start", {}, {}, 30, {0.01}, {}, {{0, 30}}},
        {"too close to the end", {}, {}, 30, {29.99}, {}, {{0, 30}}},
        {"too close to the previous point", withCut(10, 12), {}, 30, {12.01}, {10}, {{0, 10}, {10, 28}}},
        {"just over the spacing after the previous point", withCut(10, 12), {}, 30, {12.03}, {10, 10.03},
         {{0, 10}, {10, 10.03}, {10.03, 28}}},
        {"chapter pause", {}, {{Kind::chapter(QUuid::createUuid()), 10, 2}}, 20, {}, {10, 12}, {{0, 10}, {12, 22}}},
        {"title and end cards", {}, {{Kind::title(), 0, 3}, {Kind::end(), 0, 4}}, 10, {}, {}, {{3, 13}}},
        {"no pieces", {}, {{Kind::title(), 0, 3}}, 0, {1}, {}, {}},
    };
    for (const auto& c : cases) {
        const TimeMap map(c.timeline, c.holds, c.duration);
        const std::vector<double> points = map.editPoints(c.splits);
        ASSERT_EQ(points.size(), c.editPoints.size()) << c.name;
        for (std::size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(points[i], c.editPoints[i], 1e-9) << c.name;
        expectRanges(map.clips(c.splits), c.clips, c.name);
    }
}

TEST(TimelineClips, ClipAtTime) {
    const TimeMap map(withCut(10, 12), {{Kind::chapter(QUuid::createUuid()), 20, 2}}, 30);
    // Output: clip 0...10, clip 10...18, chapter pause 18...20, clip 20...30.
    const struct {
        double time;
        std::optional<TimeRange> clip;
    } cases[] = {
        {-1, TimeRange(20, 30)}, {0, TimeRange(0, 10)},   {9.99, TimeRange(0, 10)}, {10, TimeRange(10, 18)},
        {19, TimeRange(20, 30)}, {25, TimeRange(20, 30)}, {99, TimeRange(20, 30)},
    };
    for (const auto& c : cases) EXPECT_EQ(map.clip(c.time, {}), c.clip) << c.time;

    EXPECT_EQ(TimeMap().clip(1, {}), std::nullopt);
}

TEST(TimelineClips, AddSplit) {
    const struct {
        double time;
        bool added;
        std::vector<double> splits;
    } cases[] = {
        {4.00, false, {2, 4.03}},
        {4.06, false, {2, 4.03}},
        {4.09, true, {2, 4.03, 4.09}},
        {1, true, {1, 2, 4.03}},
        {std::numeric_limits<double>::infinity(), false, {2, 4.03}},
        {std::numeric_limits<double>::quiet_NaN(), false, {2, 4.03}},
    };
    for (const auto& c : cases) {
        Timeline timeline;
        timeline.splits = {2, 4.03};
        EXPECT_EQ(timeline.addSplit(c.time), c.added) << c.time;
        EXPECT_EQ(timeline.splits, c.splits) << c.time;
    }
}
