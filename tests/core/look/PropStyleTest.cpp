#include "VistrelCore/look/PropStyle.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

namespace {

QJsonObject object(const char* text) {
    return QJsonDocument::fromJson(text).object();
}

PropStyle read(const char* text) {
    return *PropStyle::fromJson(object(text));
}

} // namespace

TEST(PropStyle, KindDefaultsFillUnsetAnimations) {
    const struct {
        const char* json;
        QString id;
        PropEnter enter;
        PropEmphasis emphasis;
    } cases[] = {
        {R"({"id": "ring"})", "ring", PropEnter::pop, PropEmphasis::pulse},
        {"{}", "box", PropEnter::draw, PropEmphasis::glow},
        {R"({"id": ""})", "box", PropEnter::draw, PropEmphasis::glow},
        {R"({"id": 7})", "box", PropEnter::draw, PropEmphasis::glow},
        {R"({"id": "Arrow"})", "Arrow", PropEnter::pop, PropEmphasis::none},
        {R"({"id": "mystery", "enter": "zoom", "emphasis": "spin"})", "mystery", PropEnter::pop,
         PropEmphasis::none},
        {R"({"id": "typer", "enter": "Type"})", "typer", PropEnter::type, PropEmphasis::none},
        {R"({"id": "ring", "enter": "slide", "emphasis": "none"})", "ring", PropEnter::slide,
         PropEmphasis::none},
    };
    for (const auto& c : cases) {
        const PropStyle style = read(c.json);
        EXPECT_EQ(style.id, c.id) << c.json;
        EXPECT_EQ(style.enter, c.enter) << c.json;
        EXPECT_EQ(style.emphasis, c.emphasis) << c.json;
        EXPECT_EQ(style.exit, PropExit::fade) << c.json;
    }
    EXPECT_FALSE(PropStyle::fromJson(QJsonValue(QStringLiteral("ring"))));
}

TEST(PropStyle, DefaultsAreLeftOutWhenWriting) {
    const struct {
        const char* json;
        const char* written;
    } cases[] = {
        {R"({"id": "ring"})", R"({"id": "ring"})"},
        {R"({"id": "mystery", "enter": "zoom"})", R"({"id": "mystery"})"},
        {R"({"id": "ring", "emphasis": "pulse", "exit": "fade", "rotation": 720})", R"({"id": "ring"})"},
        {R"({"id": "ring", "emphasis": "none", "exit": "shrink", "click": 3, "rotation": -90})",
         R"({"id": "ring", "emphasis": "none", "exit": "shrink", "click": 3, "rotation": -90})"},
        {R"({"id": "mystery", "enter": "draw"})", R"({"id": "mystery", "enter": "draw"})"},
    };
    for (const auto& c : cases) {
        const PropStyle style = read(c.json);
        EXPECT_EQ(style.toJson(), object(c.written)) << c.json;
        EXPECT_EQ(PropStyle::fromJson(style.toJson()), style) << c.json;
    }
}

TEST(PropStyle, RotationIsNormalized) {
    const struct {
        double in;
        double out;
    } cases[] = {
        {540, 180},
        {-180, 180},
        {359.9995, 0},
        {-0.0009, 0},
        {190, -170},
        {-190, 170},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PropStyle::normalizedRotation(c.in), c.out) << c.in;
        EXPECT_EQ(PropStyle(QStringLiteral("box"), c.in).rotation, c.out) << c.in;
    }
    EXPECT_EQ(read(R"({"rotation": 540})").rotation, 180);
    EXPECT_EQ(read(R"({"rotation": "left"})").rotation, 0);
}

TEST(PropStyle, ClickAndExitReading) {
    const struct {
        const char* json;
        std::optional<std::int64_t> click;
    } clicks[] = {
        {R"({"click": 3})", 3},
        {R"({"click": 3.0})", 3},
        {R"({"click": -1})", std::nullopt},
        {R"({"click": 2.5})", std::nullopt},
        {R"({"click": "3"})", std::nullopt},
        {R"({"click": 1e30})", std::nullopt},
        {R"({"click": 9007199254740993})", 9007199254740993},
    };
    for (const auto& c : clicks)
        EXPECT_EQ(read(c.json).click, c.click) << c.json;

    EXPECT_EQ(read(R"({"exit": "shrink"})").exit, PropExit::shrink);
    EXPECT_EQ(read(R"({"exit": "SHRINK"})").exit, PropExit::fade);
    EXPECT_EQ(read(R"({"exit": 1})").exit, PropExit::fade);
}
