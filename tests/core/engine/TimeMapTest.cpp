#include "VistrelCore/engine/TimeMap.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

namespace {

using Kind = TimeMap::Hold::Kind;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TimeMap::Edits cut(double start, double end) { return {0, std::nullopt, {TimeRange(start, end)}, {}}; }

struct Mapping {
    enum Direction { toOutput, keptToOutput, toSource } direction;
    double from;
    std::optional<double> expected; // absent: not kept
};

void expectMappings(const TimeMap& map, std::initializer_list<Mapping> mappings) {
    for (const Mapping& m : mappings) {
        switch (m.direction) {
        case Mapping::toOutput:
            EXPECT_DOUBLE_EQ(map.outputTime(m.from), *m.expected) << "source " << m.from;
            break;
        case Mapping::keptToOutput:
            EXPECT_EQ(map.keptOutputTime(m.from), m.expected) << "kept source " << m.from;
            break;
        case Mapping::toSource:
            EXPECT_DOUBLE_EQ(map.sourceTime(m.from), *m.expected) << "output " << m.from;
            break;
        }
    }
}

} // namespace

TEST(TimeMap, PlainRecordingIsTheIdentity) {
    const TimeMap map(TimeMap::Edits{}, {}, 10);
    ASSERT_EQ(map.pieces().size(), 1u);
    EXPECT_EQ(map.pieces()[0], (TimeMap::Piece{TimeRange(0, 10), 1, 0}));
    EXPECT_EQ(map.outputDuration(), 10);
    expectMappings(map, {{Mapping::toOutput, 4.25, 4.25}, {Mapping::toSource, 7.5, 7.5}});
}

TEST(TimeMap, BadDurationGivesAnEmptyMap) {
    for (const double duration : {kNaN, -3.0, std::numeric_limits<double>::infinity()}) {
        const TimeMap map(TimeMap::Edits{}, {{Kind::title(), 0, 3}}, duration);
        EXPECT_TRUE(map.pieces().empty());
        EXPECT_TRUE(map.holds().empty());
        EXPECT_EQ(map.outputTime(5), 0);
        EXPECT_FALSE(map.keptOutputTime(5));
        EXPECT_EQ(map.sourceTime(5), 0);
        EXPECT_EQ(map.outputRange(), TimeRange(0, 0));
    }
}

TEST(TimeMap, TrimCutAndSpeedMappings) {
    const TimeMap trimmed(TimeMap::Edits{2, 8, {}, {}}, {}, 10);
    ASSERT_EQ(trimmed.pieces().size(), 1u);
    expectMappings(trimmed, {{Mapping::toOutput, 1, 0},
                             {Mapping::keptToOutput, 1, std::nullopt},
                             {Mapping::toOutput, 9, 6},
                             {Mapping::toSource, 7, 8}});

    const TimeMap withCut(cut(3, 4), {}, 10);
    ASSERT_EQ(withCut.pieces().size(), 2u);
    EXPECT_EQ(withCut.pieces()[1], (TimeMap::Piece{TimeRange(4, 10), 1, 3}));
    expectMappings(withCut, {{Mapping::keptToOutput, 3.5, std::nullopt},
                             {Mapping::toOutput, 3.5, 3},
                             {Mapping::toOutput, 3, 3},
                             {Mapping::toSource, 3, 4},
                             {Mapping::toOutput, 12, 9}});
    EXPECT_EQ(withCut.outputDuration(), 9);

    const TimeMap fast(TimeMap::Edits{0, std::nullopt, {}, {{TimeRange(2, 4), 2}, {TimeRange(5, 6), 0}, {TimeRange(6, 7), -1}}}, {},
                       10);
    ASSERT_EQ(fast.pieces().size(), 3u);
    EXPECT_EQ(fast.pieces()[1], (TimeMap::Piece{TimeRange(2, 4), 2, 2}));
    EXPECT_EQ(fast.pieces()[2].outputStart, 3);
    expectMappings(fast, {{Mapping::toOutput, 3, 2.5}, {Mapping::toSource, 2.5, 3}});
}

TEST(TimeMap, SliversAndOverlappingSpeeds) {
    const TimeMap slivers(TimeMap::Edits{0, std::nullopt, {TimeRange(2, 3), TimeRange(3.0004, 5)}, {}}, {}, 10);
    ASSERT_EQ(slivers.pieces().size(), 2u);
    EXPECT_EQ(slivers.pieces()[1].source, TimeRange(5, 10));

    // The speed range with the latest start wins at each midpoint.
    const TimeMap overlapping(TimeMap::Edits{0, std::nullopt, {}, {{TimeRange(1, 5), 2}, {TimeRange(3, 4), 4}}}, {}, 6);
    ASSERT_EQ(overlapping.pieces().size(), 5u);
    EXPECT_EQ(overlapping.pieces()[2].speed, 4);
    EXPECT_EQ(overlapping.pieces()[3].speed, 2);
}

TEST(TimeMap, TitleAndEndHolds) {
    const TimeMap map(cut(3, 4), {{Kind::end(), 99, 2}, {Kind::title(), 5, 3}, {Kind::title(), 0, 0.01}}, 10);
    ASSERT_EQ(map.holds().size(), 2u);
    EXPECT_EQ(map.holds()[0], (TimeMap::Hold{Kind::title(), 0, 0, 3}));
    EXPECT_EQ(map.holds()[1], (TimeMap::Hold{Kind::end(), 10, 12, 2}));
    EXPECT_EQ(map.pieces()[0].outputStart, 3);
    EXPECT_EQ(map.outputRange(), TimeRange(3, 12));
    EXPECT_EQ(map.outputDuration(), 14);
    expectMappings(map, {{Mapping::toSource, 1, 0}, {Mapping::toSource, 13, 10}, {Mapping::toOutput, 0, 3}});

    const TimeMap twoTitles(TimeMap::Edits{}, {{Kind::title(), 0, 1}, {Kind::title(), 0, 2}}, 10);
    EXPECT_EQ(twoTitles.holds()[1].outputStart, 1);
    EXPECT_EQ(twoTitles.holds()[1].duration, 2);
}

TEST(TimeMap, ChapterHoldSplitsAPiece) {
    const QUuid chapterId = QUuid::createUuid();
    const TimeMap map(TimeMap::Edits{}, {{Kind::chapter(chapterId), 4, 2.5}}, 10);
    ASSERT_EQ(map.pieces().size(), 2u);
    EXPECT_EQ(map.pieces()[0], (TimeMap::Piece{TimeRange(0, 4), 1, 0}));
    EXPECT_EQ(map.pieces()[1], (TimeMap::Piece{TimeRange(4, 10), 1, 6.5}));
    ASSERT_EQ(map.holds().size(), 1u);
    EXPECT_EQ(map.holds()[0], (TimeMap::Hold{Kind::chapter(chapterId), 4, 4, 2.5}));
    EXPECT_TRUE(map.sourceOrdered());
    EXPECT_TRUE(map.outputOrdered());
    // The anchor belongs to the second half, after the pause.
    expectMappings(map, {{Mapping::keptToOutput, 4, 6.5}, {Mapping::toSource, 5, 4}, {Mapping::toSource, 7.5, 5}});
    EXPECT_EQ(map.chapterStart(chapterId, 4), 4);
}

TEST(TimeMap, ChapterNearTheEdgesGetsNoHold) {
    const QUuid id = QUuid::createUuid();
    const TimeMap map(TimeMap::Edits{}, {{Kind::chapter(id), 0.03, 2}, {Kind::chapter(id), 9.96, 2}, {Kind::chapter(id), kNaN, 2}},
                      10);
    EXPECT_TRUE(map.holds().empty());
    EXPECT_EQ(map.chapterStart(id, 0.0005), 0);
    EXPECT_DOUBLE_EQ(map.chapterStart(id, 9.96), 9.96);
    EXPECT_DOUBLE_EQ(map.chapterStart(std::nullopt, 5), 5);
}

TEST(TimeMap, NaNLookups) {
    const TimeMap map(cut(3, 4), {}, 10);
    EXPECT_FALSE(map.keptOutputTime(kNaN));
    EXPECT_EQ(map.outputTime(kNaN), 9);
    EXPECT_EQ(map.sourceTime(kNaN), 10);
    EXPECT_FALSE(map.hold(kNaN));
}
