#include "VistrelCore/project/Easing.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/project/RGBAColor.h"
#include "VistrelCore/project/TimeRange.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vistrel;

namespace {

QJsonValue parse(const char* text) { return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0); }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(TimeRange, ConstructionAndSetOperations) {
    const TimeRange backwards(5, 2);
    EXPECT_EQ(backwards, TimeRange(5, 5));
    EXPECT_EQ(backwards.duration(), 0);
    EXPECT_FALSE(backwards.contains(5));
    EXPECT_EQ(TimeRange(3, kNaN).end, 3);

    EXPECT_FALSE(TimeRange(0, 5).overlaps(TimeRange(5, 8)));
    EXPECT_EQ(TimeRange(0, 5).intersection(TimeRange(5, 8)), TimeRange(5, 5));
    EXPECT_EQ(TimeRange(0, 5).subtracting(TimeRange(5, 8)), std::vector<TimeRange>{TimeRange(0, 5)});
    EXPECT_EQ(TimeRange(0, 10).subtracting(TimeRange(3, 4)), (std::vector<TimeRange>{{0, 3}, {4, 10}}));
    EXPECT_TRUE(TimeRange(3, 4).subtracting(TimeRange(0, 10)).empty());
    EXPECT_TRUE(TimeRange(0, 10).subtracting(TimeRange(0, 10)).empty());
}

TEST(TimeRange, TolerantReading) {
    const struct {
        const char* json;
        TimeRange expected;
    } cases[] = {
        {R"({"start": -3, "end": "x"})", {0, 0}},
        {R"({"start": 20, "end": 5})", {20, 20}},
        {"{}", {0, 0}},
        {R"({"start": 1e9})", {10'000'000, 10'000'000}},
        {R"({"start": 1.5, "end": 2.5})", {1.5, 2.5}},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeRange::fromJson(parse(c.json)), c.expected) << c.json;
    EXPECT_FALSE(TimeRange::fromJson(parse("[1, 2]")));
}

TEST(NRect, TolerantReadingAndClamping) {
    EXPECT_EQ(NRect::fromJson(parse(R"({"x": 0.2, "width": -1, "height": 5000})")), (NRect{0.2, 0, 0, 1000}));
    EXPECT_FALSE(NRect::fromJson(parse("3")));

    EXPECT_EQ((NRect{0.9, -2, 0.5, 0.01}.clampedCrop()), (NRect{0.5, 0, 0.5, 0.05}));
    EXPECT_EQ((NRect{kNaN, kNaN, kNaN, kNaN}.clampedCrop()), NRect::unit);
    EXPECT_EQ((NRect{1.5, -1, 0.5, 2}.clampedToUnit()), (NRect{1, 0, 0, 1}));

    const NRect r{0.1, 0.2, 0.3, 0.4};
    EXPECT_TRUE(r.contains({r.maxX(), r.maxY()}));
    EXPECT_TRUE(r.contains({r.x, r.y}));
    EXPECT_FALSE(r.contains({kNaN, 0.3}));
}

TEST(RGBAColor, ParseHex) {
    const struct {
        const char* text;
        RGBAColor expected;
    } cases[] = {
        {" #00ff00 ", {0, 1, 0, 1}},
        {"FF000080", {1, 0, 0, 128 / 255.0}},
        {"#abc", {0, 10 / 255.0, 188 / 255.0, 1}},
        {"", {0, 0, 0, 1}},
        {"hello", {0, 0, 0, 1}},
        {"#12345678", {0x12 / 255.0, 0x34 / 255.0, 0x56 / 255.0, 0x78 / 255.0}},
        {"#FF000080\n", {0, 0, 128 / 255.0, 1}},
        {"#zzzzzzzz", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(RGBAColor::parse(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_EQ(RGBAColor::ink(), (RGBAColor{15 / 255.0, 18 / 255.0, 34 / 255.0, 1}));
}

TEST(RGBAColor, HexString) {
    EXPECT_EQ((RGBAColor{1, 0, 0, 0.5}).hexString(), "#FF000080");
    EXPECT_EQ(RGBAColor::white.hexString(), "#FFFFFF");
    EXPECT_EQ((RGBAColor{0.5, 0.5, 0.5, 1}).hexString(), "#808080");
    EXPECT_EQ((RGBAColor{-1, 2, kNaN, 1}).hexString(), "#00FF00");
    EXPECT_EQ((RGBAColor{0, 0, 0, 0}).hexString(), "#00000000");
    EXPECT_EQ((RGBAColor{0, 0, 0, 0.999}).hexString(), "#000000FF");
    EXPECT_EQ(RGBAColor::violet().hexString(), "#6C3BFF");
    EXPECT_FALSE(RGBAColor::fromJson(QJsonValue(3)));
}

TEST(Easing, Curves) {
    EXPECT_EQ(Easing::easeInOutCubic(-1), 0);
    EXPECT_EQ(Easing::easeInOutCubic(0.5), 0.5);
    EXPECT_EQ(Easing::easeInOutCubic(2), 1);
    EXPECT_EQ(Easing::easeOutCubic(-1), 0);
    EXPECT_EQ(Easing::easeOutCubic(2), 1);
    EXPECT_EQ(Easing::lerp(0, 10, 1.5), 15);
}
