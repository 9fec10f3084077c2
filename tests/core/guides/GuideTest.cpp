#include "VistrelCore/guides/Guide.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

QJsonValue parse(const char* text) { return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0); }

} // namespace

TEST(GuideStep, TolerantReading) {
    const struct {
        const char* json;
        double time;
    } times[] = {{R"({"time": -5})", 0}, {R"({"time": 2e7})", 10'000'000}, {R"({"time": "soon"})", 0}, {R"({"time": 3.5})", 3.5}};
    for (const auto& c : times) EXPECT_EQ(GuideStep::fromJson(parse(c.json))->time, c.time) << c.json;

    const auto bare = GuideStep::fromJson(parse(R"({"image": "", "marker": 3, "highlight": [1], "redactions": {}})"));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->zoomed);
    EXPECT_FALSE(bare->image);
    EXPECT_FALSE(bare->marker);
    EXPECT_FALSE(bare->highlight);
    EXPECT_TRUE(bare->redactions.empty());
    EXPECT_NE(GuideStep::fromJson(parse("{}"))->id, GuideStep::fromJson(parse("{}"))->id);

    const auto full = GuideStep::fromJson(parse(
        R"({"id": "0E7A4A52-4D5B-4B34-9A0B-1D2C3E4F5A6B", "marker": {"x": 0.25, "y": 0.5}, "zoomed": false,
            "highlight": {"x": 0.1, "y": 0.2, "width": 0.3, "height": 0.4}, "title": "Click **OK**",
            "redactions": [{"x": 0.5, "width": 0.1}, "bad"], "image": "step-1.png"})"));
    EXPECT_EQ(uuidText(full->id), "0E7A4A52-4D5B-4B34-9A0B-1D2C3E4F5A6B");
    EXPECT_EQ(full->marker, (NPoint{0.25, 0.5}));
    EXPECT_EQ(full->highlight, (NRect{0.1, 0.2, 0.3, 0.4}));
    EXPECT_FALSE(full->zoomed);
    EXPECT_EQ(full->redactions, (std::vector<NRect>{{0.5, 0, 0.1, 0}}));
    EXPECT_EQ(full->image, "step-1.png");

    EXPECT_FALSE(GuideStep::fromJson(parse("null")));
}

TEST(GuideStep, WritingLeavesOutAbsentOptionals) {
    const GuideStep plain(2, std::nullopt, std::nullopt, "Press **Ctrl+S**", "");
    EXPECT_TRUE(plain.zoomed);
    EXPECT_EQ(plain.toJson().keys(), (QStringList{"detail", "id", "redactions", "time", "title", "zoomed"}));

    GuideStep full(1.5, NPoint{0.2, 0.3}, NRect{0, 0, 0.5, 0.5}, "Click **OK**", "In Files.");
    full.redactions = {{0.1, 0.1, 0.2, 0.2}};
    full.image = "shot.png";
    EXPECT_EQ(full.toJson().size(), 9);
    EXPECT_EQ(GuideStep::fromJson(full.toJson()), full);
}

TEST(Guide, ReadingSkipsBadStepsAndRoundTrips) {
    const auto guide = Guide::fromJson(parse(R"({"title": 1, "intro": "Start here", "steps": [{"title": "a"}, 7, {}]})"));
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->title, "");
    EXPECT_EQ(guide->intro, "Start here");
    EXPECT_EQ(guide->steps.size(), 2u);
    EXPECT_TRUE(Guide::fromJson(parse(R"({"steps": "none"})"))->steps.empty());
    EXPECT_FALSE(Guide::fromJson(parse("[]")));

    const Guide written{"How to use Files", "", {GuideStep(0, NPoint{0.5, 0.5}, std::nullopt, "Click here", "")}};
    EXPECT_EQ(written.toJson().keys(), (QStringList{"intro", "steps", "title"}));
    EXPECT_EQ(Guide::fromJson(written.toJson()), written);
}
