#include "Vistrel/studio/assistant/NiloAlwaysRule.h"
#include "Vistrel/studio/assistant/NiloEntry.h"
#include "Vistrel/studio/assistant/NiloPlans.h"
#include "Vistrel/studio/assistant/NiloQuickRequests.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/assistant/NiloContext.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/planner/NiloPreview.h"
#include "VistrelCore/project/Project.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

NiloCall call(const char* tool, std::map<QString, NiloValue> arguments = {}) {
    return NiloCall{QString::fromLatin1(tool), std::move(arguments)};
}

TEST(NiloTextsTest, UndoNamesAreCutAfterFortyCharactersWithoutSplittingACharacter) {
    const QString forty(40, u'a');
    EXPECT_EQ(niloUndoName(forty), "Nilo: " + forty);
    EXPECT_EQ(niloUndoName(forty + u'b'), "Nilo: " + QString(39, u'a') + u'…');
    // 38 letters and three emoji: the emoji stay whole.
    const QString emoji = QString(38, u'a') + QStringLiteral("👍🏽🎬🎬");
    EXPECT_EQ(niloUndoName(emoji), "Nilo: " + QString(38, u'a') + QStringLiteral("👍🏽…"));
}

TEST(NiloTextsTest, OnlyPlansThatMeanTheSameInEveryTakeMayBecomeRules) {
    const struct {
        std::vector<NiloCall> calls;
        bool canAlwaysDo;
    } cases[] = {
        {{}, false},
        {{call("remove_pauses", {{QStringLiteral("preset"), NiloValue("normal")}}),
          call("set_version", {{QStringLiteral("format"), NiloValue("9:16")}})},
         true},
        {{call("add_zoom", {{QStringLiteral("target"), NiloValue("save button")}})}, false},
        {{call("add_zoom", {{QStringLiteral("at"), NiloValue(5)}})}, false},
        {{call("voiceover")}, false},
        {{call("short_clips")}, false},
        {{call("no_such_tool")}, false},
    };
    for (const auto& c : cases) {
        const NiloPlan plan = NiloPlans::ready(QStringLiteral("request"), c.calls);
        EXPECT_EQ(NiloPlans::canAlwaysDo(plan), c.canAlwaysDo) << (c.calls.empty() ? std::string("no steps")
                                                                                    : c.calls.front().tool.toStdString());
    }
    EXPECT_EQ(NiloPlans::studioSheet(NiloPlans::ready({}, {call("short_clips"), call("voiceover")})), StudioSheet::voiceover);
    EXPECT_EQ(NiloPlans::studioSheet(NiloPlans::ready({}, {call("short_clips")})), StudioSheet::clips);
    EXPECT_FALSE(NiloPlans::studioSheet(NiloPlans::ready({}, {call("trim_edges")})));
}

TEST(NiloTextsTest, ARuleIsTitledByItsStepsWithOnlyTheLastLowerCased) {
    NiloPlan plan;
    for (const char* title : {"Cut pauses", "Trim the Edges", "Make It Vertical"})
        plan.steps.emplace_back(QString::fromLatin1(title), call("trim_edges"));
    EXPECT_EQ(NiloAlwaysRule::titleFor(plan), "Cut pauses, Trim the Edges and make it vertical after recording");
    plan.steps.erase(plan.steps.begin() + 1, plan.steps.end());
    EXPECT_EQ(NiloAlwaysRule::titleFor(plan), "Cut pauses after recording");
}

TEST(NiloTextsTest, TheLegendSaysHowThePreviewIsDrawn) {
    NiloPlan plan;
    Project project;
    project.sourceDuration = 60;
    NiloPreview preview(plan, project, NiloContext());
    EXPECT_FALSE(previewLegend(preview));
    preview.cuts = {TimeRange(1, 13)};
    preview.changes = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")};
    preview.durationBefore = 60;
    preview.durationAfter = 48;
    EXPECT_EQ(previewLegend(preview), "12 s cut in red · a · b · c · d · 1:00 → 0:48");
    preview.cuts = {TimeRange(1, 1.04)};
    preview.changes.clear();
    EXPECT_EQ(previewLegend(preview), "1:00 → 0:48") << "cuts of 0.05 s or less are not named";
}

TEST(NiloTextsTest, TheTakeSummaryNamesWhatTheTakeHas) {
    // Fragments are joined as the interface language lists things.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Project project;
    project.sourceDuration = 120;
    InputLog log;
    const TimeMap map = project.timeMap();
    EXPECT_EQ(NiloQuickRequests::takeSummary(project, log, map),
              "Nothing's been added to this take yet. Pick a quick request below, or tell me what to change.");
    PrivacyMask mask(TimeRange(63.7, 70), NRect::unit, PrivacyMask::Style::blur, QStringLiteral("Email"));
    project.timeline.masks.push_back(mask);
    EXPECT_EQ(NiloQuickRequests::takeSummary(project, log, project.timeMap()),
              "This take has a blur over the email at 1:03.");
    project.timeline.masks.clear();
    project.meta.title = QStringLiteral("  Set up billing ");
    project.transcript = Transcript{};
    project.transcript->words = {Transcript::Word(QStringLiteral("hello"), 1, 2)};
    project.transcript->words.front().deleted = true;
    EXPECT_EQ(NiloQuickRequests::takeSummary(project, log, project.timeMap()),
              "This take has the title “Set up billing” and 0 transcribed words.");

    const std::vector<NiloQuickRequests::Quick> withoutClicks = NiloQuickRequests::quickRequests(project, log);
    EXPECT_EQ(withoutClicks.size(), 11u);
    EXPECT_EQ(withoutClicks.front().request, "cut the long pauses and fillers");
    log.clicks.emplace_back();
    const std::vector<NiloQuickRequests::Quick> withClicks = NiloQuickRequests::quickRequests(project, log);
    ASSERT_EQ(withClicks.size(), 12u);
    EXPECT_EQ(withClicks[2].id, "zooms");
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace vistrel
