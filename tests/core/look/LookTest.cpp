#include "VistrelCore/look/Look.h"
#include "VistrelCore/support/JsonCoding.h"

#include "core/look/JsonFixtures.h"

#include <gtest/gtest.h>

using namespace vistrel;
using vistrel::testing::json;

namespace {

Look read(const char* text) {
    const auto look = Look::fromJson(json(text));
    EXPECT_TRUE(look) << text;
    return look.value_or(Look());
}

} // namespace

TEST(Look, DefaultRoundTrip) {
    EXPECT_EQ(read("{}"), Look());
    const QJsonObject written = Look().toJson();
    EXPECT_EQ(written.keys(),
              (QStringList{"aspect", "background", "camera", "cornerRadius", "crop", "cursor", "motionBlur",
                           "padding", "shadowOpacity", "shadowRadius", "showShortcuts"}));
    EXPECT_EQ(written.value("background").toObject(),
              json(R"({"gradient": {"_0": "#6C3BFF", "_1": "#FF5C7A", "angle": 135}})").toObject());
    EXPECT_EQ(written.value("aspect"), "16:9");
    EXPECT_FALSE(Look::fromJson(json(R"("look")")));
}

TEST(Look, EveryFieldSurvivesARoundTrip) {
    Look look;
    look.background = Background::wallpaper("ember");
    look.padding = 0.12;
    look.cornerRadius = 0.04;
    look.shadowOpacity = 0.2;
    look.shadowRadius = 0.1;
    look.crop = NRect{0.1, 0.2, 0.5, 0.6};
    look.aspect = AspectRatio::source;
    look.cursor.theme = CursorTheme::laser;
    look.camera.anchor = CameraStyle::Anchor::topCenter;
    look.showShortcuts = false;
    look.motionBlur = false;
    look.shadowStyle = ShadowStyle::hard;
    look.deviceFrame = DeviceFrame::macBook;
    look.edgeToEdge = true;
    look.keys.position = KeyOverlayStyle::Position::top;
    look.brand.logo = QStringLiteral("/opt/brand/logo.png");
    look.angles.scope = AngleScope::wholeVideo;

    const QJsonObject written = look.toJson();
    EXPECT_EQ(written.size(), 17);
    EXPECT_EQ(Look::fromJson(written), look);
    // Through the on-disk encoder as well.
    const auto bytes = JsonCoding::encode(written);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(Look::fromJson(*JsonCoding::decode(*bytes).value), look);
}

TEST(Look, OptionalKeysAreWrittenOnlyAwayFromTheDefault) {
    Look look;
    look.deviceFrame = DeviceFrame::browser;
    EXPECT_EQ(look.toJson().value("deviceFrame"), "browser");
    look.deviceFrame = DeviceFrame::none;
    EXPECT_FALSE(look.toJson().contains("deviceFrame"));

    look.brand.colors = {RGBAColor::white};
    EXPECT_TRUE(look.toJson().contains("brand"));

    look.angles.angle = ZoomAngle();
    EXPECT_EQ(look.toJson().value("angles").toObject(),
              json(R"({"angle": {"position": "flat"}})").toObject());

    look.keys.size = 0.05;
    EXPECT_TRUE(look.toJson().contains("keys"));
}

TEST(Look, ClampsNumbersAndRepairsEnumerations) {
    const struct {
        const char* json;
        double padding, cornerRadius, shadowOpacity, shadowRadius;
    } numbers[] = {
        {R"({"padding": 0.9, "cornerRadius": 2, "shadowOpacity": 1.5, "shadowRadius": 0.7})", 0.45, 0.5, 1,
         0.5},
        {R"({"padding": -0.2, "cornerRadius": -1, "shadowOpacity": -1, "shadowRadius": 0})", 0, 0, 0, 0},
        {R"({"padding": "nan", "cornerRadius": "+inf", "shadowOpacity": null, "shadowRadius": true})", 0.07,
         0.018, 0.45, 0.03},
    };
    for (const auto& c : numbers) {
        const Look look = read(c.json);
        EXPECT_EQ(look.padding, c.padding) << c.json;
        EXPECT_EQ(look.cornerRadius, c.cornerRadius) << c.json;
        EXPECT_EQ(look.shadowOpacity, c.shadowOpacity) << c.json;
        EXPECT_EQ(look.shadowRadius, c.shadowRadius) << c.json;
    }

    const Look look =
        read(R"({"aspect": "3:2", "shadowStyle": "glow", "deviceFrame": "phone", "showShortcuts": 0,
        "cursor": 5, "camera": [], "keys": "big", "brand": null, "angles": true})");
    EXPECT_EQ(look, Look());
    EXPECT_EQ(read(R"({"aspect": "4:5", "shadowStyle": "none"})").aspect, AspectRatio::r4x5);
}

TEST(Look, BackgroundRepairs) {
    const Look infinite =
        read(R"({"background": {"gradient": {"_0": "#000000", "_1": "#FFFFFF", "angle": "+inf"}}})");
    EXPECT_EQ(infinite.background, Background::gradient(RGBAColor::black, RGBAColor::white, 135));

    for (const char* text :
         {R"({"background": {"solid": {"_0": "#000000"}, "image": {"_0": "/a.png"}}, "padding": 0.2})",
          R"({"background": {"colour": "#000000"}, "padding": 0.2})"}) {
        const Look look = read(text);
        EXPECT_EQ(look.background, Look().background) << text;
        EXPECT_EQ(look.padding, 0.2) << text;
    }
}

TEST(Look, CropIsMadeSafe) {
    EXPECT_EQ(read(R"({"crop": {"x": 0, "y": 0, "width": 0.01, "height": 1}})").crop, (NRect{0, 0, 0.05, 1}));
    EXPECT_EQ(read(R"({"crop": {"x": 0.9, "y": 0, "width": 0.5, "height": 1}})").crop,
              (NRect{0.5, 0, 0.5, 1}));
    EXPECT_EQ(read(R"({"crop": "all"})").crop, NRect::unit);
}

TEST(Look, OutOfRangeValuesInMemoryAreWrittenAsTheyAreAndClampedOnReading) {
    Look look;
    look.padding = 0.6;
    EXPECT_EQ(look.toJson().value("padding"), 0.6);
    EXPECT_EQ(Look::fromJson(look.toJson())->padding, 0.45);
}

TEST(Look, EffectivePaddingAndAspects) {
    Look look;
    look.padding = 0.2;
    look.edgeToEdge = true;
    EXPECT_EQ(look.effectivePadding(), 0);
    EXPECT_EQ(look.padding, 0.2);
    look.edgeToEdge = false;
    EXPECT_EQ(look.effectivePadding(), 0.2);

    EXPECT_FALSE(AspectRatios::ratio(AspectRatio::source));
    EXPECT_EQ(AspectRatios::ratio(AspectRatio::r4x5), 0.8);
    EXPECT_TRUE(AspectRatios::isPortrait(AspectRatio::r9x16));
    EXPECT_FALSE(AspectRatios::isPortrait(AspectRatio::source));
    EXPECT_EQ(ShadowStyles::displayName(ShadowStyle::floating), "Floating");
    EXPECT_EQ(DeviceFrames::displayName(DeviceFrame::macBook), "MacBook");
}

TEST(Look, EqualLooksHashAlike) {
    Look a;
    a.brand.colors = {RGBAColor::white};
    Look b = *Look::fromJson(a.toJson());
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.camera.roundness = 0.1;
    EXPECT_NE(qHash(a), qHash(b));
}
