#include "VistrelCore/look/LookSegment.h"
#include "VistrelCore/look/Look.h"

#include "core/look/JsonFixtures.h"

#include <gtest/gtest.h>

using namespace vistrel;
using vistrel::testing::json;

namespace {

using Shape = CameraStyle::Shape;

LookSegment segment(double start, double end, std::optional<double> padding = 0.1) {
    return LookSegment(TimeRange(start, end), std::nullopt, padding);
}

std::vector<TimeRange> rangesOf(const std::vector<LookSegment>& looks) {
    std::vector<TimeRange> ranges;
    for (const LookSegment& s : looks)
        ranges.push_back(s.range);
    return ranges;
}

} // namespace

TEST(LookSegment, ConstructionClampsPadding) {
    EXPECT_EQ(segment(0, 1, 0.9).padding, 0.45);
    EXPECT_EQ(segment(0, 1, -1).padding, 0);
    EXPECT_EQ(segment(0, 1, 0.2).padding, 0.2);
    EXPECT_FALSE(segment(0, 1, std::nullopt).padding);
    EXPECT_TRUE(segment(0, 1, std::nullopt).isEmpty());
    EXPECT_FALSE(
        LookSegment(TimeRange(0, 1), std::nullopt, std::nullopt, std::nullopt, Shape::square).isEmpty());
}

TEST(LookSegment, TolerantReading) {
    const struct {
        const char* json;
        std::optional<double> padding;
        std::optional<DeviceFrame> deviceFrame;
        std::optional<Shape> cameraShape;
    } cases[] = {
        {R"({"range": {"start": 1, "end": 2}, "padding": 0.9})", 0.45, {}, {}},
        {R"({"range": {"start": 1, "end": 2}, "padding": -1})", 0, {}, {}},
        {R"({"range": {"start": 1, "end": 2}, "padding": "0.2"})", {}, {}, {}},
        {R"({"range": {"start": 1, "end": 2}, "deviceFrame": "tablet"})", {}, DeviceFrame::none, {}},
        {R"({"range": {"start": 1, "end": 2}, "deviceFrame": "browser", "cameraShape": 4})",
         {},
         DeviceFrame::browser,
         Shape::circle},
        {R"({"range": {"start": 1, "end": 2}, "deviceFrame": null, "cameraShape": "16:9"})",
         {},
         {},
         Shape::r16x9},
    };
    for (const auto& c : cases) {
        const auto read = LookSegment::fromJson(json(c.json));
        ASSERT_TRUE(read) << c.json;
        EXPECT_EQ(read->range, TimeRange(1, 2)) << c.json;
        EXPECT_EQ(read->padding, c.padding) << c.json;
        EXPECT_EQ(read->deviceFrame, c.deviceFrame) << c.json;
        EXPECT_EQ(read->cameraShape, c.cameraShape) << c.json;
        EXPECT_FALSE(read->background) << c.json;
        EXPECT_EQ(LookSegment::fromJson(read->toJson()), read) << c.json;
    }
    for (const char* failing : {"{}", R"({"range": 3, "padding": 0.1})", R"([{"start": 1, "end": 2}])"})
        EXPECT_FALSE(LookSegment::fromJson(json(failing))) << failing;
}

TEST(LookSegment, BackgroundAndIdentityFromJson) {
    const auto read = LookSegment::fromJson(json(R"({
        "id": "0B7C6E2A-5D4F-4A3B-9C8D-7E6F5A4B3C2D",
        "range": {"start": 3, "end": 9},
        "background": {"gradient": {"_0": "#000000", "_1": "#FFFFFF", "angle": "+inf"}}})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(uuidText(read->id), "0B7C6E2A-5D4F-4A3B-9C8D-7E6F5A4B3C2D");
    EXPECT_EQ(read->background, Background::gradient(RGBAColor::black, RGBAColor::white, 135));
    EXPECT_EQ(read->toJson().keys(), (QStringList{"background", "id", "range"}));

    const auto damaged = LookSegment::fromJson(
        json(R"({"id": "nope", "range": {"start": 3, "end": 9}, "background": {"solid": {}, "none": {}}})"));
    ASSERT_TRUE(damaged);
    EXPECT_FALSE(damaged->background);
    EXPECT_FALSE(damaged->id.isNull());
}

TEST(LookSegment, AppliedReplacesOnlyTheOverrides) {
    Look look;
    look.camera.size = 0.3;
    look.camera.anchor = CameraStyle::Anchor::topLeft;

    Look expected = look;
    expected.camera.shape = Shape::r9x16;
    EXPECT_EQ(
        LookSegment(TimeRange(0, 1), std::nullopt, std::nullopt, std::nullopt, Shape::r9x16).applied(look),
        expected);

    expected = look;
    expected.background = Background::wallpaper("lagoon");
    expected.padding = 0.45;
    expected.deviceFrame = DeviceFrame::browser;
    EXPECT_EQ(LookSegment(TimeRange(0, 1), Background::wallpaper("lagoon"), 0.6, DeviceFrame::browser)
                  .applied(look),
              expected);
    EXPECT_EQ(segment(0, 1, std::nullopt).applied(look), look);
}

TEST(LookSegment, SegmentAtUsesHalfOpenRangesAndPrefersTheLaterOne) {
    const std::vector<LookSegment> looks = {segment(0, 10, 0.1), segment(10, 20, 0.2), segment(15, 30, 0.3)};
    const struct {
        double t;
        std::optional<double> padding;
    } cases[] = {{0, 0.1}, {9.999, 0.1}, {10, 0.2}, {16, 0.3}, {30, std::nullopt}, {-1, std::nullopt}};
    for (const auto& c : cases) {
        const auto found = LookSegment::segmentAt(looks, c.t);
        EXPECT_EQ(found ? found->padding : std::nullopt, c.padding) << c.t;
    }
}

TEST(LookSegment, PlacementCutsTheNewRangeOutOfOthers) {
    const LookSegment wide = segment(0, 60, 0.2);
    std::vector<LookSegment> looks = {wide};
    const LookSegment middle = segment(10, 20, 0.3);
    LookSegment::place(looks, middle);
    ASSERT_EQ(rangesOf(looks), (std::vector<TimeRange>{{0, 10}, {10, 20}, {20, 60}}));
    EXPECT_EQ(looks[0].id, wide.id);
    EXPECT_EQ(looks[1], middle);
    EXPECT_NE(looks[2].id, wide.id);
    EXPECT_EQ(looks[2].padding, wide.padding);

    // A sliver of 0.05 s or less is dropped.
    looks = {segment(9.97, 30)};
    LookSegment::place(looks, middle);
    ASSERT_EQ(rangesOf(looks), (std::vector<TimeRange>{{10, 20}, {20, 30}}));

    // An empty segment only clears its range.
    looks = {segment(0, 5), segment(20, 40), segment(90, 120)};
    LookSegment::place(looks, segment(0, 100, std::nullopt));
    EXPECT_EQ(rangesOf(looks), (std::vector<TimeRange>{{100, 120}}));

    // A segment too short to keep still clears its range.
    looks = {segment(0, 10)};
    LookSegment::place(looks, segment(5, 5.04));
    EXPECT_EQ(rangesOf(looks), (std::vector<TimeRange>{{0, 5}, {5.04, 10}}));
}

TEST(LookSegment, PlacingAgainWithTheSameIdMovesIt) {
    std::vector<LookSegment> looks = {segment(0, 10, 0.1)};
    LookSegment moving = segment(20, 30, 0.3);
    LookSegment::place(looks, moving);
    moving.range = TimeRange(5, 25);
    LookSegment::place(looks, moving);
    ASSERT_EQ(rangesOf(looks), (std::vector<TimeRange>{{0, 5}, {5, 25}}));
    EXPECT_EQ(looks[1].id, moving.id);
}
