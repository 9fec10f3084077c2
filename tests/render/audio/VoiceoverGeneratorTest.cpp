#include "Render/audio/VoiceoverGenerator.h"

#include "Render/audio/AudioError.h"
#include "Render/audio/CafAudioReader.h"
#include "Render/platform/testing/FakeSpeechSynthesizer.h"
#include "VistrelCore/support/CancellationError.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <future>
#include <map>

using namespace vistrel;
using Line = VoiceoverScript::Line;

namespace {

constexpr double kRate = 48'000;

VoiceoverScript scriptOf(std::vector<Line> lines, double speed = 1.0) {
    VoiceoverScript script;
    script.lines = std::move(lines);
    script.speed = speed;
    return script;
}

// Speech lengths by text, whatever the rate.
void useLengths(FakeSpeechSynthesizer& fake, std::map<QString, double> seconds) {
    fake.speechSeconds = [seconds](const QString& text, double) { return seconds.at(text); };
}

struct Span {
    double start = 0;
    double end = 0;
};

// Stretches of sound, found by the RMS of 5 ms windows; gaps shorter than 20 ms are bridged.
std::vector<Span> soundSpans(const std::vector<float>& samples, double threshold) {
    constexpr std::size_t window = 240;
    std::vector<Span> spans;
    for (std::size_t from = 0; from + window <= samples.size(); from += window) {
        double sum = 0;
        for (std::size_t i = from; i < from + window; ++i)
            sum += double(samples[i]) * samples[i];
        if (std::sqrt(sum / window) < threshold) continue;
        const double start = double(from) / kRate;
        const double end = double(from + window) / kRate;
        if (!spans.empty() && start - spans.back().end < 0.02)
            spans.back().end = end;
        else
            spans.push_back({start, end});
    }
    return spans;
}

class VoiceoverRender : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString destination() const { return folder.filePath(QStringLiteral("voiceover.caf")); }

    std::vector<float> render(const VoiceoverScript& script, double duration,
                              const VoiceoverGenerator::Progress& progress = {}) {
        VoiceoverGenerator::render(script, duration, destination(), fake, progress);
        return CafAudioReader::samples(destination()).value_or(std::vector<float>{-1});
    }

    QStringList folderEntries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    FakeSpeechSynthesizer fake;
};

} // namespace

TEST_F(VoiceoverRender, SilentScriptsFillTheDuration) {
    struct Case {
        const char* name;
        std::vector<Line> lines;
        double duration;
        std::size_t frames;
    };
    const Case cases[] = {
        {"no lines, 5 s", {}, 5, 240'000},
        {"no lines, no duration", {}, 0, 0},
        {"no lines, NaN duration", {}, NAN, 0},
        {"no lines, infinite duration", {}, INFINITY, 0},
        {"no lines, negative duration", {}, -3, 0},
        {"blank lines only", {Line(1, 2, QStringLiteral("  \t ")), Line(2, 3, QString())}, 5, 240'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> samples = render(scriptOf(c.lines), c.duration);
        EXPECT_EQ(samples.size(), c.frames);
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return s == 0.0f; }));
    }
    EXPECT_TRUE(fake.requests().empty());
}

TEST_F(VoiceoverRender, LinesStartAtTheirTimesOrAfterThePreviousSpeech) {
    useLengths(fake,
               {{QStringLiteral("one"), 0.8}, {QStringLiteral("two"), 0.5}, {QStringLiteral("three"), 1.0}});
    // "two" starts 0.4 s into "one" and follows it; "three" keeps its own start. Stored out of
    // order on purpose.
    const std::vector<float> samples =
        render(scriptOf({Line(3.0, 4, QStringLiteral("three")), Line(0.0, 1, QStringLiteral("one")),
                         Line(0.4, 1, QStringLiteral("two"))}),
               5);
    EXPECT_NEAR(double(samples.size()) / kRate, 5.0, 1e-3);
    const std::vector<Span> spans = soundSpans(samples, 0.05);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_NEAR(spans[0].start, 0.0, 0.006);
    EXPECT_NEAR(spans[0].end, 1.3, 0.006); // "one" then "two" without a gap
    EXPECT_NEAR(spans[1].start, 3.0, 0.006);
    EXPECT_NEAR(spans[1].end, 4.0, 0.006);
}

TEST_F(VoiceoverRender, SpeechPastTheDurationIsKept) {
    useLengths(fake, {{QStringLiteral("long"), 2.0}});
    const std::vector<float> samples = render(scriptOf({Line(1, 2, QStringLiteral("long"))}), 2);
    EXPECT_NEAR(double(samples.size()) / kRate, 3.0, 0.01);
}

TEST_F(VoiceoverRender, OverlongLinesAreSpokenOnceMoreFaster) {
    struct Case {
        const char* name;
        double seconds;     // speech at any rate
        double window;      // until the next line's start
        double speed;       // of the script
        double maximumRate; // of the engine
        std::vector<double> rates;
    };
    const Case cases[] = {
        {"4.2 s in 4 s: 5% faster", 4.2, 4.0, 1.0, 450, {175, 175 * 1.05}},
        {"4.05 s in 4 s: within 2%", 4.05, 4.0, 1.0, 450, {175}},
        {"ten times too long: at most 1.35 times faster", 10, 1.0, 1.0, 450, {175, 175 * 1.35}},
        {"capped at three quarters of the fastest rate", 4.8, 4.0, 1.0, 250, {175, 187.5}},
        {"from the script's speed", 4.2, 4.0, 1.2, 450, {210, 210 * 1.05}},
        {"slots of half a second are left alone", 2.0, 0.5, 1.0, 450, {175}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSpeechSynthesizer engine;
        engine.maximumRate = c.maximumRate;
        const double seconds = c.seconds;
        engine.speechSeconds = [seconds](const QString&, double) { return seconds; };
        const VoiceoverScript script = scriptOf(
            {Line(0, 0, QStringLiteral("first")), Line(c.window, 0, QStringLiteral("next"))}, c.speed);
        VoiceoverGenerator::render(script, 0, destination(), engine);
        const auto requests = engine.requests();
        // The last line has no slot without a duration, so it is never spoken twice.
        ASSERT_EQ(requests.size(), c.rates.size() + 1);
        for (std::size_t i = 0; i < c.rates.size(); ++i) {
            EXPECT_EQ(requests[i].text, QStringLiteral("first"));
            EXPECT_NEAR(requests[i].wordsPerMinute, c.rates[i], 1e-9);
        }
        EXPECT_EQ(requests.back().text, QStringLiteral("next"));
    }
}

TEST_F(VoiceoverRender, ScriptSpeedIsClamped) {
    const std::pair<double, double> cases[] = {{2.0, 1.3}, {0.5, 0.8}, {0.8, 0.8},
                                               {1.1, 1.1}, {NAN, 1.0}, {INFINITY, 1.0}};
    for (const auto& [speed, factor] : cases) {
        SCOPED_TRACE(speed);
        FakeSpeechSynthesizer engine;
        VoiceoverGenerator::render(scriptOf({Line(0, 1, QStringLiteral("hi"))}, speed), 0, destination(),
                                   engine);
        ASSERT_EQ(engine.requests().size(), 1u);
        EXPECT_NEAR(engine.requests()[0].wordsPerMinute, 175 * factor, 1e-9);
    }
}

TEST_F(VoiceoverRender, ProgressCountsSpokenLines) {
    std::vector<double> reported;
    const auto record = [&](double fraction) { reported.push_back(fraction); };
    render(scriptOf({Line(0, 1, QStringLiteral("a")), Line(1, 2, QStringLiteral("b")),
                     Line(2, 3, QStringLiteral("c")), Line(3, 4, QStringLiteral("d"))}),
           5, record);
    EXPECT_EQ(reported, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));

    // Of two lines with one start, the blank one is not spoken and not counted.
    reported.clear();
    render(scriptOf({Line(1, 2, QStringLiteral("   ")), Line(1, 2, QStringLiteral("word"))}), 5, record);
    EXPECT_EQ(reported, std::vector<double>{1.0});
    EXPECT_EQ(fake.requests().back().text, QStringLiteral("word"));
}

TEST_F(VoiceoverRender, LinesWithoutAPlaceOnTheTrack) {
    useLengths(fake,
               {{QStringLiteral("late"), 0.5}, {QStringLiteral("nan"), 0.5}, {QStringLiteral("early"), 0.5}});
    // A line without a finite start is left out; a start far past the video is laid at its end
    // rather than after hours of silence.
    const std::vector<float> samples =
        render(scriptOf({Line(NAN, 0, QStringLiteral("nan")), Line(9'000'000, 0, QStringLiteral("late")),
                         Line(-2, 0, QStringLiteral("early"))}),
               4);
    EXPECT_NEAR(double(samples.size()) / kRate, 4.5, 0.01);
    const std::vector<Span> spans = soundSpans(samples, 0.05);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_NEAR(spans[0].start, 0.0, 0.006); // a negative start counts as 0
    EXPECT_NEAR(spans[1].start, 4.0, 0.006);
    ASSERT_EQ(fake.requests().size(), 2u);
}

TEST_F(VoiceoverRender, VoiceChoice) {
    using V = SpeechSynthesizer::Voice;
    const V german{QStringLiteral("de-voice"), QStringLiteral("German"), QStringLiteral("de"), {}};
    const V american{QStringLiteral("us-voice"), QStringLiteral("American"), QStringLiteral("en-us"), {}};
    struct Case {
        const char* name;
        std::optional<QString> voiceID;
        QString language;
        bool englishAvailable;
        std::optional<QString> used;
    };
    const Case cases[] = {
        {"the script's voice", QStringLiteral("de-voice"), QStringLiteral("en-US"), true,
         QStringLiteral("de-voice")},
        {"an unknown voice falls back to the language", QStringLiteral("gone"), QStringLiteral("de-DE"), true,
         QStringLiteral("de-voice")},
        {"an unknown language falls back to American English", std::nullopt, QStringLiteral("xx"), true,
         QStringLiteral("us-voice")},
        {"nothing at all: the engine's default", std::nullopt, QStringLiteral("xx"), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSpeechSynthesizer engine;
        engine.installed = {german, american};
        const bool english = c.englishAvailable;
        engine.voiceForLanguage = [&](const QString& language) -> std::optional<V> {
            if (language.startsWith(QStringLiteral("de"))) return german;
            if (language == QStringLiteral("en-US") && english) return american;
            return std::nullopt;
        };
        VoiceoverScript script = scriptOf({Line(0, 1, QStringLiteral("hello"))});
        script.voiceID = c.voiceID;
        script.language = c.language;
        VoiceoverGenerator::render(script, 0, destination(), engine);
        ASSERT_EQ(engine.requests().size(), 1u);
        EXPECT_EQ(engine.requests()[0].voiceIdentifier, c.used);
    }
}

TEST_F(VoiceoverRender, FinishedFileReplacesTheDestinationAndLeavesNoTemporaryFile) {
    QFile old(destination());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old voiceover");
    old.close();
    const std::vector<float> samples = render(scriptOf({Line(0.5, 1, QStringLiteral("hello"))}), 2);
    EXPECT_EQ(samples.size(), 96'000u);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("voiceover.caf")});
}

TEST_F(VoiceoverRender, CancellationLeavesTheDestinationAlone) {
    QFile old(destination());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old voiceover");
    old.close();
    const VoiceoverScript script =
        scriptOf({Line(0, 1, QStringLiteral("first line")), Line(2, 3, QStringLiteral("second"))});

    // Before the first line.
    std::stop_source before;
    before.request_stop();
    EXPECT_THROW(VoiceoverGenerator::render(script, 5, destination(), fake, {}, before.get_token()),
                 CancellationError);
    EXPECT_TRUE(fake.requests().empty());

    // While the first line is being spoken: the engine is stopped at its next chunk.
    std::stop_source during;
    int chunks = 0;
    fake.beforeChunk = [&] {
        if (++chunks == 2) during.request_stop();
    };
    EXPECT_THROW(VoiceoverGenerator::render(script, 5, destination(), fake, {}, during.get_token()),
                 CancellationError);
    EXPECT_EQ(chunks, 2);
    EXPECT_EQ(fake.requests().size(), 1u);

    QFile kept(destination());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old voiceover"));
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("voiceover.caf")});
}

TEST_F(VoiceoverRender, SpeechThatCannotBeConvertedFailsTheRender) {
    fake.beforeChunk = [this] { fake.sampleRate = 0; }; // speech that claims no sample rate
    EXPECT_THROW(
        VoiceoverGenerator::render(scriptOf({Line(0, 1, QStringLiteral("hello"))}), 2, destination(), fake),
        AudioError);
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(VoiceoverRender, MissingDestinationFolderIsAnError) {
    EXPECT_ANY_THROW(
        VoiceoverGenerator::render(scriptOf({}), 1, folder.filePath(QStringLiteral("no/such/v.caf")), fake));
}

TEST(VoiceoverGenerator, VoicesByLanguage) {
    using Q = SpeechSynthesizer::VoiceQuality;
    FakeSpeechSynthesizer engine;
    engine.installed = {
        {QStringLiteral("gb"), QStringLiteral("British"), QStringLiteral("en-GB"), Q::standard},
        {QStringLiteral("de"), QStringLiteral("German"), QStringLiteral("de-DE"), Q::premium},
        {QStringLiteral("us"), QStringLiteral("American"), QStringLiteral("en-US"), Q::enhanced},
        {QStringLiteral("au"), QStringLiteral("Australian"), QStringLiteral("en-AU"), Q::standard},
        {QStringLiteral("ie"), QStringLiteral("Irish"), QStringLiteral("en-IE"), Q::premium},
    };
    const auto ids = [&](const QString& language) {
        QStringList result;
        for (const auto& voice : VoiceoverGenerator::voices(language, engine))
            result << voice.id;
        return result;
    };
    EXPECT_EQ(ids(QStringLiteral("en-US")), (QStringList{"ie", "us", "gb", "au"}));
    EXPECT_EQ(ids(QString()), (QStringList{"de", "ie", "us", "gb", "au"}));
    EXPECT_EQ(ids(QStringLiteral("fr-FR")), QStringList{});

    const auto voices = VoiceoverGenerator::voices(QStringLiteral("de"), engine);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0], (VoiceoverGenerator::Voice{"de", "German", "de-DE", "Premium"}));
    EXPECT_EQ(VoiceoverGenerator::voices(QStringLiteral("en"), engine)[1].quality,
              QStringLiteral("Enhanced"));
    EXPECT_EQ(VoiceoverGenerator::voices(QStringLiteral("en"), engine)[2].quality,
              QStringLiteral("Standard"));
}

TEST(VoiceoverGenerator, TimeOuts) {
    struct Case {
        int characters;
        double rateFactor;
        double seconds;
    };
    const Case cases[] = {{30, 1.0, 10}, {300, 1.0, 60}, {300, 0.5, 120}, {300, 0.01, 600}, {0, 1.0, 10}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(VoiceoverGenerator::timeoutSeconds(QString(c.characters, u'a'), c.rateFactor),
                         c.seconds)
            << c.characters << " characters at " << c.rateFactor;
    // Characters as seen: a flag is one character, not four code units.
    EXPECT_DOUBLE_EQ(VoiceoverGenerator::timeoutSeconds(QString(75, u'a') + QStringLiteral("🇩🇪"), 0.1), 152);

    const QString line = QString(60, u'x') + QString(40, u'y');
    const auto failure = VoiceoverGenerator::Failure::timedOut(line);
    EXPECT_EQ(failure.description(), QStringLiteral("The voice stopped responding while speaking “") +
                                         QString(60, u'x') + QStringLiteral("”. Try another voice."));
    EXPECT_EQ(failure.lineText(), line);
}

TEST(VoiceoverGenerator, AHungEngineTimesOut) {
    // The engine stops inside its call and delivers nothing until the test lets it go. It lives
    // for the whole run: the abandoned speech still returns into it after the test.
    static auto* const engine = new FakeSpeechSynthesizer;
    static auto* const release = new std::promise<void>;
    static const std::shared_future<void> released = release->get_future().share();
    engine->beforeChunk = [] { released.wait(); };

    const auto started = std::chrono::steady_clock::now();
    EXPECT_THROW(VoiceoverGenerator::speak(QStringLiteral("A line the engine never finishes."), std::nullopt, 175,
                                           *engine, {}, 0.2),
                 VoiceoverGenerator::Failure);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    release->set_value();
}
