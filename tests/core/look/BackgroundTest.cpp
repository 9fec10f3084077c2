#include "VistrelCore/look/Background.h"

#include "core/look/JsonFixtures.h"

#include <gtest/gtest.h>

using namespace vistrel;
using vistrel::testing::json;

namespace {
RGBAColor hex(const char* text) {
    return RGBAColor::parse(QString::fromLatin1(text));
}
} // namespace

TEST(Background, EveryCaseRoundTripsInItsStoredForm) {
    const struct {
        Background background;
        const char* stored;
    } cases[] = {
        {Background::solid(hex("#102030")), R"({"solid": {"_0": "#102030"}})"},
        {Background::gradient(hex("#6C3BFF"), hex("#FF5C7A80"), 45),
         R"({"gradient": {"_0": "#6C3BFF", "_1": "#FF5C7A80", "angle": 45}})"},
        {Background::image("/home/me/backdrop.png"), R"({"image": {"_0": "/home/me/backdrop.png"}})"},
        {Background::none(), R"({"none": {}})"},
        {Background::wallpaper("lagoon"), R"({"wallpaper": {"_0": "lagoon"}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.background.toJson(), json(c.stored).toObject()) << c.stored;
        EXPECT_EQ(Background::fromJson(json(c.stored)), c.background) << c.stored;
    }
}

TEST(Background, ReadingNeedsExactlyOneCaseAndItsPayload) {
    const struct {
        const char* json;
        const char* error;
    } failures[] = {
        {R"({"solid": {"_0": "#000000"}, "image": {"_0": "/a.png"}})",
         "Invalid number of keys found, expected one."},
        {R"({"colour": {"_0": "#000000"}})", "Invalid number of keys found, expected one."},
        {"{}", "Invalid number of keys found, expected one."},
        {R"({"gradient": {"_0": "#000000", "angle": 10}})", nullptr},
        {R"({"gradient": {"_0": "#000000", "_1": "#FFFFFF"}})", nullptr},
        {R"({"solid": {"_0": 7}})", nullptr},
        {R"({"wallpaper": {}})", nullptr},
        {R"({"none": true})", nullptr},
        {"[]", nullptr},
    };
    for (const auto& c : failures) {
        QString error;
        EXPECT_FALSE(Background::fromJson(json(c.json), &error)) << c.json;
        EXPECT_FALSE(error.isEmpty()) << c.json;
        if (c.error) {
            EXPECT_EQ(error, QString::fromLatin1(c.error)) << c.json;
        }
    }
    // Keys that are not case names are ignored.
    EXPECT_EQ(Background::fromJson(json(R"({"note": 1, "none": {"extra": 2}})")), Background::none());
}

TEST(Background, NonFiniteGradientAngleBecomesTheDefault) {
    for (const char* angle : {R"("+inf")", R"("-inf")", R"("nan")"}) {
        const QByteArray text =
            QByteArray(R"({"gradient": {"_0": "#112233", "_1": "#445566", "angle": )") + angle + "}}";
        EXPECT_EQ(Background::fromJson(json(text.constData())),
                  Background::gradient(hex("#112233"), hex("#445566"), 135))
            << angle;
    }
    EXPECT_FALSE(
        Background::fromJson(json(R"({"gradient": {"_0": "#112233", "_1": "#445566", "angle": "wide"}})")));
}

TEST(Background, PresetsAndWallpaperID) {
    const auto& presets = Background::presets();
    ASSERT_EQ(presets.size(), 7u);
    EXPECT_EQ(presets.front().name, "Vistrel");
    EXPECT_EQ(presets.front().background, Background());
    EXPECT_EQ(presets[1].background, Background::gradient(hex("#0F1222"), hex("#3B2A7A"), 160));
    EXPECT_EQ(presets.back().name, "Ink");
    EXPECT_EQ(presets.back().background, Background::solid(RGBAColor::ink()));
    EXPECT_EQ(presets[5].background.toJson(), json(R"({"solid": {"_0": "#F5F6FA"}})").toObject());

    EXPECT_EQ(Background::wallpaper("ember").wallpaperID(), "ember");
    EXPECT_FALSE(Background::solid(RGBAColor::white).wallpaperID());
    EXPECT_NE(qHash(Background::image("a")), qHash(Background::wallpaper("a")));
}
