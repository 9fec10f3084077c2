#include "ShotToolTestSupport.h"

#include "VistrelCore/planner/ShotRuleBasedPlanner.h"
#include "VistrelCore/shottools/ShotNiloPreview.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::call;
using Status = ShotNiloStepResult::Status;

NiloPlan planOf(std::initializer_list<NiloCall> calls) {
    NiloPlan plan;
    for (const NiloCall& c : calls)
        plan.steps.emplace_back(c.tool, c);
    return plan;
}

ShotNiloContext readContext(const Shot& shot) {
    ShotNiloContext context(shot);
    context.text = std::vector<ShotTextLine>{testing::lineOf("Account settings", {0.1, 0.1, 0.3, 0.05}),
                                             testing::lineOf("Save changes", {0.6, 0.8, 0.2, 0.05})};
    return context;
}

TEST(ShotNiloPreview, AnEmptyPlanChangesNothing) {
    const Shot shot = testing::shotOf();
    const ShotNiloPreview preview(NiloPlan{}, shot, ShotNiloContext(shot));
    EXPECT_EQ(preview.shot, shot);
    EXPECT_TRUE(preview.steps.empty());
    EXPECT_TRUE(preview.added.empty());
    EXPECT_TRUE(preview.newShots.empty());
    EXPECT_FALSE(preview.copiedText.has_value());
    EXPECT_TRUE(preview.changes.isEmpty());
    EXPECT_FALSE(preview.hasChanges());
}

TEST(ShotNiloPreview, RecordsWhatEachStepDidWithoutStopping) {
    testing::LanguageScope english;
    const Shot shot = testing::shotOf();
    const NiloPlan plan =
        planOf({call("blur_private"), call("no_such_tool"), call("set_size", {{"aspect", "auto"}}),
                call("copy_look_from"), call("blur_text", {{"match", "save"}}),
                call("add_step", {{"target", "import"}})});
    const ShotNiloPreview preview(plan, shot, readContext(shot));
    ASSERT_EQ(preview.steps.size(), 6u);
    EXPECT_EQ(preview.steps[0].status, Status::needs(ShotNiloService::privacyScan));
    EXPECT_EQ(preview.steps[0].summary,
              QStringLiteral("Needs the Vistrel app: check the shot for anything private."));
    EXPECT_EQ(preview.steps[1].status,
              Status::failed(QStringLiteral("There's no tool called “no_such_tool”.")));
    EXPECT_EQ(preview.steps[2].status, Status::unchanged());
    EXPECT_EQ(preview.steps[2].summary, QStringLiteral("It's Auto already."));
    EXPECT_EQ(preview.steps[3].status,
              Status::failed(QStringLiteral("There's no video to copy a look from yet.")));
    EXPECT_EQ(preview.steps[4].status, Status::changed());
    EXPECT_EQ(preview.steps[5].status, Status::unchanged());
    EXPECT_EQ(preview.steps[5].summary, QStringLiteral("“Import” isn't on this shot."));
    EXPECT_EQ(preview.added, preview.steps[4].added);
    EXPECT_EQ(preview.added.size(), 1u);
    EXPECT_TRUE(preview.changes.isEmpty()); // marks are told by the steps
    EXPECT_TRUE(preview.hasChanges());
}

TEST(ShotNiloPreview, NamesCropLookShotsAndCopiedText) {
    testing::LanguageScope english;
    const Shot shot = testing::shotOf(1000, 3000);
    const ShotNiloContext context = readContext(shot);
    const ShotNiloPreview cropped(
        planOf({call("crop_to_element", {{"target", "save"}}), call("set_look", {{"shadow", 0.5}})}), shot,
        context);
    EXPECT_EQ(cropped.changes, (QStringList{"Crop: changed", "Look: changed"}));

    const ShotNiloPreview sliced(
        planOf({call("make_slides", {{"count", 3}}), call("copy_text"), call("copy_text")}), shot, context);
    EXPECT_EQ(sliced.changes, (QStringList{"New shots: 3", "Text copied to the clipboard"}));
    EXPECT_EQ(sliced.shot, shot);
    EXPECT_EQ(sliced.newShots.size(), 3u);
    EXPECT_EQ(sliced.steps[2].status, Status::unchanged()); // the same text again
    EXPECT_EQ(sliced.copiedText, QStringLiteral("Account settings\nSave changes"));
}

TEST(ShotNiloPreview, HelpAndExamplesAreFixedTexts) {
    testing::LanguageScope english;
    EXPECT_TRUE(
        ShotRuleBasedPlanner::helpText().startsWith(QStringLiteral("On a shot I can blur anything private")));
    EXPECT_EQ(ShotRuleBasedPlanner::examples().size(), 4);
    EXPECT_EQ(ShotRuleBasedPlanner::examples().front(), QStringLiteral("Blur anything private"));
    testing::LanguageScope japanese("ja");
    EXPECT_FALSE(ShotRuleBasedPlanner::helpText().startsWith(QStringLiteral("On a shot")));
    const Shot shot = testing::shotOf();
    const ShotNiloPreview preview(planOf({call("copy_text")}), shot, ShotNiloContext(shot));
    EXPECT_EQ(preview.steps.front().summary, QStringLiteral("Vistrel アプリが必要です：ショットの文字を読み取る。"));
}

} // namespace
} // namespace vistrel
