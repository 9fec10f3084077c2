// Writing with the language model: cleaning answers, reading numbered lines, rewording a guide in
// chunks of twenty, and drafting a script; each falls back to the built-in text without a model.

#include "Vistrel/editor/writing/AIWriter.h"
#include "Vistrel/platform/LanguageModel.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/guides/MetaGenerator.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/recording/SampleProject.h"

#include <gtest/gtest.h>

#include <deque>

namespace vistrel {
namespace {

using Kind = LanguageModel::Reply::Kind;

// Answers each prompt with the next scripted reply (or echoes the steps reworded) and keeps the prompts.
class ScriptedModel final : public LanguageModel {
public:
    bool available() const override { return isAvailable; }
    Reply respond(const Request& request) override {
        prompts.push_back(request.prompt);
        EXPECT_EQ(request.instructions, AIWriter::instructions());
        if (replies.empty()) return {Kind::answer, reworded(request.prompt)};
        Reply reply = replies.front();
        replies.pop_front();
        return reply;
    }
    // "N. Click **Save**" lines become "N. Now click **Save**".
    static QString reworded(const QString& prompt) {
        const QString steps = prompt.section(QStringLiteral("Steps:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
        QStringList lines;
        for (const QString& line : steps.split(u'\n'))
            lines.append(line.section(u'.', 0, 0) + QStringLiteral(". Now ") + line.section(QStringLiteral(". "), 1).toLower());
        return lines.join(u'\n');
    }

    bool isAvailable = true;
    std::deque<Reply> replies;
    std::vector<QString> prompts;
};

Guide guideOf(int steps) {
    Guide guide;
    for (int i = 0; i < steps; ++i)
        guide.steps.emplace_back(0.5 * i, std::nullopt, std::nullopt, QStringLiteral("Click **Button %1**").arg(i + 1), QString());
    return guide;
}

TEST(AIWriterTest, AnswersAreCleanedAndNumberedLinesRead) {
    EXPECT_EQ(AIWriter::cleaned(QStringLiteral("  \u201CA title\u201D\n")), "A title");
    EXPECT_EQ(AIWriter::cleaned(QStringLiteral(" \"\" ")), "");
    EXPECT_EQ(AIWriter::cleaned(QStringLiteral("\" spaced \"")), " spaced ");

    const QString answer = QStringLiteral("1. Open the menu\n\n2. Pick v1.2 here\nNo full stop\n3.\nStep. Four\n. Five\n4. ");
    EXPECT_EQ(AIWriter::numberedItems(answer, false),
              (QStringList{"Open the menu", "Pick v1.2 here", "Four", ""}));
    EXPECT_EQ(AIWriter::numberedItems(answer, true), (QStringList{"Open the menu", "Pick v1.2 here", ""}));
}

TEST(AIWriterTest, AGuideIsRewordedTwentyStepsAPromptAndAChunkThatFailsKeepsItsWording) {
    ScriptedModel model;
    const Guide guide = guideOf(45);
    // The second chunk's answer fails; the others are reworded.
    AIWriter::Polished polished = [&] {
        struct FailSecond final : LanguageModel {
            ScriptedModel& inner;
            explicit FailSecond(ScriptedModel& m) : inner(m) {}
            bool available() const override { return true; }
            Reply respond(const Request& r) override {
                Reply reply = inner.respond(r);
                return inner.prompts.size() == 2 ? Reply{Kind::failed, "busy"} : reply;
            }
        } failing(model);
        Transcript narration{"en-US", {Transcript::Word(QString(2000, u'a'), 0, 1)}, {}};
        return AIWriter::polish(guide, narration, &failing);
    }();
    ASSERT_EQ(model.prompts.size(), 3u);
    EXPECT_TRUE(model.prompts[0].contains(QStringLiteral("\n20. Click **Button 20**\n\nNarration for context:\n")));
    EXPECT_TRUE(model.prompts[1].contains(QStringLiteral("Steps:\n1. Click **Button 21**\n")));
    EXPECT_TRUE(model.prompts[2].contains(QStringLiteral("\n5. Click **Button 45**\n\nNarration")));
    EXPECT_TRUE(model.prompts[0].endsWith(QString(1500, u'a')));
    EXPECT_EQ(polished.kept, 20);
    EXPECT_EQ(polished.guide.steps[0].title, "Now click **button 1**");
    EXPECT_EQ(polished.guide.steps[20].title, "Click **Button 21**");
    EXPECT_EQ(polished.guide.steps[44].title, "Now click **button 45**");

    // Cancelled after the first chunk: the rest counts as kept.
    ScriptedModel second;
    int asked = 0;
    polished = AIWriter::polish(guide, std::nullopt, &second, [&asked] { return asked++ > 0; });
    EXPECT_EQ(polished.kept, 25);
    EXPECT_TRUE(second.prompts.front().endsWith(QStringLiteral("Narration for context:\n(none)")));

    // Answers that don't fit leave their chunk whole.
    const struct {
        const char* what;
        QString answer;
    } misfits[] = {{"a line too few", "1. One\n2. Two"},
                   {"a word for a number", "One. First\n2. Second\n3. Third"},
                   {"an empty step", "1. One\n2. \n3. Three"}};
    for (const auto& c : misfits) {
        SCOPED_TRACE(c.what);
        ScriptedModel misfit;
        misfit.replies = {{Kind::answer, c.answer}};
        polished = AIWriter::polish(guideOf(3), std::nullopt, &misfit);
        EXPECT_EQ(polished.kept, 3);
        EXPECT_EQ(polished.guide.steps.back().title, "Click **Button 3**");
    }
}

TEST(AIWriterTest, WithoutAModelNothingIsAskedAndTheBuiltInTextStays) {
    ScriptedModel model;
    model.isAvailable = false;
    EXPECT_EQ(AIWriter::polish(guideOf(4), std::nullopt, &model).kept, 4);
    EXPECT_EQ(AIWriter::polish(guideOf(4), std::nullopt, nullptr).kept, 4);
    EXPECT_EQ(AIWriter::polish(guideOf(0), std::nullopt, &model).kept, 0);
    EXPECT_FALSE(AIWriter::script(QStringLiteral("- Open the app"), &model));
    SampleProject::Contents sample = SampleProject::build(RecordingPreset());
    EXPECT_EQ(AIWriter::meta(sample.project, sample.log, &model).title,
              MetaGenerator::title(sample.log, sample.project.transcript, sample.project.name));
    EXPECT_TRUE(model.prompts.empty());
}

TEST(AIWriterTest, TheTitleDescriptionAndChaptersAreRewordedWhenTheAnswersFit) {
    SampleProject::Contents sample = SampleProject::build(RecordingPreset());
    sample.project.guide = guideOf(30);
    sample.project.transcript.reset();
    const Project& project = sample.project;
    const std::vector<Chapter> builtIn = MetaGenerator::meta(sample.log, project.transcript, project.guide, project.sourceDuration);
    ASSERT_FALSE(builtIn.empty());
    QStringList chapterLines;
    for (std::size_t i = 0; i < builtIn.size(); ++i) chapterLines.append(QStringLiteral("%1. Part %1").arg(i + 1));

    ScriptedModel model;
    model.replies = {{Kind::answer, QStringLiteral("  \u201CSet up billing\u201D\n")},
                     {Kind::answer, QStringLiteral(" \"\" ")},
                     {Kind::answer, chapterLines.join(u'\n')}};
    const VideoMeta meta = AIWriter::meta(project, sample.log, &model);
    EXPECT_EQ(meta.title, "Set up billing");
    EXPECT_EQ(meta.description, MetaGenerator::description(project.transcript, project.guide)) << "an empty answer keeps it";
    ASSERT_EQ(meta.chapters.size(), builtIn.size());
    EXPECT_EQ(meta.chapters.front().title, "Part 1");
    EXPECT_EQ(meta.chapters.front().start, builtIn.front().start);
    EXPECT_FALSE(meta.chapters.front().card);
    ASSERT_EQ(model.prompts.size(), 3u);
    const QString summary = AIWriter::summary(project);
    EXPECT_TRUE(summary.startsWith("Screen recording of a software walkthrough.\nActions performed:\n- Click Button 1\n"));
    EXPECT_TRUE(summary.contains("- Click Button 25\nNarration:\n(no narration)"));
    EXPECT_FALSE(summary.contains("Button 26"));
    EXPECT_TRUE(model.prompts[2].startsWith("Rename each chapter") && model.prompts[2].endsWith("\n\n" + summary));

    // A chapter answer a line short keeps the built-in chapters.
    model.replies = {{Kind::failed, "busy"}, {Kind::failed, "busy"}, {Kind::answer, chapterLines.mid(1).join(u'\n')}};
    const VideoMeta kept = AIWriter::meta(project, sample.log, &model);
    ASSERT_EQ(kept.chapters.size(), builtIn.size());
    EXPECT_EQ(kept.chapters.back().title, builtIn.back().title);
    EXPECT_EQ(kept.title, MetaGenerator::title(sample.log, project.transcript, project.name));
}

TEST(AIWriterTest, AScriptIsDraftedFromTheFirstThreeThousandCharactersOfBullets) {
    ScriptedModel model;
    model.replies = {{Kind::answer, QStringLiteral(" \"I open the app.\n\nThen I save.\" ")},
                     {Kind::answer, QStringLiteral(" \u201C\u201D ")},
                     {Kind::failed, QStringLiteral("busy")}};
    const QString bullets = QStringLiteral("- ") + QString(4000, u'x');
    EXPECT_EQ(AIWriter::script(bullets, &model), "I open the app.\n\nThen I save.");
    EXPECT_TRUE(model.prompts.front().startsWith(QStringLiteral("Turn these bullet points into a natural script")));
    EXPECT_TRUE(model.prompts.front().endsWith(QStringLiteral("Bullet points:\n") + bullets.left(3000)));
    EXPECT_FALSE(AIWriter::script(bullets, &model)) << "empty once cleaned";
    EXPECT_FALSE(AIWriter::script(bullets, &model)) << "the model failed";
}

// What a model answers is outside text: no control or escape reaches a script or a title, markup
// stays as plain text, a title stays one line and every answer is capped.
TEST(AIWriterTest, ControlCharactersAndEscapesInAnswersNeverReachTheText) {
    ScriptedModel model;
    model.replies = {{Kind::answer, QStringLiteral("\u001B[1mI open\u0000 the app.\u0007\r\n\r\n\r\n<b>Then</b> I save\u202E.")},
                     {Kind::answer, QString(30000, u'w')}};
    EXPECT_EQ(AIWriter::script(QStringLiteral("- Open"), &model), "I open the app.\n\n<b>Then</b> I save.");
    EXPECT_EQ(AIWriter::script(QStringLiteral("- Open"), &model)->size(), 20000);

    SampleProject::Contents sample = SampleProject::build(RecordingPreset());
    model.replies = {{Kind::answer, QStringLiteral("\"Saving\r\nan\tinvoice\u001B]0;x\u0007\"")},
                     {Kind::answer, QStringLiteral("It shows a save.\u0007\n\nTwice.")}};
    const VideoMeta meta = AIWriter::meta(sample.project, sample.log, &model);
    EXPECT_EQ(meta.title, "Saving an invoice");
    EXPECT_EQ(meta.description, "It shows a save.\n\nTwice.");
    EXPECT_EQ(AIWriter::numberedItems(QStringLiteral("1. Click \u001B[31m**Save**\u0007\r"), true),
              QStringList{"Click **Save**"});
}

} // namespace
} // namespace vistrel
