#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/support/JsonCoding.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

QJsonValue parse(const char* text) { return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0); }

InputLog readLog(const char* text) {
    const auto log = InputLog::fromJson(parse(text));
    EXPECT_TRUE(log) << text;
    return log.value_or(InputLog{});
}

} // namespace

TEST(InputLogJson, ClickKeysFallBackToTheirDefaults) {
    const UIElementInfo field{.role = QStringLiteral("AXTextField"), .frame = NRect{0.1, 0.2, 0.3, 0.4}};
    const struct {
        const char* json;
        ClickEvent expected;
    } cases[] = {
        {R"({"t": 1})", {1, 0.5, 0.5, MouseButton::left, 1, std::nullopt}},
        {R"({"t": 1, "x": "a", "y": null, "button": null})", {1, 0.5, 0.5, MouseButton::left, 1, std::nullopt}},
        {R"({"t": 1, "x": 0.1, "y": 0.2, "button": "right"})", {1, 0.1, 0.2, MouseButton::right, 1, std::nullopt}},
        {R"({"t": 1, "button": "middle"})", {1, 0.5, 0.5, MouseButton::other, 1, std::nullopt}},
        {R"({"t": 1, "button": 2})", {1, 0.5, 0.5, MouseButton::other, 1, std::nullopt}},
        {R"({"t": 1, "clickCount": 0})", {1, 0.5, 0.5, MouseButton::left, 1, std::nullopt}},
        {R"({"t": 1, "clickCount": 250})", {1, 0.5, 0.5, MouseButton::left, 100, std::nullopt}},
        {R"({"t": 1, "clickCount": 2.9})", {1, 0.5, 0.5, MouseButton::left, 2, std::nullopt}},
        {R"({"t": 1, "clickCount": "2"})", {1, 0.5, 0.5, MouseButton::left, 1, std::nullopt}},
        {R"({"t": 1, "clickCount": 1e300})", {1, 0.5, 0.5, MouseButton::left, 1, std::nullopt}},
        {R"({"t": 1, "element": {"role": 5, "label": "OK"}})", {1, 0.5, 0.5, MouseButton::left, 1, std::nullopt}},
        {R"({"t": 1, "element": "button"})", {1, 0.5, 0.5, MouseButton::left, 1, std::nullopt}},
        {R"({"t": 1, "element": {"frame": 3}})", {1, 0.5, 0.5, MouseButton::left, 1, std::nullopt}},
        {R"({"t": 1, "element": {}})", {1, 0.5, 0.5, MouseButton::left, 1, UIElementInfo{}}},
        {R"({"t": 1, "element": {"role": "AXTextField", "label": null,
                                  "frame": {"x": 0.1, "y": 0.2, "width": 0.3, "height": 0.4}}})",
         {1, 0.5, 0.5, MouseButton::left, 1, field}},
    };
    for (const auto& c : cases) EXPECT_EQ(ClickEvent::fromJson(parse(c.json)), c.expected) << c.json;
    EXPECT_FALSE(ClickEvent::fromJson(parse(R"({"x": 0.1})")));
    EXPECT_FALSE(ClickEvent::fromJson(parse(R"({"t": "1"})")));
}

TEST(InputLogJson, UnreadableElementsAreSkippedAndTheRestKept) {
    const InputLog log = readLog(R"({
        "cursor": [{"t": 1, "x": 0.1, "y": 0.1, "shape": 0}, {"t": 2, "x": 0.2, "y": 0.2},
                   {"t": 3, "x": 0.3, "y": 0.3, "shape": 1.5}, {"t": 4, "x": "0.4", "y": 0.4, "shape": 0},
                   {"t": 5, "x": 0.5, "y": 0.5, "shape": 2.0}, 7,
                   {"t": 6, "x": 0.6, "y": 0.6, "shape": 99999999999999999999},
                   {"t": 7, "x": 0.7, "y": 0.7, "shape": -9223372036854775807}],
        "clicks": {"t": 1},
        "keys": [{"t": 1, "textFocus": "left"}, {"t": 2, "isTyping": true, "shortcut": "Ctrl+C"},
                 {"t": 3, "isTyping": 1, "shortcut": 4},
                 {"isTyping": true}],
        "cursorShapes": [{"id": 0, "imageFile": "cursor-0.png", "hotspotX": 1, "hotspotY": 2, "width": 16},
                         {"id": 1, "imageFile": "cursor-1.png", "hotspotX": 1, "hotspotY": 2, "width": 16,
                          "height": 24, "extra": true}]
    })");
    EXPECT_EQ(log.cursor, (std::vector<CursorSample>{{1, 0.1, 0.1, 0},
                                                     {5, 0.5, 0.5, 2},
                                                     {6, 0.6, 0.6, CursorShape::kIdLimit},
                                                     {7, 0.7, 0.7, -CursorShape::kIdLimit}}));
    EXPECT_TRUE(log.clicks.empty());
    EXPECT_EQ(log.keys, (std::vector<KeyEvent>{KeyEvent{1, false, std::nullopt},
                                               KeyEvent{2, true, QStringLiteral("Ctrl+C")},
                                               KeyEvent{3, false, std::nullopt}}));
    EXPECT_EQ(log.cursorShapes,
              (std::vector<CursorShape>{CursorShape{1, QStringLiteral("cursor-1.png"), 1, 2, 16, 24}}));
}

TEST(InputLogJson, OnlyANonObjectTopLevelFails) {
    EXPECT_FALSE(InputLog::fromJson(parse("[]")));
    EXPECT_FALSE(InputLog::fromJson(parse("null")));
    EXPECT_EQ(readLog("{}"), InputLog::empty);
    EXPECT_EQ(readLog(R"({"cursor": null, "clicks": "x", "keys": 3})"), InputLog::empty);
}

TEST(InputLogJson, WritesEveryListAndLeavesAbsentValuesOut) {
    EXPECT_EQ(InputLog::empty.toJson(),
              parse(R"({"cursor": [], "clicks": [], "keys": [], "scrolls": [], "pictureChanges": [], "cursorShapes": []})"));

    InputLog log;
    log.cursor = {{0.25, -0.1, 1.2, 3}};
    log.clicks = {ClickEvent{2, 0.3, 0.4, MouseButton::right, 2, std::nullopt},
                  ClickEvent{3, 0.5, 0.6, MouseButton::other, 1, UIElementInfo{.label = QStringLiteral("Save")}, false}};
    log.keys = {KeyEvent{4, true, std::nullopt, NPoint{0.25, 0.75}}, KeyEvent{5, false, QStringLiteral("Ctrl+S")}};
    log.scrolls = {ScrollEvent{6, 0.7, 0.2, 0, -1.5}};
    log.pictureChanges = {PictureChange{7.25}};
    log.cursorShapes = {CursorShape{3, QStringLiteral("cursor-3.png"), 4, 5, 32, 32}};

    const QJsonObject json = log.toJson();
    EXPECT_EQ(json, parse(R"({
        "cursor": [{"t": 0.25, "x": -0.1, "y": 1.2, "shape": 3}],
        "clicks": [{"t": 2, "x": 0.3, "y": 0.4, "button": "right", "clickCount": 2},
                   {"t": 3, "x": 0.5, "y": 0.6, "button": "other", "clickCount": 1, "element": {"label": "Save"},
                    "screenChanged": false}],
        "keys": [{"t": 4, "isTyping": true, "textFocus": {"x": 0.25, "y": 0.75}},
                 {"t": 5, "isTyping": false, "shortcut": "Ctrl+S"}],
        "scrolls": [{"t": 6, "x": 0.7, "y": 0.2, "dx": 0, "dy": -1.5}],
        "pictureChanges": [{"t": 7.25}],
        "cursorShapes": [{"id": 3, "imageFile": "cursor-3.png", "hotspotX": 4, "hotspotY": 5, "width": 32,
                          "height": 32}]
    })"));

    const auto bytes = JsonCoding::encode(json);
    ASSERT_TRUE(bytes);
    const auto decoded = JsonCoding::decode(*bytes);
    ASSERT_TRUE(decoded.value);
    EXPECT_EQ(InputLog::fromJson(*decoded.value), log);
}

TEST(UIElementInfo, TextInputRoles) {
    const struct {
        std::optional<QString> role;
        bool expected;
    } cases[] = {
        {QStringLiteral("AXTextField"), true}, {QStringLiteral("AXTextArea"), true},
        {QStringLiteral("AXComboBox"), true},  {QStringLiteral("AXSearchField"), true},
        {QStringLiteral("AXButton"), false},   {QStringLiteral("axtextfield"), false},
        {std::nullopt, false},
    };
    for (const auto& c : cases) EXPECT_EQ(UIElementInfo{.role = c.role}.isTextInput(), c.expected) << c.role.value_or("none").toStdString();
}
