#include "VistrelCore/look/CameraStyle.h"

#include "core/look/JsonFixtures.h"

#include <gtest/gtest.h>

using namespace vistrel;
using vistrel::testing::json;

namespace {
using Anchor = CameraStyle::Anchor;
using Shape = CameraStyle::Shape;

CameraStyle read(const char* text) {
    const auto style = CameraStyle::fromJson(json(text));
    EXPECT_TRUE(style) << text;
    return style.value_or(CameraStyle());
}
} // namespace

TEST(CameraStyle, DefaultRoundTrip) {
    EXPECT_EQ(read("{}"), CameraStyle());
    const QJsonObject written = CameraStyle().toJson();
    EXPECT_EQ(written.keys(), (QStringList{"anchor", "backgroundColor", "backgroundEffect", "borderColor",
                                           "borderWidth", "defaultLayout", "margin", "mirror", "shape",
                                           "size", "splitCameraFirst", "splitRatio", "visible"}));
    EXPECT_EQ(written.value("backgroundColor"), "#1A1E33");
    EXPECT_EQ(written.value("borderColor"), "#FFFFFF");

    CameraStyle custom;
    custom.visible = false;
    custom.shape = Shape::r2x3;
    custom.anchor = Anchor::middleLeft;
    custom.customCenter = NPoint{0.25, 0.75};
    custom.mirror = false;
    custom.defaultLayout = LayoutSegment::Layout::sideBySide;
    custom.splitCameraFirst = true;
    custom.backgroundEffect = CameraStyle::BackgroundEffect::color;
    custom.backgroundColor = RGBAColor::parse("#FF000080");
    custom.roundness = 0.2;
    EXPECT_EQ(CameraStyle::fromJson(custom.toJson()), custom);
    EXPECT_EQ(custom.toJson().value("shape"), "2:3");
}

TEST(CameraStyle, AnchorAgainstLegacyCorner) {
    const struct {
        const char* json;
        Anchor expected;
    } cases[] = {
        {R"({"corner": "topLeft"})", Anchor::topLeft},
        {R"({"corner": "bottomLeft", "anchor": null})", Anchor::bottomLeft},
        {R"({"corner": "middle"})", Anchor::bottomRight},
        {R"({"corner": 2})", Anchor::bottomRight},
        {R"({"anchor": "center", "corner": "topLeft"})", Anchor::center},
        {R"({"anchor": "somewhere", "corner": "topLeft"})", Anchor::bottomRight},
        {R"({"anchor": 5, "corner": "topLeft"})", Anchor::bottomRight},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.json).anchor, c.expected) << c.json;

    const QJsonObject written = read(R"({"corner": "topRight"})").toJson();
    EXPECT_EQ(written.value("anchor"), "topRight");
    EXPECT_FALSE(written.contains("corner"));
}

TEST(CameraStyle, RepairsEachKeyOnItsOwn) {
    const CameraStyle style = read(R"({"size": 0, "splitRatio": 1, "margin": 0.9, "borderWidth": 0.5,
        "customCenter": {"x": -0.2, "y": 1.4}, "roundness": 0.8, "shape": "hexagon",
        "backgroundEffect": "sparkle", "defaultLayout": "pip", "visible": "yes", "borderColor": 3})");
    EXPECT_EQ(style.size, 0.02);
    EXPECT_EQ(style.splitRatio, 0.95);
    EXPECT_EQ(style.margin, 0.5);
    EXPECT_EQ(style.borderWidth, 0.1);
    EXPECT_EQ(style.customCenter, (NPoint{0, 1}));
    EXPECT_EQ(style.roundness, 0.5);
    EXPECT_EQ(style.shape, Shape::circle);
    EXPECT_EQ(style.backgroundEffect, CameraStyle::BackgroundEffect::none);
    EXPECT_EQ(style.defaultLayout, LayoutSegment::Layout::pictureInPicture);
    EXPECT_TRUE(style.visible);
    EXPECT_EQ(style.borderColor, RGBAColor::white);

    const CameraStyle other = read(R"({"size": 3, "splitRatio": 0, "margin": -1, "roundness": "nan",
        "customCenter": "middle"})");
    EXPECT_EQ(other.size, 1);
    EXPECT_EQ(other.splitRatio, 0.05);
    EXPECT_EQ(other.margin, 0);
    EXPECT_FALSE(other.roundness);
    EXPECT_FALSE(other.customCenter);
    EXPECT_FALSE(other.toJson().contains("roundness"));
    EXPECT_FALSE(CameraStyle::fromJson(json(R"("circle")")));
}

TEST(CameraStyle, AnchorFractionsAndShapeAspects) {
    EXPECT_EQ(CameraStyle::xFraction(Anchor::middleRight), 1);
    EXPECT_EQ(CameraStyle::yFraction(Anchor::middleRight), 0.5);
    EXPECT_EQ(CameraStyle::xFraction(Anchor::bottomCenter), 0.5);
    EXPECT_EQ(CameraStyle::yFraction(Anchor::topLeft), 0);
    EXPECT_EQ(CameraStyle::aspect(Shape::r2x3), 2.0 / 3);
    EXPECT_EQ(CameraStyle::displayName(Anchor::center), "Centre");
    EXPECT_EQ(CameraStyle::displayName(Shape::roundedRect), "Rounded");
    EXPECT_EQ(CameraStyle::displayName(CameraStyle::BackgroundEffect::color), "Colour");
}
