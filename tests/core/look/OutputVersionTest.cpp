#include "VistrelCore/look/OutputVersion.h"
#include "VistrelCore/look/Look.h"

#include "core/look/JsonFixtures.h"

#include <gtest/gtest.h>

using namespace vistrel;
using vistrel::testing::json;

namespace {

using Anchor = CameraStyle::Anchor;

OutputVersion read(const char* text) {
    const auto version = OutputVersion::fromJson(json(text));
    EXPECT_TRUE(version) << text;
    return version.value_or(OutputVersion());
}

OutputVersion version(AspectRatio aspect, Anchor anchor, double size,
                      std::optional<NPoint> center = std::nullopt) {
    OutputVersion v;
    v.name = QStringLiteral("Original");
    v.aspect = aspect;
    v.camera.anchor = anchor;
    v.camera.size = size;
    v.camera.customCenter = center;
    v.camera.splitRatio = 0.3;
    v.padding = 0.1;
    return v;
}

} // namespace

TEST(OutputVersion, DefaultRoundTrip) {
    const OutputVersion empty = read("{}");
    EXPECT_FALSE(empty.id.isNull());
    OutputVersion expected;
    expected.id = empty.id;
    EXPECT_EQ(empty, expected);
    EXPECT_EQ(empty.toJson().keys(), (QStringList{"aspect", "camera", "crop", "id", "padding"}));
    EXPECT_EQ(empty.camera.toJson().keys(), (QStringList{"anchor", "defaultLayout", "margin", "shape", "size",
                                                         "splitCameraFirst", "splitRatio"}));

    OutputVersion full = version(AspectRatio::r9x16, Anchor::topLeft, 0.3, NPoint{0.2, 0.8});
    full.edgeToEdge = true;
    full.crop = NRect{0.1, 0.1, 0.5, 0.5};
    full.camera.roundness = 0.25;
    full.camera.shape = CameraStyle::Shape::r3x2;
    full.camera.defaultLayout = LayoutSegment::Layout::cameraOnly;
    EXPECT_EQ(full.toJson().size(), 7);
    EXPECT_EQ(full.camera.toJson().size(), 9);
    EXPECT_EQ(OutputVersion::fromJson(full.toJson()), full);
    EXPECT_FALSE(OutputVersion::fromJson(json("[]")));
}

TEST(OutputVersion, RepairsEachKeyOnItsOwn) {
    const struct {
        const char* json;
        double padding;
    } paddings[] = {{R"({"padding": 0.9})", 0.45},
                    {R"({"padding": -1})", 0},
                    {"{}", 0.07},
                    {R"({"padding": "x"})", 0.07}};
    for (const auto& c : paddings)
        EXPECT_EQ(read(c.json).padding, c.padding) << c.json;

    const OutputVersion v = read(R"({"aspect": "21:9", "crop": {"x": 0.9, "width": 0.5, "height": 1},
        "camera": {"size": 5, "splitRatio": 1, "roundness": 0.8, "margin": -2, "anchor": 3,
                   "shape": "oval", "defaultLayout": "grid", "customCenter": {"x": 2, "y": -1}}})");
    EXPECT_EQ(v.aspect, AspectRatio::r16x9);
    EXPECT_EQ(v.crop, (NRect{0.5, 0, 0.5, 1}));
    EXPECT_EQ(v.camera.size, 1);
    EXPECT_EQ(v.camera.splitRatio, 0.95);
    EXPECT_EQ(v.camera.roundness, 0.5);
    EXPECT_EQ(v.camera.margin, 0);
    EXPECT_EQ(v.camera.anchor, Anchor::bottomRight);
    EXPECT_EQ(v.camera.shape, CameraStyle::Shape::circle);
    EXPECT_EQ(v.camera.defaultLayout, LayoutSegment::Layout::pictureInPicture);
    EXPECT_EQ(v.camera.customCenter, (NPoint{1, 0}));
    EXPECT_EQ(read(R"({"camera": {"size": 0}})").camera.size, 0.02);
    EXPECT_EQ(read(R"({"camera": "round"})").camera, OutputVersion::Camera());

    OutputVersion notEdgeToEdge;
    EXPECT_FALSE(notEdgeToEdge.toJson().contains("edgeToEdge"));
    EXPECT_FALSE(OutputVersion::fromJson(notEdgeToEdge.toJson())->edgeToEdge);
}

TEST(OutputVersion, NamesAndIdentity) {
    const struct {
        const char* json;
        std::optional<QString> name;
    } cases[] = {
        {R"({"name": "Shorts"})", QStringLiteral("Shorts")},
        {R"({"name": "  Shorts \n"})", QStringLiteral("  Shorts \n")},
        {R"({"name": " \t\n"})", std::nullopt},
        {R"({"name": ""})", std::nullopt},
        {R"({"name": 4})", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.json).name, c.name) << c.json;

    EXPECT_EQ(uuidText(read(R"({"id": "0B7C6E2A-5D4F-4A3B-9C8D-7E6F5A4B3C2D"})").id),
              "0B7C6E2A-5D4F-4A3B-9C8D-7E6F5A4B3C2D");
    EXPECT_FALSE(read(R"({"id": "x"})").id.isNull());

    OutputVersion unnamed;
    unnamed.aspect = AspectRatio::r4x5;
    EXPECT_EQ(unnamed.displayName(), "4:5");
    EXPECT_EQ(unnamed.aspectFileLabel(), "4x5");
    unnamed.aspect = AspectRatio::source;
    EXPECT_EQ(unnamed.aspectFileLabel(), "Source");
    unnamed.name = QStringLiteral("Teaser");
    EXPECT_EQ(unnamed.displayName(), "Teaser");
}

TEST(OutputVersion, DerivedMovesTheCameraBetweenPortraitAndLandscape) {
    const struct {
        OutputVersion source;
        AspectRatio target;
        Anchor anchor;
        double size;
        bool keepsCenter;
    } cases[] = {
        {version(AspectRatio::r9x16, Anchor::topCenter, 0.35), AspectRatio::r16x9, Anchor::bottomRight, 0.22,
         false},
        {version(AspectRatio::r9x16, Anchor::topLeft, 0.35), AspectRatio::r16x9, Anchor::topLeft, 0.22,
         false},
        {version(AspectRatio::r16x9, Anchor::topLeft, 0.2, NPoint{0.3, 0.3}), AspectRatio::r1x1,
         Anchor::topLeft, 0.2, false},
        {version(AspectRatio::r16x9, Anchor::topLeft, 0.2, NPoint{0.3, 0.3}), AspectRatio::r4x5,
         Anchor::bottomCenter, 0.3, false},
        {version(AspectRatio::r16x9, Anchor::topLeft, 0.5), AspectRatio::r9x16, Anchor::bottomCenter, 0.5,
         false},
        {version(AspectRatio::r9x16, Anchor::topCenter, 0.35, NPoint{0.3, 0.3}), AspectRatio::r9x16,
         Anchor::topCenter, 0.35, true},
    };
    for (const auto& c : cases) {
        const OutputVersion derived = c.source.derived(c.target);
        const QString label = enumText(c.source.aspect) + " -> " + enumText(c.target);
        EXPECT_NE(derived.id, c.source.id) << label.toStdString();
        EXPECT_FALSE(derived.name) << label.toStdString();
        EXPECT_EQ(derived.aspect, c.target) << label.toStdString();
        EXPECT_EQ(derived.camera.anchor, c.anchor) << label.toStdString();
        EXPECT_EQ(derived.camera.size, c.size) << label.toStdString();
        EXPECT_EQ(derived.camera.customCenter.has_value(), c.keepsCenter) << label.toStdString();
        EXPECT_EQ(derived.camera.splitRatio, 0.3) << label.toStdString();
        EXPECT_EQ(derived.padding, 0.1) << label.toStdString();
    }
}

TEST(OutputVersion, FramingMovesBetweenLookAndVersion) {
    Look look;
    look.aspect = AspectRatio::r1x1;
    look.padding = 0.2;
    look.camera.anchor = Anchor::middleLeft;
    look.camera.roundness = 0.1;
    look.camera.mirror = false;
    look.camera.borderWidth = 0.01;

    const QUuid id = newId();
    const OutputVersion v(id, std::nullopt, look);
    EXPECT_EQ(v.id, id);
    EXPECT_EQ(v.aspect, AspectRatio::r1x1);
    EXPECT_EQ(v.camera, OutputVersion::Camera(look.camera));

    Look other;
    other.background = Background::none();
    other.apply(v);
    EXPECT_EQ(other.aspect, AspectRatio::r1x1);
    EXPECT_EQ(other.padding, 0.2);
    EXPECT_EQ(other.camera.anchor, Anchor::middleLeft);
    EXPECT_EQ(other.camera.roundness, 0.1);
    // Styling is shared by all versions, so it stays.
    EXPECT_TRUE(other.camera.mirror);
    EXPECT_EQ(other.camera.borderWidth, 0.004);
    EXPECT_EQ(other.background, Background::none());
}
