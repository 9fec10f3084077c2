#include "VistrelCore/project/CaptionSettings.h"
#include "VistrelCore/project/CaptionTranslation.h"
#include "VistrelCore/support/EnumCases.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

QJsonValue parse(const char* text) { return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0); }

} // namespace

TEST(CaptionSettings, ReadingFallsBackAndClampsFieldByField) {
    const auto settings = CaptionSettings::fromJson(
        parse(R"({"style": "neon", "fontSize": 2, "maxWordsPerLine": 3.9, "maxLineDuration": 0})"));
    ASSERT_TRUE(settings);
    CaptionSettings expected;
    expected.fontSize = 0.3;
    expected.maxWordsPerLine = 3;
    expected.maxLineDuration = 0.2;
    EXPECT_EQ(*settings, expected);

    const struct {
        const char* json;
        int words;
    } wordCases[] = {
        {R"({"maxWordsPerLine": 0})", 1},     {R"({"maxWordsPerLine": "many"})", 7}, {R"({"maxWordsPerLine": 500})", 100},
        {R"({"maxWordsPerLine": -2.5})", 1},  {R"({"maxWordsPerLine": 1e20})", 7},   {R"({})", 7},
    };
    for (const auto& c : wordCases) EXPECT_EQ(CaptionSettings::fromJson(parse(c.json))->maxWordsPerLine, c.words) << c.json;

    const auto other = CaptionSettings::fromJson(parse(
        R"({"burnIn": true, "style": "karaoke", "position": "top", "fontSize": 0.001, "textColor": "#000000",
            "highlightColor": 4, "displayLanguage": "de", "font": "sfMono", "maxLineDuration": 600})"));
    EXPECT_TRUE(other->burnIn);
    EXPECT_EQ(other->style, CaptionSettings::Style::karaoke);
    EXPECT_EQ(other->position, CaptionSettings::Position::top);
    EXPECT_EQ(other->fontSize, 0.005);
    EXPECT_EQ(other->maxLineDuration, 60);
    EXPECT_EQ(other->textColor, RGBAColor::black);
    EXPECT_EQ(other->highlightColor, RGBAColor::coral());
    EXPECT_EQ(other->displayLanguage, "de");
    EXPECT_EQ(other->font, CaptionFont::sfMono);

    EXPECT_FALSE(CaptionSettings::fromJson(parse("\"pill\"")));
}

TEST(CaptionSettings, WritingLeavesOutDefaultsOfOptionalKeys) {
    const QJsonObject defaults = CaptionSettings().toJson();
    EXPECT_EQ(defaults.size(), 8);
    EXPECT_FALSE(defaults.contains("displayLanguage"));
    EXPECT_FALSE(defaults.contains("font"));
    EXPECT_EQ(defaults["highlightColor"].toString(), "#FF5C7A");
    EXPECT_EQ(defaults["style"].toString(), "pill");

    CaptionSettings custom;
    custom.displayLanguage = "";
    custom.font = CaptionFont::avenirNext;
    custom.style = CaptionSettings::Style::gradientBar;
    custom.textColor = RGBAColor{1, 0, 0, 1};
    const QJsonObject json = custom.toJson();
    EXPECT_EQ(json["font"].toString(), "avenirNext");
    EXPECT_EQ(json["displayLanguage"].toString(), "");
    EXPECT_EQ(CaptionSettings::fromJson(json), custom);
}

TEST(CaptionSettings, EnumerationsAndNames) {
    using Style = CaptionSettings::Style;
    std::vector<Style> highlighting;
    for (Style style : enumCases<Style>())
        if (highlightsCurrentWord(style)) highlighting.push_back(style);
    EXPECT_EQ(highlighting, (std::vector<Style>{Style::karaoke, Style::highlight}));
    EXPECT_EQ(enumCases<Style>().size(), 8u);
    EXPECT_EQ(enumCases<CaptionSettings::Position>().size(), 2u);
}

TEST(CaptionTranslation, ReadingRequiresLanguageAndToleratesLines) {
    EXPECT_FALSE(CaptionTranslation::fromJson(parse(R"({"lines": []})")));
    EXPECT_FALSE(CaptionTranslation::fromJson(parse(R"({"language": 3})")));
    EXPECT_FALSE(CaptionTranslation::fromJson(parse("[]")));

    const auto translation = CaptionTranslation::fromJson(parse(
        R"({"language": "fr", "lines": [{"start": 5, "end": 2, "text": "Bonjour"}, 1, {"start": -1}]})"));
    ASSERT_TRUE(translation);
    EXPECT_EQ(translation->lines,
              (std::vector<CaptionTranslation::Line>{{5, 5, "Bonjour"}, {0, 0, ""}}));
    EXPECT_TRUE(CaptionTranslation::fromJson(parse(R"({"language": "fr", "lines": {}})"))->lines.empty());

    // A project's list drops the translations that fail and keeps the rest.
    const auto list = decodeLossyList<CaptionTranslation>(parse(R"([{"lines": []}, {"language": "de"}])"));
    ASSERT_EQ(list->items.size(), 1u);
    EXPECT_EQ(list->items[0].language, "de");

    const CaptionTranslation written{"es", {{1, 2.5, "Hola"}}};
    EXPECT_EQ(written.toJson()["lines"].toArray()[0].toObject().keys(), (QStringList{"end", "start", "text"}));
    EXPECT_EQ(CaptionTranslation::fromJson(written.toJson()), written);
}
