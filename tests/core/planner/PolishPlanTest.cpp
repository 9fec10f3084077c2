#include "VistrelCore/assistant/NiloPlan.h"
#include "core/tools/ToolTestSupport.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QStringList describe(const std::vector<NiloCall>& calls) {
    QStringList texts;
    for (const NiloCall& call : calls)
        texts << call.description();
    return texts;
}

const QStringList brandAndFormats = {"apply_brand", "add_title_card", "add_chapter_cards", "add_end_card",
                                     "ensure_versions"};

TEST(PolishPlan, CleansUpThenBrandsAndMakesEveryFormat) {
    Project project = testing::fixtureProject();
    InputLog log;
    EXPECT_EQ(describe(NiloPlan::polish(project, log)),
              QStringList({"trim_edges", "remove_pauses(preset: normal)"}) + brandAndFormats);

    log.clicks = {testing::clickAt(5, "Save")};
    project.transcript = testing::transcriptOf({{"Open", 1.0, 1.4}, {"settings", 1.4, 2.0}});
    EXPECT_EQ(describe(NiloPlan::polish(project, log)),
              QStringList({"trim_edges", "remove_pauses(preset: normal)", "remove_fillers",
                           "rebuild_zooms(style: balanced)", "captions(on: yes)", "write_title"}) +
                  brandAndFormats);

    // Captions burned in, a title and chapters: neither captions nor a title step.
    project.captions.burnIn = true;
    project.meta.title = QStringLiteral("Settings tour");
    project.meta.chapters.push_back(Chapter{});
    EXPECT_EQ(describe(NiloPlan::polish(project, log)),
              QStringList({"trim_edges", "remove_pauses(preset: normal)", "remove_fillers",
                           "rebuild_zooms(style: balanced)"}) +
                  brandAndFormats);
}

TEST(PolishPlan, IsAnUnderstoodPlanOfCallsTheToolsAccept) {
    testing::LanguageScope english;
    const Project project = testing::fixtureProject();
    const NiloPlan plan = NiloPlan::polishPlan(project, {});
    EXPECT_EQ(plan.request, QStringLiteral("Polish and brand this video in every format"));
    EXPECT_TRUE(plan.understood);
    EXPECT_TRUE(plan.notes.isEmpty());
    EXPECT_FALSE(plan.reply.has_value());
    ASSERT_EQ(plan.steps.size(), 7u);
    EXPECT_EQ(plan.steps.back().title, QStringLiteral("Make every version"));
    for (const NiloStep& step : plan.steps)
        EXPECT_EQ(testing::makeError(step.call), std::nullopt) << step.call.description().toStdString();
}

} // namespace
} // namespace vistrel
