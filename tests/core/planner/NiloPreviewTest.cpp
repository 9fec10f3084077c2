#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/planner/NiloDiff.h"
#include "VistrelCore/planner/NiloPreview.h"
#include "VistrelCore/planner/RuleBasedPlanner.h"
#include "core/tools/ToolTestSupport.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Kind = NiloStepResult::Status::Kind;

NiloPlan planOf(std::vector<NiloCall> calls) {
    NiloPlan plan;
    for (const NiloCall& call : calls) plan.steps.emplace_back(call);
    return plan;
}

TimeMap mapOf(const Project& project) { return TimeMap(project.timeline, project.cardHoldRequests(), project.sourceDuration); }

Cut cutOf(double start, double end) {
    Cut cut;
    cut.range = TimeRange{start, end};
    return cut;
}

TEST(NiloPreview, EmptyPlanChangesNothing) {
    testing::LanguageScope english;
    const Project project = testing::fixtureProject();
    const NiloPreview preview(NiloPlan{}, project, NiloContext(project, {}));
    EXPECT_TRUE(preview.steps.empty());
    EXPECT_EQ(preview.project, project);
    EXPECT_TRUE(preview.cuts.empty());
    EXPECT_TRUE(preview.changes.isEmpty());
    EXPECT_EQ(preview.format, std::nullopt);
    EXPECT_EQ(preview.versionChange, std::nullopt);
    EXPECT_EQ(preview.durationBefore, preview.durationAfter);
    EXPECT_FALSE(preview.hasChanges());
}

TEST(NiloPreview, RunsAPlannedRequestOnACopy) {
    testing::LanguageScope english;
    const Project project = testing::fixtureProject();
    const NiloPlan plan = RuleBasedPlanner::plan(QStringLiteral("cut 0:10 to 0:14 and make it vertical"), project, {});
    const NiloPreview preview(plan, project, NiloContext(project, {}));
    ASSERT_EQ(preview.steps.size(), 2u);
    EXPECT_EQ(preview.steps[0].status.kind, Kind::changed);
    EXPECT_EQ(preview.steps[1].status.kind, Kind::changed);
    EXPECT_TRUE(preview.hasChanges());
    ASSERT_EQ(preview.cuts.size(), 1u);
    EXPECT_NEAR(preview.cuts[0].start, 10, 1e-9);
    EXPECT_NEAR(preview.cuts[0].end, 14, 1e-9);
    EXPECT_EQ(preview.format, AspectRatio::r9x16);
    EXPECT_NEAR(preview.durationBefore, 60, 1e-9);
    EXPECT_NEAR(preview.durationAfter, 56, 1e-9);
    EXPECT_EQ(project.sourceDuration, 60); // the input is never touched
    EXPECT_TRUE(project.timeline.cuts.empty());
}

TEST(NiloPreview, ReportsFailuresServicesAndNoOpsPerStep) {
    testing::LanguageScope english;
    const Project project = testing::fixtureProject();
    const NiloPlan plan = planOf({
        {QStringLiteral("make_coffee"), {}},
        {QStringLiteral("captions"), {{QStringLiteral("on"), true}}},
        {QStringLiteral("remove_zooms"), {}},
        {QStringLiteral("cut_range"), {{QStringLiteral("start"), 5}, {QStringLiteral("end"), 8}}},
    });
    const NiloPreview preview(plan, project, NiloContext(project, {}));
    ASSERT_EQ(preview.steps.size(), 4u);
    EXPECT_EQ(preview.steps[0].status.kind, Kind::failed);
    EXPECT_EQ(preview.steps[0].summary, preview.steps[0].status.message);
    EXPECT_EQ(preview.steps[1].status.kind, Kind::needs);
    EXPECT_EQ(preview.steps[1].status.service, NiloService::transcribe);
    EXPECT_EQ(preview.steps[1].summary,
              QStringLiteral("Needs the Vistrel app: ") + NiloServices::title(NiloService::transcribe).toLower() + u'.');
    EXPECT_EQ(preview.steps[2].status.kind, Kind::unchanged);
    EXPECT_EQ(preview.steps[3].status.kind, Kind::changed);
    EXPECT_EQ(preview.cuts.size(), 1u);
}

TEST(NiloPreview, AZoomAddedThenRemovedCancelsOut) {
    testing::LanguageScope english;
    const Project project = testing::fixtureProject();
    const NiloPlan plan = planOf({{QStringLiteral("add_zoom"), {{QStringLiteral("at"), 10}}}, {QStringLiteral("remove_zooms"), {}}});
    const NiloPreview preview(plan, project, NiloContext(project, {}));
    ASSERT_EQ(preview.steps.size(), 2u);
    EXPECT_EQ(preview.steps[0].zoomsAdded.size(), 1u);
    EXPECT_EQ(preview.steps[1].zoomsRemoved.size(), 1u);
    EXPECT_TRUE(preview.zoomsAdded.empty());
    EXPECT_TRUE(preview.zoomsRemoved.empty());
}

TEST(NiloDiff, ReportsCutsAboveTheThresholdAndJoinsNeighbours) {
    const Project before = testing::fixtureProject();
    Project after = before;
    after.timeline.cuts = {cutOf(10, 10.008), cutOf(20, 20.02), cutOf(30, 31), cutOf(31.0003, 32)};
    const NiloDiff diff = NiloDiff::describe(before, after, mapOf(before));
    ASSERT_EQ(diff.cuts.size(), 2u);
    EXPECT_NEAR(diff.cuts[0].start, 20, 1e-9);
    EXPECT_NEAR(diff.cuts[1].start, 30, 1e-9);
    EXPECT_NEAR(diff.cuts[1].end, 32, 1e-9);
    EXPECT_EQ(diff.shownCuts.size(), 2u);
    // A cut inside a stretch the map already leaves out has no length to show.
    Project alreadyCut = before;
    alreadyCut.timeline.cuts = {cutOf(20, 40)};
    Project more = alreadyCut;
    const NiloDiff none = NiloDiff::describe(before, more, mapOf(alreadyCut));
    EXPECT_EQ(none.cuts.size(), 1u);
    EXPECT_TRUE(none.shownCuts.empty());
}

TEST(NiloDiff, DescribesChangesInPlainWords) {
    testing::LanguageScope english;
    const Project before = testing::fixtureProject();
    EXPECT_TRUE(NiloDiff::describe(before, before, mapOf(before)).changes.isEmpty());

    Project after = before;
    after.captions.burnIn = true;
    after.captions.style = CaptionSettings::Style::karaoke;
    after.timeline.masks.resize(2);
    after.timeline.speeds = {SpeedRange(TimeRange{5, 10}, 2)};
    after.meta.title = QStringLiteral("Set up billing");
    for (int i = 0; i < 4; ++i) {
        LayoutSegment segment;
        segment.range = TimeRange{10.0 * i, 10.0 * i + 5};
        segment.layout = LayoutSegment::Layout::sideBySide;
        after.timeline.layouts.push_back(segment);
    }
    const QStringList lines = NiloDiff::describe(before, after, mapOf(before)).changes;
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("Layout: split screen from 0:00"),
                         QStringLiteral("Layout: split screen from 0:10"),
                         QStringLiteral("Layout: split screen from 0:20"),
                         QStringLiteral("Captions: on, word by word"),
                         QStringLiteral("Blur: 2 new"),
                         QStringLiteral("Speed: 2×"),
                         QStringLiteral("Title: “Set up billing”"),
                     }));

    // Only the font size changes while captions stay on.
    Project bigger = after;
    bigger.captions.style = CaptionSettings::Style::pill;
    bigger.captions.fontSize += 4;
    EXPECT_EQ(NiloDiff::describe(after, bigger, mapOf(after)).changes, QStringList{QStringLiteral("Captions: on")});
    // Removing masks says nothing.
    Project fewer = after;
    fewer.timeline.masks.clear();
    EXPECT_FALSE(NiloDiff::describe(after, fewer, mapOf(after)).changes.join(u'\n').contains(QStringLiteral("Blur")));
}

TEST(NiloDiff, NamesNewAndSwitchedVersions) {
    testing::LanguageScope english;
    const Project before = testing::fixtureProject();
    Project one = before;
    one.addVersion(AspectRatio::r9x16, Project::VersionSelection::keepCurrent);
    const auto line = NiloDiff::describe(before, one, mapOf(before)).versionChange;
    ASSERT_TRUE(line.has_value());
    EXPECT_TRUE(line->startsWith(QStringLiteral("New ")) && line->endsWith(QStringLiteral(" version"))) << line->toStdString();
}

} // namespace
} // namespace vistrel
