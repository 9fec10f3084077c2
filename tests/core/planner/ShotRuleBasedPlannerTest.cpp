#include "PlannerGoldenTable.h"

#include "VistrelCore/planner/ShotRuleBasedPlanner.h"
#include "core/shottools/ShotToolTestSupport.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::GoldenRow;

QStringList describe(const NiloPlan& plan) {
    QStringList calls;
    for (const NiloStep& step : plan.steps)
        calls << step.call.description();
    return calls;
}

TEST(ShotRuleBasedPlanner, GoldenTableIsExact) {
    testing::LanguageScope english;
    std::size_t count = 0;
    for (const GoldenRow& row : testing::goldenRows("planner-golden.tsv")) {
        if (!testing::isShotFixture(row.fixture)) continue;
        ++count;
        SCOPED_TRACE("line " + std::to_string(row.line) + ": " + row.request.toStdString());
        const auto fixture = testing::goldenShotFixture(row.fixture);
        const NiloPlan plan = ShotRuleBasedPlanner::plan(row.request, fixture.shot, fixture.context);
        EXPECT_EQ(testing::callsText(describe(plan)), testing::callsText(row.calls));
        EXPECT_EQ(plan.reply.has_value(), row.help);
        if (row.help) {
            EXPECT_EQ(plan.reply.value_or(QString()), ShotRuleBasedPlanner::helpText());
        }
        EXPECT_EQ(plan.understood, row.understood);
        EXPECT_EQ(plan.notes, row.notes);
        EXPECT_EQ(plan.planner, NiloPlannerKind::builtIn);
        EXPECT_EQ(plan.request, row.request.trimmed());
        EXPECT_EQ(plan.understood, plan.notes.isEmpty() && !plan.reply);
        // Every call converts and makes its tool, and its step carries that tool's title.
        for (const NiloStep& step : plan.steps) {
            EXPECT_EQ(testing::shotMakeError(step.call), std::nullopt)
                << step.call.description().toStdString();
            EXPECT_EQ(step.title, ShotNiloTools::title(step.call));
        }
        EXPECT_EQ(ShotRuleBasedPlanner::plan(row.request, fixture.shot, fixture.context), plan);
    }
    EXPECT_GT(count, 40u);
}

TEST(ShotRuleBasedPlanner, TargetsKeepQuotesAndDropFillers) {
    const Shot shot = testing::shotOf();
    const ShotNiloContext context(shot);
    const ShotRuleBasedPlanner::Facts facts{shot, context, {QStringLiteral("Save As…")}};
    const QString pattern = QStringLiteral(R"(\bnumber\s+(.+)$)");
    EXPECT_EQ(ShotRuleBasedPlanner::target(pattern, QStringLiteral(" number the qq0qq button "), facts),
              QStringLiteral("Save As…"));
    EXPECT_EQ(ShotRuleBasedPlanner::target(pattern, QStringLiteral(" number my export menu "), facts),
              QStringLiteral("export"));
    EXPECT_EQ(ShotRuleBasedPlanner::target(pattern, QStringLiteral(" number this "), facts), std::nullopt);
    // A token past the quotes, or a digit run too long for a number, names no quote.
    EXPECT_EQ(ShotRuleBasedPlanner::target(pattern, QStringLiteral(" number qq7qq "), facts),
              QStringLiteral("qq7qq"));
    EXPECT_EQ(ShotRuleBasedPlanner::quotedText(QStringLiteral(" qq99999999999999999999999qq "), facts),
              std::nullopt);
    EXPECT_EQ(ShotRuleBasedPlanner::shotSize(QStringLiteral(" square for my story ")), ShotSize::r1x1);
    EXPECT_EQ(ShotRuleBasedPlanner::shotSize(QStringLiteral(" nothing here ")), std::nullopt);
}

TEST(ShotRuleBasedPlanner, NotesQuoteTheUsersWords) {
    testing::LanguageScope english;
    const Shot shot = testing::shotOf();
    const NiloPlan plan = ShotRuleBasedPlanner::plan(
        QStringLiteral("copy the text, then juggle “three balls”"), shot, ShotNiloContext(shot));
    EXPECT_EQ(describe(plan), QStringList{QStringLiteral("copy_text")});
    EXPECT_EQ(plan.notes, QStringList{QStringLiteral("I didn't understand “juggle “three balls””.")});
}

} // namespace
} // namespace vistrel
