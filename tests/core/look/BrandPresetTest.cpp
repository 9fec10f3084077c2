#include "VistrelCore/look/BrandPreset.h"
#include "VistrelCore/look/VideoCards.h"
#include "VistrelCore/support/TextUnits.h"

#include "core/look/JsonFixtures.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vistrel;
using vistrel::testing::json;

namespace {

bool isUuidText(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return pattern.match(text).hasMatch();
}

BrandPreset decoded(const QString& text) {
    const auto preset = BrandPreset::fromJson(json(text.toUtf8().constData()));
    EXPECT_TRUE(preset) << text.toStdString();
    return preset.value_or(BrandPreset::builtInDefault());
}

} // namespace

TEST(BrandPreset, NameAloneGivesTheDefaults) {
    const BrandPreset preset = decoded(R"({"name": "  Acme \n"})");
    EXPECT_TRUE(isUuidText(preset.id)) << preset.id.toStdString();
    EXPECT_EQ(preset, BrandPreset(preset.id, "Acme"));
    EXPECT_EQ(preset.primary.hexString(), "#6C3BFF");
    EXPECT_EQ(preset.formats, (std::vector{AspectRatio::r16x9, AspectRatio::r9x16}));
    EXPECT_FALSE(preset.watermarkShotsOn);
}

TEST(BrandPreset, NeedsAName) {
    for (const char* text : {R"({"name": "   "})", "{}", R"({"name": 5})", R"({"name": null, "id": "x"})"}) {
        QString error;
        EXPECT_FALSE(BrandPreset::fromJson(json(text), &error)) << text;
        EXPECT_EQ(error, "A brand kit needs a name.") << text;
    }
    EXPECT_FALSE(BrandPreset::fromJson(json("[]")));
}

TEST(BrandPreset, IdIsTakenAsStoredWhenText) {
    EXPECT_EQ(decoded(R"({"name": "A", "id": ""})").id, "");
    EXPECT_EQ(decoded(R"({"name": "A", "id": " x "})").id, " x ");
    EXPECT_TRUE(isUuidText(decoded(R"({"name": "A", "id": 12})").id));
}

TEST(BrandPreset, TextsAreCutInCharacters) {
    const QString accented = QString::fromUtf8("e\u0301"); // two code units, one character
    const QJsonObject stored{{"name", accented.repeated(100)},
                             {"endHeadline", QString("h").repeated(400)},
                             {"endSubline", accented.repeated(301)},
                             {"endHandle", QString("@").repeated(250)}};
    const auto preset = BrandPreset::fromJson(stored);
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->name, accented.repeated(80));
    EXPECT_EQ(preset->endHeadline.size(), 300);
    EXPECT_EQ(graphemeCount(preset->endSubline), 300);
    EXPECT_EQ(preset->endHandle.size(), 200);
}

TEST(BrandPreset, DurationsAreClampedOrFallBack) {
    const struct {
        const char* json;
        double intro, outro, chapter;
    } cases[] = {
        {R"({"name": "A", "introDuration": 0.2, "outroDuration": 60, "chapterDuration": 9})", 1, 15, 8},
        {R"({"name": "A", "introDuration": 60, "outroDuration": 0, "chapterDuration": "5"})", 10, 1, 2.5},
        {R"({"name": "A", "introDuration": null, "outroDuration": true, "chapterDuration": 1.5})", 3, 4, 1.5},
    };
    for (const auto& c : cases) {
        const BrandPreset preset = decoded(c.json);
        EXPECT_EQ(preset.introDuration, c.intro) << c.json;
        EXPECT_EQ(preset.outroDuration, c.outro) << c.json;
        EXPECT_EQ(preset.chapterDuration, c.chapter) << c.json;
    }
}

TEST(BrandPreset, FormatsKeepKnownAspectsOnce) {
    using enum AspectRatio;
    const struct {
        const char* formats;
        std::vector<AspectRatio> expected;
    } cases[] = {
        {R"(["9:16", "Source", "9:16", "16x9", 3, "1:1"])", {r9x16, r1x1}},
        {"[]", {}},
        {R"("9:16")", {r16x9, r9x16}},
        {"null", {r16x9, r9x16}},
        {R"(["source", "4:3", "4:5"])", {r4x3, r4x5}},
    };
    for (const auto& c : cases) {
        const QString text = QStringLiteral(R"({"name": "A", "formats": %1})").arg(c.formats);
        EXPECT_EQ(decoded(text).formats, c.expected) << c.formats;
    }
    EXPECT_EQ(decoded(R"({"name": "A"})").formats, (std::vector{r16x9, r9x16}));
}

TEST(BrandPreset, WatermarkKeepsOnlyTrue) {
    const BrandPreset off = decoded(R"({"name": "A", "watermarkShots": false})");
    EXPECT_FALSE(off.watermarkShotsOn);
    EXPECT_FALSE(off.toJson().contains("watermarkShots"));
    const BrandPreset on = decoded(R"({"name": "A", "watermarkShots": true})");
    EXPECT_EQ(on.watermarkShotsOn, true);
    EXPECT_EQ(on.toJson().value("watermarkShots"), QJsonValue(true));
    EXPECT_FALSE(decoded(R"({"name": "A", "watermarkShotsOn": true})").watermarkShotsOn);
}

TEST(BrandPreset, RepairsOtherKeysOneByOne) {
    const BrandPreset preset = decoded(R"({"name": "A", "logo": "", "primary": 4, "secondary": "#112233",
        "font": "Serif", "titleStyle": "loud", "chapterStyle": "banner", "chapterMode": "pause",
        "endShowLogo": "no", "logoOnVideo": true})");
    EXPECT_FALSE(preset.logo);
    EXPECT_EQ(preset.primary, RGBAColor::violet());
    EXPECT_EQ(preset.secondary.hexString(), "#112233");
    EXPECT_EQ(preset.font, CardFont::newYork());
    EXPECT_EQ(preset.titleStyle, TitleCardStyle::bold);
    EXPECT_EQ(preset.chapterStyle, ChapterCardStyle::banner);
    EXPECT_EQ(preset.chapterMode, ChapterCardMode::pause);
    EXPECT_TRUE(preset.endShowLogo);
    EXPECT_TRUE(preset.logoOnVideo);
}

TEST(BrandPreset, WritesEveryKeyButUnsetOptionals) {
    const BrandPreset builtIn = BrandPreset::builtInDefault();
    EXPECT_TRUE(builtIn.isBuiltIn());
    const QJsonObject written = builtIn.toJson();
    EXPECT_EQ(written.size(), 17);
    EXPECT_FALSE(written.contains("logo"));
    EXPECT_FALSE(written.contains("watermarkShots"));
    EXPECT_EQ(written.value("formats"), json(R"(["16:9", "9:16"])"));
    EXPECT_EQ(BrandPreset::fromJson(written), builtIn);

    BrandPreset full("K-1", "Full", RGBAColor::white, RGBAColor::black);
    full.logo = "/logos/a.png";
    full.watermarkShotsOn = true;
    full.font = CardFont::named("Inter");
    full.formats = {AspectRatio::r4x5};
    EXPECT_EQ(full.toJson().size(), 19);
    EXPECT_EQ(BrandPreset::fromJson(full.toJson()), full);
}

TEST(BrandPreset, MadeFromAVideosCards) {
    VideoCards cards;
    cards.design.font = CardFont::sfMono();
    cards.design.primary = RGBAColor::white;
    cards.design.logo = "logo.png";
    cards.title.duration = 12; // out of range, kept as the video had it
    cards.chapters.mode = ChapterCardMode::pause;
    cards.end.handle = "@me";
    cards.end.showLogo = false;

    const BrandPreset preset("Mine", cards.design, cards);
    EXPECT_TRUE(isUuidText(preset.id));
    EXPECT_EQ(preset.name, "Mine");
    EXPECT_FALSE(preset.logo);
    EXPECT_FALSE(preset.logoOnVideo);
    EXPECT_EQ(preset.primary, RGBAColor::white);
    EXPECT_EQ(preset.font, CardFont::sfMono());
    EXPECT_EQ(preset.chapterMode, ChapterCardMode::pause);
    EXPECT_EQ(preset.endHeadline, "Thanks for watching");
    EXPECT_EQ(preset.endHandle, "@me");
    EXPECT_FALSE(preset.endShowLogo);
    EXPECT_EQ(preset.introDuration, 12);
    EXPECT_EQ(preset.formats, (std::vector{AspectRatio::r16x9, AspectRatio::r9x16}));

    cards.end.headline = "Bye";
    EXPECT_EQ(BrandPreset("Mine", cards.design, cards).endHeadline, "Bye");
}
