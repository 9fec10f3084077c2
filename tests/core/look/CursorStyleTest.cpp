#include "VistrelCore/look/CursorStyle.h"

#include "core/look/JsonFixtures.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;
using vistrel::testing::json;

namespace {
using Response = CursorStyle::Response;
}

TEST(CursorStyle, DefaultRoundTrip) {
    EXPECT_EQ(CursorStyle::fromJson(json("{}")), CursorStyle());
    EXPECT_EQ(CursorStyle().toJson().keys(), (QStringList{"clickEffect", "clickSound", "hideWhenIdle",
                                                          "idleDelay", "size", "smoothing", "visible"}));
    CursorStyle custom;
    custom.visible = false;
    custom.clickEffect = CursorStyle::ClickEffect::spark;
    custom.clickSound = true;
    custom.theme = CursorTheme::neon;
    custom.motionBlur = false;
    EXPECT_EQ(CursorStyle::fromJson(custom.toJson()), custom);
    EXPECT_EQ(custom.toJson().value("motionBlur"), false);
    EXPECT_EQ(custom.toJson().value("theme"), "neon");
}

TEST(CursorStyle, RepairsEachKeyOnItsOwn) {
    const struct {
        const char* json;
        double size, smoothing, idleDelay;
    } numbers[] = {
        {R"({"size": 0, "smoothing": -1, "idleDelay": 7200})", 0.1, 0, 3600},
        {R"({"size": 25, "smoothing": 3, "idleDelay": "nan"})", 10, 1, 2.5},
        {R"({"size": "big", "smoothing": null, "idleDelay": -4})", 1.6, 0.6, 0},
    };
    for (const auto& c : numbers) {
        const auto style = CursorStyle::fromJson(json(c.json));
        ASSERT_TRUE(style) << c.json;
        EXPECT_EQ(style->size, c.size) << c.json;
        EXPECT_EQ(style->smoothing, c.smoothing) << c.json;
        EXPECT_EQ(style->idleDelay, c.idleDelay) << c.json;
    }
    const auto style =
        CursorStyle::fromJson(json(R"({"theme": "comic", "clickEffect": 3, "motionBlur": "on"})"));
    EXPECT_EQ(style->theme, CursorTheme::system);
    EXPECT_EQ(style->clickEffect, CursorStyle::ClickEffect::ripple);
    EXPECT_FALSE(style->motionBlur);
    EXPECT_EQ(CursorStyle::fromJson(json(R"({"theme": "vistrel", "motionBlur": false})"))->theme,
              CursorTheme::vistrel);
    EXPECT_EQ(CursorStyle::fromJson(json(R"({"motionBlur": false})"))->motionBlur, false);
    EXPECT_FALSE(CursorStyle::fromJson(json("[]")));
}

TEST(CursorStyle, NearestResponse) {
    const struct {
        double smoothing;
        Response expected;
    } cases[] = {
        {0, Response::responsive},   {0.45, Response::balanced},
        {0.6, Response::balanced},   {0.7, Response::balanced},
        {0.725, Response::balanced}, {0.8, Response::steady},
        {1, Response::steady},       {std::numeric_limits<double>::quiet_NaN(), Response::responsive},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CursorStyle::response(c.smoothing), c.expected) << c.smoothing;
    for (const Response r : CursorStyle::kAllResponses)
        EXPECT_EQ(CursorStyle::response(CursorStyle::responseSmoothing(r)), r);
    EXPECT_EQ(CursorStyle::responseSmoothing(Response::steady), 0.85);
}

TEST(CursorStyle, Labels) {
    EXPECT_EQ(CursorThemes::displayName(CursorTheme::system), "System");
    EXPECT_EQ(CursorThemes::displayName(CursorTheme::vistrel), "Vistrel");
    EXPECT_EQ(CursorThemes::displayName(CursorTheme::retro), "Retro");
    EXPECT_EQ(CursorStyle::displayName(CursorStyle::ClickEffect::spark), "Vistrel spark");
    EXPECT_EQ(CursorStyle::displayName(Response::steady), "Steady");
}
