#include "VistrelCore/look/BrandKit.h"
#include "VistrelCore/look/KeyOverlayStyle.h"

#include "core/look/JsonFixtures.h"

#include <gtest/gtest.h>

using namespace vistrel;
using vistrel::testing::json;

TEST(KeyOverlayStyle, ReadingAndWriting) {
    EXPECT_EQ(KeyOverlayStyle::fromJson(json("{}")), KeyOverlayStyle());
    EXPECT_EQ(KeyOverlayStyle().toJson(),
              json(R"({"theme": "dark", "position": "bottom", "size": 0.045})").toObject());
    const struct {
        const char* json;
        KeyOverlayStyle expected;
    } cases[] = {
        {R"({"size": 0.001})", {KeyOverlayStyle::Theme::dark, KeyOverlayStyle::Position::bottom, 0.015}},
        {R"({"size": 1, "theme": "brand"})",
         {KeyOverlayStyle::Theme::brand, KeyOverlayStyle::Position::bottom, 0.15}},
        {R"({"size": "nan", "theme": "neon", "position": "center"})",
         {KeyOverlayStyle::Theme::dark, KeyOverlayStyle::Position::center, 0.045}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyOverlayStyle::fromJson(json(c.json)), c.expected) << c.json;
        EXPECT_EQ(KeyOverlayStyle::fromJson(c.expected.toJson()), c.expected) << c.json;
    }
    EXPECT_FALSE(KeyOverlayStyle::fromJson(json("7")));
    EXPECT_EQ(KeyOverlayStyle::displayName(KeyOverlayStyle::Position::center), "Centre");
}

TEST(KeyOverlayStyle, BrandBadgeColourFallsBackToTheDefaultPrimary) {
    BrandKit kit;
    EXPECT_EQ(KeyOverlayStyle::brandBadgeColor(kit).hexString(), "#6C3BFF");
    kit.colors = {RGBAColor::white};
    EXPECT_EQ(KeyOverlayStyle::brandBadgeColor(kit), RGBAColor::white);
}

TEST(BrandKit, DefaultRoundTrip) {
    EXPECT_EQ(BrandKit::fromJson(json("{}")), BrandKit());
    EXPECT_EQ(BrandKit().toJson().keys(),
              (QStringList{"colors", "logoAnchor", "logoFade", "logoMargin", "logoOpacity", "logoSize"}));

    BrandKit kit;
    kit.logo = QStringLiteral("logo.png");
    kit.logoAnchor = CameraStyle::Anchor::bottomLeft;
    kit.logoFade = true;
    kit.colors = {RGBAColor::white, RGBAColor::parse("#00000080")};
    EXPECT_EQ(BrandKit::fromJson(kit.toJson()), kit);
}

TEST(BrandKit, RepairsEachKeyOnItsOwn) {
    const auto kit =
        BrandKit::fromJson(json(R"({"logo": "", "logoSize": 0, "logoOpacity": 3, "logoMargin": 0.31,
        "logoAnchor": "corner", "colors": ["#FF0000", 12, "#00FF00"]})"));
    ASSERT_TRUE(kit);
    EXPECT_FALSE(kit->logo);
    EXPECT_FALSE(kit->toJson().contains("logo"));
    EXPECT_EQ(kit->logoSize, 0.02);
    EXPECT_EQ(kit->logoOpacity, 1);
    EXPECT_EQ(kit->logoMargin, 0.3);
    EXPECT_EQ(kit->logoAnchor, CameraStyle::Anchor::bottomRight);
    EXPECT_EQ(kit->colors, (std::vector{RGBAColor{1, 0, 0, 1}, RGBAColor{0, 1, 0, 1}}));

    EXPECT_EQ(BrandKit::fromJson(json(R"({"logoAnchor": null})"))->logoAnchor, CameraStyle::Anchor::topRight);
    EXPECT_TRUE(BrandKit::fromJson(json(R"({"colors": "#FF0000"})"))->colors.empty());

    const auto many =
        BrandKit::fromJson(json(R"({"colors": ["#000001", "#000002", "#000003", "#000004", "#000005",
        "#000006", "#000007", "#000008", "#000009", "#00000A"]})"));
    ASSERT_EQ(many->colors.size(), 8u);
    EXPECT_EQ(many->colors.back().hexString(), "#000008");
    EXPECT_FALSE(BrandKit::fromJson(json("null")));
}

TEST(BrandKit, PrimaryAndSecondaryColours) {
    BrandKit kit;
    EXPECT_FALSE(kit.primaryColor());
    kit.colors = {RGBAColor::white};
    EXPECT_EQ(kit.primaryColor(), RGBAColor::white);
    EXPECT_FALSE(kit.secondaryColor());
    kit.colors.push_back(RGBAColor::black);
    EXPECT_EQ(kit.secondaryColor(), RGBAColor::black);
}
