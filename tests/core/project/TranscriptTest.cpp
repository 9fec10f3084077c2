#include "VistrelCore/project/Transcript.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

QJsonValue parse(const char* text) { return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0); }

} // namespace

TEST(Transcript, WordReadingClampsAndFallsBack) {
    const struct {
        const char* json;
        double start, end, confidence;
    } cases[] = {
        {R"({"start": 2})", 2, 2, 1},
        {R"({"start": 2, "end": 1})", 2, 2, 1},
        {R"({"start": 1, "end": 1.5, "confidence": 7})", 1, 1.5, 1},
        {R"({"start": -3, "end": 0.5, "confidence": -1})", 0, 0.5, 0},
        {R"({"start": "x", "end": 2e7, "confidence": "high"})", 0, 10'000'000, 1},
    };
    for (const auto& c : cases) {
        const auto word = Transcript::Word::fromJson(parse(c.json));
        ASSERT_TRUE(word) << c.json;
        EXPECT_EQ(word->start, c.start) << c.json;
        EXPECT_EQ(word->end, c.end) << c.json;
        EXPECT_EQ(word->confidence, c.confidence) << c.json;
        EXPECT_FALSE(word->deleted);
        EXPECT_FALSE(word->isFiller);
    }
    EXPECT_NE(Transcript::Word::fromJson(parse("{}"))->id, Transcript::Word::fromJson(parse("{}"))->id);
}

TEST(Transcript, ReadingSkipsBadWordsAndMistypedFields) {
    const auto transcript = Transcript::fromJson(parse(
        R"({"language": 5, "engine": "SpeechAnalyzer",
            "words": [{"text": "Hi", "start": 1, "end": 1.2, "deleted": true}, 7, "x", {"text": "there"}]})"));
    ASSERT_TRUE(transcript);
    EXPECT_EQ(transcript->language, "");
    EXPECT_EQ(transcript->engine, "SpeechAnalyzer");
    ASSERT_EQ(transcript->words.size(), 2u);
    EXPECT_TRUE(transcript->words[0].deleted);
    EXPECT_EQ(transcript->words[1].text, "there");

    EXPECT_TRUE(Transcript::fromJson(parse("{}"))->words.empty());
    EXPECT_FALSE(Transcript::fromJson(parse("[]")));
}

TEST(Transcript, RoundTripWritesEveryKey) {
    Transcript transcript;
    transcript.language = "en-US";
    transcript.engine = "SFSpeechRecognizer";
    Transcript::Word word("Hello,", 0.5, 0.9, 0.8);
    word.deleted = true;
    word.isFiller = true;
    transcript.words = {word, Transcript::Word("world", 1, 1.4)};

    const QJsonObject json = transcript.toJson();
    EXPECT_EQ(json.keys(), (QStringList{"engine", "language", "words"}));
    EXPECT_EQ(json["words"].toArray()[0].toObject().keys(),
              (QStringList{"confidence", "deleted", "end", "id", "isFiller", "start", "text"}));
    EXPECT_EQ(Transcript::fromJson(json), transcript);
}

TEST(Transcript, JoinedTextSkipsDeletedWords) {
    Transcript::Word um("um", 0.5, 0.6);
    um.deleted = true;
    const std::vector<Transcript::Word> words{Transcript::Word("Hello,", 0, 0.4), um, Transcript::Word("world.", 0.7, 1)};
    EXPECT_EQ(Transcript::joinedText(words), "Hello, world.");
    EXPECT_EQ(Transcript::joinedText({}), "");
    EXPECT_EQ((Transcript{"en", words, ""}).text(), "Hello, world.");
}

TEST(Transcript, WordRangeNeverRunsBackwards) {
    EXPECT_EQ(Transcript::Word("a", 3, 2).range(), TimeRange(3, 3));
    EXPECT_EQ(Transcript::Word("a", 1, 2).range(), TimeRange(1, 2));
}
