#include "PlannerGoldenTable.h"

#include "VistrelCore/planner/RuleBasedPlanner.h"
#include "VistrelCore/support/TextUnits.h"
#include "core/tools/ToolTestSupport.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::GoldenRow;

QStringList describe(const NiloPlan& plan) {
    QStringList calls;
    for (const NiloStep& step : plan.steps) calls << step.call.description();
    return calls;
}

TEST(RuleBasedPlanner, GoldenTableIsExact) {
    testing::LanguageScope english;
    const auto rows = testing::goldenRows("planner-golden.tsv");
    ASSERT_GT(rows.size(), 90u);
    for (const GoldenRow& row : rows) {
        if (testing::isShotFixture(row.fixture)) continue;
        SCOPED_TRACE("line " + std::to_string(row.line) + ": " + row.request.toStdString());
        const auto fixture = testing::goldenFixture(row.fixture);
        const NiloPlan plan = RuleBasedPlanner::plan(row.request, fixture.project, fixture.log);
        EXPECT_EQ(testing::callsText(describe(plan)), testing::callsText(row.calls));
        EXPECT_EQ(plan.reply.has_value(), row.help);
        if (row.help) {
            EXPECT_EQ(plan.reply.value_or(QString()), RuleBasedPlanner::helpText());
        }
        EXPECT_EQ(plan.understood, row.understood);
        EXPECT_EQ(plan.notes, row.notes);
        EXPECT_EQ(plan.planner, NiloPlannerKind::builtIn);
        EXPECT_EQ(plan.request, row.request.trimmed());
        // Understood exactly when there are neither notes nor the help reply.
        EXPECT_EQ(plan.understood, plan.notes.isEmpty() && !plan.reply);
        // Every call is one its tool accepts, and planning is deterministic.
        for (const NiloStep& step : plan.steps) {
            EXPECT_NO_THROW(NiloTools::checkedCall(step.call)) << step.call.description().toStdString();
            EXPECT_EQ(testing::makeError(step.call), std::nullopt) << step.call.description().toStdString();
        }
        EXPECT_EQ(RuleBasedPlanner::plan(row.request, fixture.project, fixture.log), plan);
    }
}

TEST(RuleBasedPlanner, NotesQuoteTheUsersWordsInTheAssistantsLanguage) {
    const Project project = testing::fixtureProject();
    {
        testing::LanguageScope japanese("ja");
        const NiloPlan plan = RuleBasedPlanner::plan(QStringLiteral("間をカットして、ダンス"), project, {});
        ASSERT_EQ(plan.steps.size(), 1u);
        EXPECT_EQ(plan.steps.front().call.description(), QStringLiteral("remove_pauses(preset: normal)"));
        EXPECT_EQ(plan.notes, QStringList{QStringLiteral("「ダンス」は分かりませんでした。")});
        EXPECT_FALSE(RuleBasedPlanner::helpText().startsWith(QStringLiteral("I can")));
    }
    testing::LanguageScope english;
    EXPECT_EQ(RuleBasedPlanner::plan(QStringLiteral("間をカットして、ダンス"), project, {}).notes,
              QStringList{QStringLiteral("I didn't understand “ダンス”.")});
}

// Trimming both ends, as Japanese and Chinese ask for it: the wasted parts at the start and end.
TEST(RuleBasedPlanner, TrimsOfBothEndsInJapaneseAndChinese) {
    const auto fixture = testing::goldenFixture(QStringLiteral("p60-words"));
    for (const char* request : {"最初と最後の無駄な部分を削って", "冒頭と最後をカットして", "剪掉开头和结尾没用的部分",
                                "剪掉開頭和結尾沒用的部分"}) {
        SCOPED_TRACE(request);
        const NiloPlan plan = RuleBasedPlanner::plan(QString::fromUtf8(request), fixture.project, fixture.log);
        ASSERT_EQ(plan.steps.size(), 1u) << testing::callsText(describe(plan)).toStdString();
        EXPECT_EQ(plan.steps.front().call.description(), QStringLiteral("trim_edges"));
        EXPECT_TRUE(plan.notes.isEmpty()) << plan.notes.join(u'\n').toStdString();
    }
}

TEST(RuleBasedPlanner, RequestsBeyondTheRulesSaySoAndChangeNothing) {
    testing::LanguageScope english;
    const QString captions =
        QStringLiteral("Polishing caption wording needs a language model: set one up in Settings › Assistant.");
    const QString newVideo = QStringLiteral("Planning a new video needs a language model: set one up in Settings › "
                                            "Assistant, or record one from the Hub.");
    const QString translating = QStringLiteral("Translating needs a language model: set one up in Settings › Assistant.");
    struct Row {
        const char* request;
        QString reply;
    };
    const Row rows[] = {
        {"polish the captions", captions},
        {"Fix the typos in the subtitles", captions},
        {"clean up the caption wording", captions},
        {"plan a 2 minute video about paying invoices", newVideo},
        {"make a video about our pricing page", newVideo},
        {"outline a tutorial on exports", newVideo},
        {"translate the captions into Spanish", translating},
        {"Translate the captions into Japanese", translating},
        {"Translate the captions into Traditional Chinese", translating},
        // The same asks in Japanese, Simplified and Traditional Chinese.
        {"字幕を繁体字中国語に翻訳して", translating},
        {"把字幕翻译成日文", translating},
        {"請把字幕翻譯成日文", translating},
        {"請款の手順を説明する2分の動画を企画して", newVideo},
        {"カメラ付きで新しい請求ページの2分間のデモを計画して", newVideo},
        {"策划一个介绍付款流程的两分钟视频", newVideo},
        {"規劃一支介紹付款流程的兩分鐘影片", newVideo},
        {"新機能を紹介する2分間の動画の構成を考えて", newVideo},
        {"2分の動画の台本を考えて", newVideo},
        {"帮我想想介绍新功能的两分钟视频的结构", newVideo},
        {"幫我想想介紹新功能的兩分鐘影片的結構", newVideo},
    };
    const auto fixture = testing::goldenFixture(QStringLiteral("p60-words"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.request);
        const NiloPlan plan = RuleBasedPlanner::plan(QString::fromUtf8(row.request), fixture.project, fixture.log);
        EXPECT_TRUE(plan.steps.empty()) << testing::callsText(describe(plan)).toStdString();
        EXPECT_EQ(plan.reply, row.reply);
        EXPECT_FALSE(plan.understood);
        EXPECT_TRUE(plan.notes.isEmpty());
    }

    // Beside a request the rules cover, the sentence is a note and only the covered part is planned.
    const NiloPlan mixed =
        RuleBasedPlanner::plan(QStringLiteral("cut the pauses and polish the captions"), fixture.project, fixture.log);
    EXPECT_EQ(describe(mixed), QStringList{QStringLiteral("remove_pauses(preset: normal)")});
    EXPECT_EQ(mixed.notes, QStringList{captions});
    EXPECT_FALSE(mixed.understood);
    EXPECT_FALSE(mixed.reply);

    // What the rules do cover is still planned as before.
    for (const char* covered : {"polish it", "turn on captions", "make a vertical video", "redo the guide"}) {
        SCOPED_TRACE(covered);
        EXPECT_FALSE(RuleBasedPlanner::plan(QString::fromUtf8(covered), fixture.project, fixture.log).steps.empty());
    }
}

TEST(RuleBasedPlanner, CleansAndSplitsRequests) {
    EXPECT_EQ(RuleBasedPlanner::clean(QStringLiteral("Cut the pauses, please!")), QStringLiteral(" cut the pauses please "));
    EXPECT_EQ(RuleBasedPlanner::clean(QStringLiteral("Zoom on “Save”.")), QStringLiteral(" zoom on save "));
    EXPECT_EQ(RuleBasedPlanner::clean(QStringLiteral("1.5× faster")), QStringLiteral(" 1.5x faster "));
    EXPECT_EQ(RuleBasedPlanner::clean(QStringLiteral("?!")), QStringLiteral(" "));
    EXPECT_EQ(RuleBasedPlanner::clauses(QStringLiteral("speed up between 0:10 and 0:20")),
              QStringList{QStringLiteral(" speed up from 0:10 to 0:20 ")});
    EXPECT_EQ(RuleBasedPlanner::clauses(QStringLiteral("1.5x faster.")), QStringList{QStringLiteral(" 1.5x faster ")});
    EXPECT_EQ(RuleBasedPlanner::clauses(QStringLiteral("Done. Next")), (QStringList{QStringLiteral(" done "), QStringLiteral(" next ")}));
    EXPECT_EQ(RuleBasedPlanner::clauses(QStringLiteral("trim it, then zoom; also blur plus more")),
              (QStringList{QStringLiteral(" trim it "), QStringLiteral(" zoom "), QStringLiteral(" blur "), QStringLiteral(" more ")}));
}

TEST(RuleBasedPlanner, RequestsArePlannedWithoutControlCharactersAndCapped) {
    testing::LanguageScope english;
    const Project project = testing::fixtureProject();
    const NiloPlan prop =
        RuleBasedPlanner::plan(QStringLiteral("add a sticky note saying Ship\u001b[1m it\u0007\u0000"), project, {});
    ASSERT_EQ(prop.steps.size(), 1u);
    const auto& arguments = prop.steps.front().call.arguments;
    ASSERT_TRUE(arguments.contains(QStringLiteral("text")));
    EXPECT_EQ(arguments.at(QStringLiteral("text")).text(), QStringLiteral("Ship[1m it"));
    // No clause separator of the planner's own can be smuggled in either.
    EXPECT_EQ(RuleBasedPlanner::requestText(QStringLiteral(" cut\u001fthe\n\tpauses ")), QStringLiteral("cutthe pauses"));

    const QString huge = QStringLiteral("dance ").repeated(20'000);
    const NiloPlan unknown = RuleBasedPlanner::plan(huge, project, {});
    EXPECT_EQ(graphemeCount(unknown.request), RuleBasedPlanner::kMaxRequestCharacters);
    EXPECT_TRUE(unknown.request.endsWith(QChar(0x2026)));
    for (const QString& note : unknown.notes) EXPECT_LE(note.size(), RuleBasedPlanner::kMaxRequestCharacters + 40);
    for (const QString& request : {prop.request, unknown.request})
        for (const QChar c : request) EXPECT_NE(c.category(), QChar::Other_Control) << request.toStdString();
}

TEST(RuleBasedPlanner, RecognisesUndoRequests) {
    for (const char* yes : {"Undo!", "take it back", "revert it", "元に戻してください", "撤销一下吧", "取り消して"})
        EXPECT_TRUE(RuleBasedPlanner::isUndoRequest(QString::fromUtf8(yes))) << yes;
    for (const char* no : {"undo the zoom", "元に戻して、ズームを消して", "元に戻してから保存", "cut the pauses"})
        EXPECT_FALSE(RuleBasedPlanner::isUndoRequest(QString::fromUtf8(no))) << no;
}

TEST(RuleBasedPlanner, InsertsTranscriptionWhereNeeded) {
    const Project bare = testing::fixtureProject();
    const std::vector<NiloCall> calls = {{QStringLiteral("remove_fillers"), {}}, {QStringLiteral("captions"), {{QStringLiteral("on"), true}}}};
    const auto added = RuleBasedPlanner::addingTranscription(calls, bare);
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added.front().tool, QStringLiteral("transcribe"));
    const std::vector<NiloCall> off = {{QStringLiteral("captions"), {{QStringLiteral("on"), false}}}};
    EXPECT_EQ(RuleBasedPlanner::addingTranscription(off, bare), off);
    Project emptyTranscript = bare;
    emptyTranscript.transcript = Transcript{};
    EXPECT_EQ(RuleBasedPlanner::addingTranscription(calls, emptyTranscript), calls);
}

TEST(RuleBasedPlanner, LeftOutDurationIsTheEditedLength) {
    Project project = testing::fixtureProject(120);
    Cut cut;
    cut.range = TimeRange{0, 60};
    project.timeline.cuts.push_back(cut);
    // The last 10 seconds of the 60 s that remain end at 50.
    const NiloPlan plan = RuleBasedPlanner::plan(QStringLiteral("cut the last 10 seconds"), project, InputLog{});
    ASSERT_EQ(plan.steps.size(), 1u);
    EXPECT_EQ(plan.steps.front().call.description(), QStringLiteral("trim_to(end: 50)"));
}

} // namespace
} // namespace vistrel
