#include "VistrelCore/project/Timeline.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

namespace {

QJsonValue parse(const char* text) {
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

Timeline read(const char* text) {
    return *Timeline::fromJson(parse(text));
}

struct Span {
    double start;
    double end;
    double speed;
    bool operator==(const Span&) const = default;
};

std::vector<Span> spans(const Timeline& timeline) {
    std::vector<Span> out;
    for (const SpeedRange& r : timeline.speeds)
        out.push_back({r.range.start, r.range.end, r.speed});
    return out;
}

void PrintTo(const Span& s, std::ostream* os) {
    *os << s.start << "..." << s.end << "@" << s.speed;
}

} // namespace

TEST(Timeline, EmptyObjectReadsAsTheEmptyTimeline) {
    const Timeline timeline = read("{}");
    EXPECT_EQ(timeline, Timeline());
    EXPECT_EQ(timeline.toJson(), parse(R"({"trimStart": 0, "cuts": [], "speeds": [], "zooms": [], "masks": [],
        "annotations": [], "layouts": []})")
                                     .toObject());
    EXPECT_FALSE(Timeline::fromJson(parse("[]")));
    EXPECT_FALSE(Timeline::fromJson(parse("null")));
}

TEST(Timeline, TrimIsClampedOrAbsent) {
    const struct {
        const char* json;
        double trimStart;
        std::optional<double> trimEnd;
    } cases[] = {
        {R"({"trimStart": -3})", 0, std::nullopt},
        {R"({"trimStart": 20000000, "trimEnd": 30000000})", 10'000'000, 10'000'000},
        {R"({"trimStart": "soon", "trimEnd": "later"})", 0, std::nullopt},
        {R"({"trimStart": 1.5, "trimEnd": -1})", 1.5, 0},
        {R"({"trimEnd": null})", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const Timeline timeline = read(c.json);
        EXPECT_EQ(timeline.trimStart, c.trimStart) << c.json;
        EXPECT_EQ(timeline.trimEnd, c.trimEnd) << c.json;
    }
}

TEST(Timeline, ListsAreReadTolerantly) {
    const Timeline timeline = read(R"({
        "trimStart": 2,
        "splits": [3, -1, "x", 100000000, 1, 3, null],
        "cuts": [{"range": {"start": 1, "end": 2}}, {"reason": "filler"}, {"range": {"start": 5, "end": 6}}],
        "speeds": "fast",
        "zooms": [7, {"range": {"start": 9, "end": 10}}],
        "masks": [{"range": {}}, {"range": {"start": 4, "end": 5}, "rect": {}}],
        "annotations": {"range": {}},
        "layouts": [{"range": {"start": 8, "end": 4}}]})");
    EXPECT_EQ(timeline.trimStart, 2);
    EXPECT_EQ(timeline.splits, (std::vector<double>{1, 3, 3}));
    ASSERT_EQ(timeline.cuts.size(), 2u);
    EXPECT_EQ(timeline.cuts[0].range, TimeRange(1, 2));
    EXPECT_EQ(timeline.cuts[1].range, TimeRange(5, 6));
    EXPECT_TRUE(timeline.speeds.empty());
    ASSERT_EQ(timeline.zooms.size(), 1u);
    ASSERT_EQ(timeline.masks.size(), 1u);
    EXPECT_TRUE(timeline.annotations.empty());
    ASSERT_EQ(timeline.layouts.size(), 1u);
}

TEST(Timeline, OverlappingSegmentsKeepFileOrder) {
    const Timeline timeline =
        read(R"({"cuts": [{"range": {"start": 5, "end": 9}}, {"range": {"start": 1, "end": 6}}],
        "speeds": [{"range": {"start": 4, "end": 8}}, {"range": {"start": 0, "end": 5}}]})");
    EXPECT_EQ(timeline.cuts[0].range.start, 5);
    EXPECT_EQ(timeline.speeds[0].range.start, 4);
}

TEST(Timeline, JoinsAreOrderedByTimeStably) {
    const Timeline timeline = read(R"({"joins": [
        {"time": 9, "transition": "fade"}, {"time": 2}, {"time": 9, "transition": "cut"}, {"time": "x"}]})");
    ASSERT_EQ(timeline.joins.size(), 4u);
    EXPECT_EQ(timeline.joins[0].time, 0);
    EXPECT_EQ(timeline.joins[1].time, 2);
    EXPECT_EQ(timeline.joins[2].transition, JoinPoint::Transition::fade);
    EXPECT_EQ(timeline.joins[3].transition, JoinPoint::Transition::cut);
}

TEST(Timeline, LooksDropEmptyRangesAndAreOrderedByStart) {
    const Timeline timeline = read(R"({"looks": [
        {"range": {"start": 8, "end": 9}, "padding": 0.1},
        {"range": {"start": 3, "end": 3}, "padding": 0.2},
        {"padding": 0.3},
        {"range": {"start": 1, "end": 2}, "padding": 0.4},
        {"range": {"start": 8, "end": 12}, "padding": 0.2}]})");
    std::vector<std::pair<double, double>> got;
    for (const LookSegment& s : timeline.looks)
        got.emplace_back(s.range.start, *s.padding);
    EXPECT_EQ(got, (std::vector<std::pair<double, double>>{{1, 0.4}, {8, 0.1}, {8, 0.2}}));
    EXPECT_EQ(timeline.lookSegment(8.5)->padding, 0.2);
    EXPECT_FALSE(timeline.lookSegment(12));
}

TEST(Timeline, WritingAndReadingBackKeepsEverything) {
    Timeline timeline;
    timeline.trimStart = 1;
    timeline.trimEnd = 40;
    timeline.cuts.emplace_back(TimeRange(3, 4), Cut::Reason::silence);
    timeline.speeds.emplace_back(TimeRange(5, 9), 2);
    timeline.zooms.emplace_back(TimeRange(6, 7), 2, ZoomSegment::Focus::followCursor(),
                                ZoomSegment::Source::autoClick);
    timeline.masks.emplace_back(TimeRange(0, 2), NRect{0, 0, 0.5, 0.5}, PrivacyMask::Style::solid);
    timeline.annotations.emplace_back(Annotation::Kind::text, TimeRange(2, 3), NRect{}, QStringLiteral("Hi"),
                                      RGBAColor::white);
    timeline.layouts.emplace_back(TimeRange(0, 5), LayoutSegment::Layout::screenOnly,
                                  LayoutSegment::Transition::fade);
    timeline.splits = {2.5, 8};
    timeline.joins.emplace_back(20, JoinPoint::Transition::fade);
    timeline.setLookSegment(LookSegment(TimeRange(10, 15), std::nullopt, 0.2));

    const QJsonObject json = timeline.toJson();
    EXPECT_EQ(json.value("splits").toArray().size(), 2);
    EXPECT_EQ(json.value("looks").toArray().size(), 1);
    EXPECT_FALSE(Timeline().toJson().contains("looks"));
    EXPECT_EQ(Timeline::fromJson(json), timeline);
}

TEST(Timeline, EqualityAndHash) {
    const Timeline timeline = read(R"({"trimStart": 1, "cuts": [{"range": {"start": 1, "end": 2}}]})");
    const Timeline copy = timeline;
    EXPECT_EQ(copy, timeline);
    EXPECT_EQ(qHash(copy), qHash(timeline));

    Timeline absentEnd;
    Timeline zeroEnd;
    zeroEnd.trimEnd = 0;
    EXPECT_NE(absentEnd, zeroEnd);
    EXPECT_NE(qHash(absentEnd), qHash(zeroEnd));

    Timeline negativeZero;
    negativeZero.trimStart = -0.0;
    EXPECT_EQ(negativeZero, Timeline());
    EXPECT_EQ(qHash(negativeZero), qHash(Timeline()));
}

TEST(Timeline, SetSpeedSplitsTheRangesItOverlaps) {
    Timeline timeline;
    timeline.speeds.emplace_back(TimeRange(0, 20), 0.5);
    const QUuid original = timeline.speeds[0].id;
    timeline.setSpeed(2, TimeRange(5, 10));
    EXPECT_EQ(spans(timeline), (std::vector<Span>{{0, 5, 0.5}, {5, 10, 2}, {10, 20, 0.5}}));
    EXPECT_EQ(timeline.speeds[0].id, original);
    EXPECT_NE(timeline.speeds[1].id, original);
    EXPECT_NE(timeline.speeds[2].id, original);
    EXPECT_NE(timeline.speeds[1].id, timeline.speeds[2].id);
}

TEST(Timeline, SetSpeedCases) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        std::vector<Span> before;
        double speed;
        TimeRange range;
        std::vector<Span> after;
    } cases[] = {
        {"near normal clears", {{0, 4, 2}, {4, 8, 3}, {8, 12, 4}}, 1.005, {3, 9}, {{0, 3, 2}, {9, 12, 4}}},
        {"too fast", {}, 20, {1, 2}, {{1, 2, 8}}},
        {"too slow", {}, 0.1, {1, 2}, {{1, 2, 0.25}}},
        {"not finite", {{0, 10, 2}}, nan, {2, 3}, {{0, 2, 2}, {3, 10, 2}}},
        {"infinite", {{0, 10, 2}}, inf, {2, 3}, {{0, 2, 2}, {3, 10, 2}}},
        {"too short to add", {{9, 11, 2}}, 3, {10, 10.0004}, {{9, 10, 2}, {10.0004, 11, 2}}},
        {"touching is not overlapping",
         {{0, 5, 2}, {10, 12, 3}},
         4,
         {5, 10},
         {{0, 5, 2}, {5, 10, 4}, {10, 12, 3}}},
        {"sorted by start", {{20, 30, 2}, {0, 5, 3}}, 4, {10, 12}, {{0, 5, 3}, {10, 12, 4}, {20, 30, 2}}},
        {"leftover slivers dropped", {{0, 5.0003, 2}}, 3, {0.0002, 5}, {{0.0002, 5, 3}}},
        {"replaces an equal range", {{2, 4, 2}}, 3, {2, 4}, {{2, 4, 3}}},
    };
    for (const auto& c : cases) {
        Timeline timeline;
        for (const Span& s : c.before)
            timeline.speeds.emplace_back(TimeRange(s.start, s.end), s.speed);
        timeline.setSpeed(c.speed, c.range);
        EXPECT_EQ(spans(timeline), c.after) << c.name;
    }
}

TEST(Timeline, SetSpeedSurvivesBrokenRanges) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Timeline timeline;
    timeline.speeds.emplace_back(TimeRange(4, 6), 2);
    timeline.speeds.emplace_back(TimeRange(0, 2), 3);
    timeline.speeds.back().range.start = nan;

    // A range with a NaN bound overlaps nothing and adds nothing; a stored range with a NaN bound
    // has no length worth keeping.
    TimeRange broken(1, 5);
    broken.end = nan;
    timeline.setSpeed(2, broken);
    EXPECT_EQ(spans(timeline), (std::vector<Span>{{4, 6, 2}}));

    // A backwards range is used as given: it overlaps nothing and is too short to add.
    TimeRange backwards;
    backwards.start = 6;
    backwards.end = 3;
    timeline.setSpeed(2, backwards);
    EXPECT_EQ(spans(timeline), (std::vector<Span>{{4, 6, 2}}));
}
