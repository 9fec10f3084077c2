#include "VistrelCore/project/AudioSettings.h"
#include "VistrelCore/project/AutoZoomConfig.h"
#include "VistrelCore/project/VideoMeta.h"
#include "VistrelCore/project/VoiceoverScript.h"
#include "VistrelCore/support/EnumCases.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

QJsonValue parse(const char* text) { return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0); }

Transcript::Word word(const char* text, double start, double end, bool filler = false, bool deleted = false) {
    Transcript::Word w(QString::fromUtf8(text), start, end);
    w.isFiller = filler;
    w.deleted = deleted;
    return w;
}

} // namespace

TEST(AutoZoomConfig, DefaultsRoundTripWithoutFollow) {
    EXPECT_EQ(AutoZoomConfig::fromJson(QJsonObject()), AutoZoomConfig());
    const QJsonObject json = AutoZoomConfig().toJson();
    EXPECT_EQ(json.size(), 9);
    EXPECT_FALSE(json.contains("follow"));

    AutoZoomConfig snappy;
    snappy.follow = ZoomFollow::snappy;
    snappy.minClicks = 3;
    EXPECT_EQ(snappy.toJson()["follow"].toString(), "snappy");
    EXPECT_EQ(AutoZoomConfig::fromJson(snappy.toJson()), snappy);
    EXPECT_FALSE(AutoZoomConfig::fromJson(QJsonValue(true)));
}

TEST(AutoZoomConfig, ReadingClampsEachValue) {
    const auto config = AutoZoomConfig::fromJson(parse(
        R"({"leadIn": 45, "hold": -1, "scale": 0, "clickWindow": 1e300, "mergeGap": "2", "enabled": "no",
            "zoomOnTyping": false, "typingMinDuration": 0.5, "follow": "jumpy"})"));
    EXPECT_EQ(config->leadIn, 30);
    EXPECT_EQ(config->hold, 0);
    EXPECT_EQ(config->scale, 1);
    EXPECT_EQ(config->clickWindow, 60);
    EXPECT_EQ(config->mergeGap, 1.2);
    EXPECT_TRUE(config->enabled);
    EXPECT_FALSE(config->zoomOnTyping);
    EXPECT_EQ(config->typingMinDuration, 0.5);
    EXPECT_EQ(config->follow, ZoomFollow::calm);

    const struct {
        const char* json;
        int minClicks;
    } cases[] = {
        {R"({"minClicks": 2.9})", 2}, {R"({"minClicks": 0})", 1},   {R"({"minClicks": 500})", 100},
        {R"({"minClicks": "4"})", 1}, {R"({"minClicks": null})", 1}, {R"({"minClicks": 42})", 42},
    };
    for (const auto& c : cases) EXPECT_EQ(AutoZoomConfig::fromJson(parse(c.json))->minClicks, c.minClicks) << c.json;
    EXPECT_EQ(enumCases<ZoomFollow>(), (std::array{ZoomFollow::calm, ZoomFollow::snappy}));
}

TEST(AudioSettings, ReadingAndSparseWriting) {
    EXPECT_EQ(AudioSettings::fromJson(QJsonObject()), AudioSettings());
    EXPECT_EQ(AudioSettings().toJson().keys(), (QStringList{"duckMusic", "micVolume", "musicVolume", "systemVolume",
                                                            "useEnhancedMic", "useVoiceover"}));

    const auto read = AudioSettings::fromJson(
        parse(R"({"micVolume": 9, "effectsVolume": 3, "clickStyle": "crisp", "typingSounds": true, "systemVolume": -1})"));
    EXPECT_EQ(read->micVolume, 4);
    EXPECT_EQ(read->systemVolume, 0);
    EXPECT_EQ(read->effectsVolume, 2);
    const QJsonObject written = read->toJson();
    EXPECT_EQ(written["effectsVolume"].toDouble(), 2);
    EXPECT_EQ(written["clickStyle"].toString(), "crisp");
    EXPECT_TRUE(written["typingSounds"].toBool());
    EXPECT_EQ(AudioSettings::fromJson(written), read);

    EXPECT_EQ(AudioSettings::fromJson(parse(R"({"clickStyle": "loud"})"))->clickStyle, ClickSoundStyle::soft);

    QStringList titles;
    for (ClickSoundStyle style : enumCases<ClickSoundStyle>()) titles.append(title(style));
    EXPECT_EQ(titles, (QStringList{"Soft", "Crisp", "Mechanical"}));
}

TEST(AudioSettings, PlaysEffects) {
    const struct {
        bool clickSound, typingSounds;
        double volume;
        bool plays;
    } cases[] = {
        {true, false, 0.55, true},  {false, true, 0.55, true}, {false, false, 0.55, false},
        {true, true, 0.001, false}, {true, false, 0.0011, true},
    };
    for (const auto& c : cases) {
        AudioSettings settings;
        settings.typingSounds = c.typingSounds;
        settings.effectsVolume = c.volume;
        EXPECT_EQ(settings.playsEffects(c.clickSound), c.plays) << c.clickSound << c.typingSounds << c.volume;
    }
}

TEST(VoiceoverScript, TolerantReadingAndWriting) {
    const auto script = VoiceoverScript::fromJson(parse(
        R"({"speed": 5, "voiceID": 3, "lines": [{"start": 12, "end": 10, "text": "a"}, {"start": 4}, "bad"]})"));
    EXPECT_EQ(script->language, "en-US");
    EXPECT_EQ(script->speed, 2);
    EXPECT_FALSE(script->voiceID);
    ASSERT_EQ(script->lines.size(), 2u);
    EXPECT_EQ(script->lines[0].end, 12);
    EXPECT_EQ(script->lines[1].end, 4);
    EXPECT_EQ(VoiceoverScript::fromJson(parse(R"({"language": "", "speed": 0.1})"))->language, "");
    EXPECT_EQ(VoiceoverScript::fromJson(parse(R"({"speed": 0.1})"))->speed, 0.5);

    VoiceoverScript written({VoiceoverScript::Line(1, 2, "Hi")}, std::nullopt, "de-DE");
    EXPECT_EQ(written.toJson().keys(), (QStringList{"language", "lines", "speed"}));
    written.voiceID = "voice-1";
    EXPECT_EQ(written.toJson()["voiceID"].toString(), "voice-1");
    EXPECT_EQ(written.toJson()["lines"].toArray()[0].toObject().keys(), (QStringList{"end", "id", "start", "text"}));
    EXPECT_EQ(VoiceoverScript::fromJson(written.toJson()), written);
}

TEST(VoiceoverScript, LinesFromTranscript) {
    Transcript transcript{"en_GB",
                          {word("step", 3.0, 3.4), word("Hello", 0, 0.4), word("world.", 0.5, 0.9), word("Next", 1.0, 1.3),
                           word("so", 1.4, 1.5, true), word("Um,", 1.6, 1.7), word("gone", 1.8, 1.9, false, true)},
                          ""};
    const VoiceoverScript script(transcript);
    ASSERT_EQ(script.lines.size(), 3u);
    const struct {
        double start, end;
        const char* text;
    } expected[] = {{0, 0.9, "Hello world."}, {1.0, 1.3, "Next"}, {3.0, 3.4, "step"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(script.lines[i].start, expected[i].start);
        EXPECT_EQ(script.lines[i].end, expected[i].end);
        EXPECT_EQ(script.lines[i].text, expected[i].text);
    }
    EXPECT_EQ(script.language, "en-GB");
    EXPECT_EQ(script.speed, 1);
    EXPECT_FALSE(script.voiceID);

    EXPECT_EQ(VoiceoverScript(Transcript{}).language, "en-US");
    EXPECT_TRUE(VoiceoverScript(Transcript{}).lines.empty());
}

TEST(VideoMeta, ReadingAndWriting) {
    const auto empty = VideoMeta::fromJson(parse(R"({"title": 4})"));
    EXPECT_EQ(empty, VideoMeta());
    EXPECT_EQ(empty->toJson()["chapters"].toArray().size(), 0);
    EXPECT_TRUE(empty->toJson().contains("chapters"));

    const auto meta = VideoMeta::fromJson(parse(
        R"({"title": "Intro", "description": "How to", "chapters": [{"start": 9, "title": "B"}, 2, {"start": 1}]})"));
    ASSERT_EQ(meta->chapters.size(), 2u);
    EXPECT_EQ(meta->chapters[0].start, 9) << "the order of the file is kept";
    EXPECT_EQ(VideoMeta::fromJson(meta->toJson()), meta);
}
