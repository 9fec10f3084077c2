#include "VistrelCore/look/VideoCards.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

QJsonValue parse(const char* text) {
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

VideoCards read(const char* text) {
    const auto cards = VideoCards::fromJson(parse(text));
    EXPECT_TRUE(cards) << text;
    return cards.value_or(VideoCards{});
}

} // namespace

TEST(CardFont, ParsesAliasesAndNames) {
    const struct {
        const char* text;
        CardFont expected;
    } cases[] = {
        {"  Serif  ", CardFont::newYork()},
        {"New York", CardFont::newYork()},
        {"SF Pro", CardFont::sfPro()},
        {"Sans Serif", CardFont::sfPro()},
        {"system", CardFont::sfPro()},
        {"", CardFont::sfPro()},
        {" \t\n ", CardFont::sfPro()},
        {"MONO", CardFont::sfMono()},
        {"Monospaced", CardFont::sfMono()},
        {"SF Mono", CardFont::sfMono()},
        {"sf  pro", CardFont::named("sf  pro")}, // two blanks make two hyphens: no alias
        {" Avenir Next\n", CardFont::named("Avenir Next")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardFont::parsing(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(CardFont, LongNamesKeepTheirFirst120Characters) {
    // 119 letters, then an accented letter written as two code points, then more letters.
    const QString name =
        QString(60, 'A') + QString(59, 'b') + QString::fromUtf8("e\u0301") + QString(10, 'Z');
    const CardFont font = CardFont::parsing("  " + name + "  ");
    EXPECT_EQ(font.kind(), CardFont::Kind::named);
    EXPECT_EQ(font.name(), name.left(121)); // the accent stays with its letter
}

TEST(CardFont, TextsReadBackAsTheirOwnCase) {
    for (const CardFont& font : CardFont::systemFonts()) {
        EXPECT_EQ(CardFont::parsing(font.description()), font) << font.description().toStdString();
        EXPECT_EQ(CardFont::fromJson(font.toJson()), font);
    }
    EXPECT_EQ(CardFont::systemFonts(),
              (std::vector<CardFont>{CardFont::sfPro(), CardFont::newYork(), CardFont::sfMono()}));
    EXPECT_EQ(CardFont::sfMono().toJson(), QJsonValue("sf-mono"));

    // A named family that happens to be an alias is written as its name and reads as the alias.
    EXPECT_EQ(CardFont::named("serif").toJson(), QJsonValue("serif"));
    EXPECT_EQ(CardFont::fromJson(QJsonValue("serif")), CardFont::newYork());
    EXPECT_EQ(CardFont::fromJson(QJsonValue("Avenir Next")), CardFont::named("Avenir Next"));
    EXPECT_EQ(CardFont::fromJson(QJsonValue(3)), CardFont::sfPro());
}

TEST(CardStyles, TitlesAndStoredTexts) {
    EXPECT_EQ(title(TitleCardStyle::minimal), "Minimal");
    EXPECT_EQ(title(ChapterCardStyle::lowerThird), "Lower third");
    EXPECT_EQ(title(ChapterCardStyle::fullScreen), "Full screen");
    EXPECT_EQ(title(ChapterCardMode::pause), "Pause the video");
    EXPECT_EQ(enumFromText<ChapterCardStyle>(u"fullScreen"), ChapterCardStyle::fullScreen);
    EXPECT_EQ(enumFromText<ChapterCardStyle>(u"FullScreen"), std::nullopt);
}

TEST(VideoCards, EmptyObjectsReadAsTheDefaults) {
    EXPECT_EQ(read("{}"), VideoCards::defaults());
    EXPECT_EQ(read(R"({"title": 5, "design": [], "chapters": null, "end": "x"})"), VideoCards::defaults());
    EXPECT_FALSE(VideoCards::defaults().hasAnyCard());
    EXPECT_FALSE(VideoCards::fromJson(parse("[]")));
    EXPECT_FALSE(VideoCards::fromJson(parse("true")));

    const VideoCards defaults;
    EXPECT_EQ(defaults.design.primary.hexString(), "#6C3BFF");
    EXPECT_EQ(defaults.design.secondary.hexString(), "#FF5C7A");
    EXPECT_EQ(defaults.design.font, CardFont::sfPro());
    EXPECT_EQ(defaults.title.duration, 3.0);
    EXPECT_EQ(defaults.chapters.duration, 2.5);
    EXPECT_EQ(defaults.end.duration, 4.0);
    EXPECT_TRUE(defaults.end.showLogo);
}

TEST(VideoCards, RepairsBadValues) {
    const VideoCards cards = read(R"({
        "design": {"font": 3, "titleStyle": "Minimal", "chapterStyle": "Banner", "primary": 7,
                   "secondary": "#102030", "logo": "", "kitID": "", "kitName": 4},
        "title": {"enabled": "yes", "text": 12, "duration": 0.2},
        "chapters": {"enabled": true, "mode": "Pause", "duration": "2"},
        "end": {"enabled": true, "duration": 100}
    })");
    EXPECT_EQ(cards.design.font, CardFont::sfPro());
    EXPECT_EQ(cards.design.titleStyle, TitleCardStyle::bold);
    EXPECT_EQ(cards.design.chapterStyle, ChapterCardStyle::lowerThird);
    EXPECT_EQ(cards.design.primary, RGBAColor::violet());
    EXPECT_EQ(cards.design.secondary.hexString(), "#102030");
    EXPECT_EQ(cards.design.logo, std::nullopt);
    EXPECT_EQ(cards.design.kitID, QString(""));
    EXPECT_EQ(cards.design.kitName, std::nullopt);
    EXPECT_FALSE(cards.title.enabled);
    EXPECT_EQ(cards.title.text, "");
    EXPECT_EQ(cards.chapters.mode, ChapterCardMode::overlay);
    EXPECT_EQ(cards.chapters.duration, 2.5);
    EXPECT_TRUE(cards.end.showLogo);
    EXPECT_TRUE(cards.hasAnyCard());

    const QJsonObject design = cards.design.toJson();
    EXPECT_FALSE(design.contains("logo"));
    EXPECT_EQ(design.value("kitID"), QJsonValue(""));
}

TEST(VideoCards, DurationsAreClampedToTheirRanges) {
    const struct {
        const char* card;
        double stored;
        double expected;
    } cases[] = {
        {"title", 0.2, 1},   {"title", 60, 10}, {"title", 7.5, 7.5}, {"chapters", 9, 8},
        {"chapters", -3, 1}, {"end", 100, 15},  {"end", 14.9, 14.9},
    };
    for (const auto& c : cases) {
        const QJsonObject json{{c.card, QJsonObject{{"duration", c.stored}}}};
        const auto cards = VideoCards::fromJson(json);
        ASSERT_TRUE(cards);
        const double read = QString(c.card) == "title"      ? cards->title.duration
                            : QString(c.card) == "chapters" ? cards->chapters.duration
                                                            : cards->end.duration;
        EXPECT_EQ(read, c.expected) << c.card << " " << c.stored;
    }
}

TEST(VideoCards, TextsAreCutInCharacters) {
    const QString flag = QString::fromUtf8("\U0001F1EC\U0001F1E7"); // one character, four code units
    QString longText;
    for (int i = 0; i < 310; ++i)
        longText += flag;
    const QJsonObject json{{"title", QJsonObject{{"text", longText}, {"subtitle", "short"}}},
                           {"end", QJsonObject{{"headline", longText}, {"handle", QString(250, 'h')}}}};
    const auto cards = VideoCards::fromJson(json);
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->title.text.size(), 300 * 4);
    EXPECT_EQ(cards->title.subtitle, "short");
    EXPECT_EQ(cards->end.headline.size(), 300 * 4);
    EXPECT_EQ(cards->end.handle, QString(200, 'h'));
}

TEST(VideoCards, WritesEveryKeyButTheAbsentDesignOnes) {
    const QJsonObject json = VideoCards::defaults().toJson();
    EXPECT_EQ(json.keys(), (QStringList{"chapters", "design", "end", "title"}));
    EXPECT_EQ(json["design"].toObject().keys(),
              (QStringList{"chapterStyle", "font", "primary", "secondary", "titleStyle"}));
    EXPECT_EQ(json["title"].toObject().keys(), (QStringList{"duration", "enabled", "subtitle", "text"}));
    EXPECT_EQ(json["chapters"].toObject().keys(), (QStringList{"duration", "enabled", "mode"}));
    EXPECT_EQ(json["end"].toObject().keys(),
              (QStringList{"duration", "enabled", "handle", "headline", "showLogo", "subline"}));
    EXPECT_EQ(json["design"]["font"], QJsonValue("sf-pro"));
    EXPECT_EQ(json["chapters"]["mode"], QJsonValue("overlay"));
}

TEST(VideoCards, WriteThenReadIsEqual) {
    VideoCards cards;
    cards.design.kitID = "kit-1";
    cards.design.kitName = "Acme";
    cards.design.primary = RGBAColor::parse("#11223380");
    cards.design.font = CardFont::named("Avenir Next");
    cards.design.titleStyle = TitleCardStyle::light;
    cards.design.chapterStyle = ChapterCardStyle::fullScreen;
    cards.design.logo = "logo.png";
    cards.title = {true, "Welcome", "A tour", 4.5};
    cards.chapters = {true, ChapterCardMode::pause, 1.5};
    cards.end = {true, "Bye", "See you", "example.com", false, 12};

    for (const VideoCards& value : {cards, VideoCards::defaults()})
        EXPECT_EQ(VideoCards::fromJson(value.toJson()), value);
}
