#include "VistrelCore/project/Annotation.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

namespace {

QJsonValue parse(const char* text) {
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

} // namespace

TEST(Annotation, MissingFieldsTakeTheirDefaults) {
    EXPECT_FALSE(Annotation::fromJson(parse(R"({"kind": "text"})")));
    EXPECT_FALSE(Annotation::fromJson(parse("5")));

    const Annotation a =
        *Annotation::fromJson(parse(R"({"range": {"start": 1, "end": 2}, "kind": "laser"})"));
    EXPECT_EQ(a.kind, Annotation::Kind::box);
    EXPECT_EQ(a.rect, (NRect{0.35, 0.35, 0.3, 0.2}));
    EXPECT_EQ(a.text, "");
    EXPECT_EQ(a.color.hexString(), "#FF5C7A");
    EXPECT_FALSE(a.textSize);
    EXPECT_EQ(a.effectiveTextSize(), 1);
    EXPECT_FALSE(a.prop);

    const Annotation bad = *Annotation::fromJson(parse(R"({"range": {}, "rect": 1, "text": 2, "color": 3})"));
    EXPECT_EQ(bad.rect, Annotation::defaultRect());
    EXPECT_EQ(bad.color, RGBAColor::coral());
}

TEST(Annotation, TextSizeIsNormalized) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::optional<double> in;
        std::optional<double> out;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {1.0005, std::nullopt},
        {0.9995, std::nullopt},
        {nan, std::nullopt},
        {0.2, 0.5},
        {5, 3},
        {1.5, 1.5},
        {1.002, 1.002},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Annotation::normalizedTextSize(c.in), c.out) << c.in.value_or(-1);
        EXPECT_EQ(Annotation(Annotation::Kind::text, {}, {}, {}, {}, c.in).textSize, c.out);
    }
    EXPECT_EQ(Annotation::fromJson(parse(R"({"range": {}, "textSize": 5})"))->textSize, 3);
    EXPECT_FALSE(Annotation::fromJson(parse(R"({"range": {}, "textSize": "big"})"))->textSize);
}

TEST(Annotation, OnlyPropsHoldAPropStyle) {
    const Annotation arrow =
        *Annotation::fromJson(parse(R"({"range": {}, "kind": "arrow", "prop": {"id": "ring"}})"));
    EXPECT_FALSE(arrow.prop);
    EXPECT_FALSE(arrow.toJson().contains("prop"));

    for (const char* json :
         {R"({"range": {}, "kind": "prop"})", R"({"range": {}, "kind": "prop", "prop": 4})"}) {
        const Annotation prop = *Annotation::fromJson(parse(json));
        ASSERT_TRUE(prop.prop) << json;
        EXPECT_EQ(*prop.prop, PropStyle(QStringLiteral("box"))) << json;
        EXPECT_EQ(prop.prop->rotation, 0);
        EXPECT_EQ(prop.prop->exit, PropExit::fade);
        EXPECT_FALSE(prop.prop->click);
    }

    const Annotation ring =
        *Annotation::fromJson(parse(R"({"range": {}, "kind": "prop", "prop": {"id": "ring", "click": 2}})"));
    EXPECT_EQ(ring.prop->id, "ring");
    EXPECT_EQ(ring.prop->click, 2);
}

TEST(Annotation, WritingAndReadingBack) {
    Annotation a(Annotation::Kind::prop, TimeRange(2, 4), {0.1, 0.2, 0.3, 0.4}, QStringLiteral("Click here"),
                 RGBAColor::violet(), 2);
    a.prop = PropStyle(QStringLiteral("here"), 30, PropEnter::fade, PropExit::shrink);
    const QJsonObject json = a.toJson();
    EXPECT_EQ(json.value("kind").toString(), "prop");
    EXPECT_EQ(json.value("color").toString(), "#6C3BFF");
    EXPECT_EQ(json.value("textSize").toDouble(), 2);
    EXPECT_EQ(Annotation::fromJson(json), a);

    const Annotation plain(Annotation::Kind::spotlight, TimeRange(0, 1), {}, {}, RGBAColor::white);
    EXPECT_FALSE(plain.toJson().contains("textSize"));
    EXPECT_FALSE(plain.toJson().contains("prop"));
    EXPECT_EQ(Annotation::fromJson(plain.toJson()), plain);
}
