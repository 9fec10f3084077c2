// Caption languages: putting a translation together from an engine's answers, storing it as the
// shown language, choosing what the captions show in, and the card with and without an engine
// on this computer, through the Studio's Captions tool.

#include "../StudioFixture.h"
#include "../sheets/SheetTestSupport.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/writing/ModelCaptionTranslator.h"
#include "Vistrel/platform/linux/localmodel/LocalModelServer.h"
#include "VistrelCore/assistant/ModelServerAddress.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/ChatTestServer.h"
#include "Vistrel/platform/CaptionTranslator.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/CaptionLanguagesCard.h"
#include "Vistrel/support/LanguageNameText.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "VistrelCore/engine/CaptionLanguages.h"
#include "VistrelCore/support/UserFacingError.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <mutex>

namespace vistrel {
namespace {

using CaptionLanguages::Answer;

std::vector<Captions::SourceLine> threeLines() {
    return {{{0, 1}, QStringLiteral("Hello")}, {{1, 2}, QStringLiteral("and")}, {{2, 3}, QStringLiteral("welcome")}};
}

TEST(CaptionLanguagesTest, AnswersAreMatchedToTheirLinesByIdOnly) {
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        QStringList texts;
        int untranslated;
    };
    const std::vector<Case> cases = {
        {"out of order", {{"2", "bienvenue"}, {"0", "Bonjour"}, {"1", "et"}}, {"Bonjour", "et", "bienvenue"}, 0},
        {"no id, not a number, out of range",
         {{std::nullopt, "x"}, {"one", "y"}, {"3", "z"}, {"-1", "w"}, {"1.0", "v"}, {"0", "Bonjour"}},
         {"Bonjour", "and", "welcome"},
         2},
        {"nothing came back", {}, {"Hello", "and", "welcome"}, 3},
    };
    for (const Case& c : cases) {
        const CaptionLanguages::Merged merged = CaptionLanguages::merge(threeLines(), c.answers);
        QStringList texts;
        for (const CaptionTranslation::Line& line : merged.lines)
            texts << line.text;
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_EQ(merged.untranslated, c.untranslated) << c.name;
        ASSERT_EQ(merged.lines.size(), 3u);
        EXPECT_EQ(merged.lines[2].start, 2) << "times are the source line's";
        EXPECT_EQ(merged.lines[2].end, 3);
    }
}

// Every language the application ships in can be a target, and each is named in the reader's
// language, the code standing in for a language without a name.
TEST(CaptionLanguagesTest, TargetsNamedInTheInterfacesLanguage) {
    QStringList codes;
    for (const CaptionLanguages::Language& language : CaptionLanguages::all())
        codes << language.code;
    for (const char* shipped : {"ja", "zh-Hans", "zh-Hant"})
        EXPECT_TRUE(codes.contains(QString::fromLatin1(shipped))) << shipped;
    const struct {
        const char* code;
        const char* in;
        const char* name;
    } cases[] = {
        {"pt-BR", "en_US", "Portuguese (Brazil)"}, {"zh-Hant", "en_US", "Chinese (Traditional)"},
        {"es", "ja_JP", "スペイン語"},             {"zh-Hant", "ja_JP", "中国語 (繁体字)"},
        {"en", "zh_CN", "英语"},                   {"zh-Hans", "zh_CN", "中文（简体）"},
        {"ja", "zh_TW", "日文"},                   {"zh-Hant", "zh_TW", "中文（繁體）"},
        {"qaa", "ja_JP", "qaa"},                   {"", "ja_JP", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageNameText(QString::fromLatin1(c.code), QLocale(QString::fromLatin1(c.in))),
                  QString::fromUtf8(c.name))
            << c.code << " in " << c.in;
}

// An engine that answers in reverse order, upper-casing each line, or fails, or answers nothing.
class ScriptedTranslator final : public CaptionTranslator {
public:
    enum class Mode { answer, fail, silent, answerFirstOnly };
    std::optional<QString> unavailableReason() const override {
        std::lock_guard lock(mutex);
        return reason;
    }
    std::vector<Answer> translate(const QString& source, const QString& target,
                                  const std::vector<Request>& requests) override {
        std::lock_guard lock(mutex);
        calls << source + u'>' + target;
        if (mode == Mode::fail) throw UserFacingError(QStringLiteral("The language pack is missing."));
        std::vector<Answer> answers;
        if (mode == Mode::silent) return answers;
        for (auto request = requests.rbegin(); request != requests.rend(); ++request)
            if (mode == Mode::answer || request->clientID == QStringLiteral("0"))
                answers.push_back({request->clientID, request->text.toUpper()});
        return answers;
    }
    mutable std::mutex mutex;
    Mode mode = Mode::answer;
    QStringList calls;
    // Why it cannot translate now; none when it can.
    std::optional<QString> reason;
};

struct CardFixture {
    EditorFixture fixture;
    std::shared_ptr<ScriptedTranslator> engine = std::make_shared<ScriptedTranslator>();
    std::unique_ptr<EditorModel> model;
    explicit CardFixture(std::shared_ptr<CaptionTranslator> translator) {
        EditorModel::Environment environment;
        environment.clock = fixture.clock;
        environment.preview = fixture.preview;
        environment.narrationLevels = fixture.levels;
        environment.captionTranslator = std::move(translator);
        model = std::make_unique<EditorModel>(fixture.folder, environment);
        model->document().edit(QStringLiteral("Transcript"), [](Project& project) {
            Transcript transcript;
            transcript.language = QStringLiteral("en-US");
            transcript.words = {{QStringLiteral("Hello."), 0.5, 1.0}, {QStringLiteral("Welcome."), 3.0, 3.6}};
            project.transcript = transcript;
        });
    }
    const Project& project() const { return model->document().project(); }
};

TEST(CaptionLanguagesTest, ATranslationIsStoredLastAndShownAndTheMessageSaysSo) {
    auto engine = std::make_shared<ScriptedTranslator>();
    CardFixture f(engine);
    CaptionLanguagesCard card(*f.model);
    ASSERT_NE(card.translateButton(), nullptr);
    card.translate();
    EXPECT_TRUE(card.isWorking());
    EXPECT_FALSE(card.translateButton()->isEnabled());
    EXPECT_EQ(card.translateButton()->text(), QStringLiteral("Translating…"));
    ASSERT_TRUE(pumpUntil([&] { return !card.isWorking(); }));
    EXPECT_EQ(engine->calls, QStringList{QStringLiteral("en-US>es")});
    ASSERT_TRUE(f.project().captionTranslations);
    ASSERT_EQ(f.project().captionTranslations->size(), 1u);
    const CaptionTranslation& spanish = f.project().captionTranslations->front();
    ASSERT_FALSE(spanish.lines.empty());
    EXPECT_EQ(spanish.lines.front().text, QStringLiteral("HELLO."));
    EXPECT_EQ(f.project().captions.displayLanguage, std::optional<QString>(QStringLiteral("es")));
    EXPECT_EQ(f.model->session().message(),
              std::optional<QString>(
                  QStringLiteral("Captions translated to Spanish. Export them as SRT/VTT from Export › Captions.")));

    card.setTarget(QStringLiteral("fr"));
    card.translate();
    ASSERT_TRUE(pumpUntil([&] { return !card.isWorking(); }));
    card.setTarget(QStringLiteral("es"));
    engine->mode = ScriptedTranslator::Mode::answerFirstOnly;
    card.translate();
    ASSERT_TRUE(pumpUntil([&] { return !card.isWorking(); }));
    QStringList order;
    for (const CaptionTranslation& translation : *f.project().captionTranslations)
        order << translation.language;
    EXPECT_EQ(order, (QStringList{QStringLiteral("fr"), QStringLiteral("es")}))
        << "translating again replaces and moves it last";
    EXPECT_EQ(f.project().captions.displayLanguage, std::optional<QString>(QStringLiteral("es")));
    EXPECT_TRUE(f.model->session().message()->endsWith(QStringLiteral("1 line kept the original text.")))
        << f.model->session().message()->toStdString();
    EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(&card, QStringLiteral("captions-languages"), 300));
}

TEST(CaptionLanguagesTest, AFailedOrEmptyTranslationStoresNothingAndSaysWhy) {
    struct Case {
        ScriptedTranslator::Mode mode;
        QString error;
    };
    for (const Case& c : {Case{ScriptedTranslator::Mode::fail, "Couldn't translate: The language pack is missing."},
                          Case{ScriptedTranslator::Mode::silent, "Couldn't translate: No line came back translated."}}) {
        auto engine = std::make_shared<ScriptedTranslator>();
        engine->mode = c.mode;
        CardFixture f(engine);
        CaptionLanguagesCard card(*f.model);
        card.translate();
        ASSERT_TRUE(pumpUntil([&] { return !card.isWorking(); }));
        EXPECT_FALSE(f.project().captionTranslations.has_value()) << c.error.toStdString();
        EXPECT_FALSE(f.project().captions.displayLanguage.has_value());
        EXPECT_EQ(card.errorLabel()->text(), c.error);
        EXPECT_FALSE(card.errorLabel()->isHidden());
        // The card's check of the engine runs beside the translation and may answer after it.
        EXPECT_TRUE(pumpUntil([&] { return card.translateButton()->isEnabled(); })) << "the next press may try again";
    }
}

TEST(CaptionLanguagesTest, WithoutAnEngineStoredTranslationsCanStillBeShown) {
    auto engine = std::make_shared<ScriptedTranslator>();
    engine->reason = QStringLiteral("No model server answers here.");
    CardFixture f(engine);
    f.model->edits().editCaptionTranslation(QStringLiteral("sv"), {{0.5, 1, QStringLiteral("Hej.")}});
    f.model->edits().editCaptionTranslation(QStringLiteral("fr"), {{0.5, 1, QStringLiteral("Bonjour.")}});
    CaptionLanguagesCard card(*f.model);
    ASSERT_TRUE(pumpUntil([&] { return !card.isChecking(); }));
    EXPECT_FALSE(card.translateButton()->isEnabled()) << "nothing to translate with";
    auto* note = card.findChild<VLabel*>(QStringLiteral("captions.translate.unavailable"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), *engine->reason);
    EXPECT_FALSE(note->isHidden());
    // Once the engine runs, "Check again" finds it.
    auto* again = card.findChild<QAbstractButton*>(QStringLiteral("captions.translate.checkAgain"));
    ASSERT_NE(again, nullptr);
    ASSERT_FALSE(again->isHidden());
    EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(&card, QStringLiteral("captions-languages-unavailable"), 300));
    {
        std::lock_guard lock(engine->mutex);
        engine->reason.reset();
    }
    again->click();
    ASSERT_TRUE(pumpUntil([&] { return !card.isChecking(); }));
    EXPECT_TRUE(card.translateButton()->isEnabled());
    EXPECT_TRUE(note->isHidden());
    EXPECT_TRUE(again->isHidden());
    auto* shown = card.findChild<VChipGrid*>(QStringLiteral("captions.shownLanguage"));
    ASSERT_NE(shown, nullptr);
    QStringList titles;
    for (const VGridChip* chip : shown->chips())
        titles << chip->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Original"), QStringLiteral("Swedish"), QStringLiteral("French")}));
    EXPECT_EQ(shown->selection(), QVariant(QStringLiteral("fr")));

    shown->chips()[1]->click();
    EXPECT_EQ(f.project().captions.displayLanguage, std::optional<QString>(QStringLiteral("sv")));
    card.findChild<VChipGrid*>(QStringLiteral("captions.shownLanguage"))->chips()[0]->click();
    EXPECT_EQ(f.project().captions.displayLanguage, std::nullopt) << "Original stores no language, not an empty one";
}

// The whole road through the card: the language model server on this computer (our own on
// 127.0.0.1) translates each line, and the stored lines keep the captions' own times.
TEST(CaptionLanguagesTest, TheLocalModelServerTranslatesTheCaptionsLineByLine) {
    testing::ChatTestServer server;
    auto settings = std::make_shared<InMemorySettingsSuite>();
    settings->setText(ModelServerAddress::serverKey, server.address());
    server.route("/v1/models", testing::ChatTestServer::models({"llama3.2"}));
    server.answer("/v1/chat/completions", testing::ChatTestServer::prefixingNumberedLines(QStringLiteral("FR ")));
    CardFixture f(std::make_shared<ModelCaptionTranslator>(std::make_shared<LocalModelServer>(settings)));
    CaptionLanguagesCard card(*f.model);
    ASSERT_TRUE(pumpUntil([&] { return !card.isChecking(); }));
    EXPECT_TRUE(card.translateButton()->isEnabled());
    card.setTarget(QStringLiteral("fr"));
    card.translate();
    ASSERT_TRUE(pumpUntil([&] { return !card.isWorking(); }, 20000));
    EXPECT_TRUE(card.errorLabel()->isHidden()) << card.errorLabel()->text().toStdString();
    ASSERT_TRUE(f.project().captionTranslations);
    const CaptionTranslation& french = f.project().captionTranslations->front();
    const Project& project = f.project();
    const std::vector<Captions::SourceLine> source =
        Captions::sourceLines(project.transcript->words, project.captions, project.timeMap());
    ASSERT_EQ(french.lines.size(), source.size());
    ASSERT_FALSE(source.empty());
    for (std::size_t i = 0; i < source.size(); ++i) {
        EXPECT_EQ(french.lines[i].text, QStringLiteral("FR ") + source[i].text);
        EXPECT_EQ(french.lines[i].start, source[i].range.start) << i;
        EXPECT_EQ(french.lines[i].end, source[i].range.end) << i;
    }
    EXPECT_EQ(project.captions.displayLanguage, std::optional<QString>(QStringLiteral("fr")));
}

TEST(CaptionLanguagesTest, TheStudiosCaptionsToolOpensTheLanguagesCard) {
    StudioFixture fixture;
    StudioWindow::Options options;
    auto engine = std::make_shared<ScriptedTranslator>();
    engine->reason = QStringLiteral("No model server answers here.");
    options.captionTranslator = engine;
    StudioWindow window(fixture.package, std::move(options));
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    window.studio().open(StudioTool::captions);
    QApplication::processEvents();
    auto* card = window.findChild<CaptionLanguagesCard*>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisibleTo(&window));
    ASSERT_TRUE(pumpUntil([&] { return !card->isChecking(); }));
    EXPECT_TRUE(card->findChild<VLabel*>(QStringLiteral("captions.translate.unavailable"))->isVisibleTo(&window));
}

} // namespace
} // namespace vistrel
