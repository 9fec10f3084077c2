// The guide editor's changes of a guide: the part of a picture a step shows, redactions drawn on
// it, merging, adding and moving steps.

#include "Vistrel/studio/sheets/GuideSteps.h"

#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Timeline.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

GuideStep step(double time, QString title, QString detail = {}) {
    return GuideStep(time, NPoint{0.5, 0.5}, std::nullopt, std::move(title), std::move(detail));
}

void expectRect(const NRect& rect, double x, double y, double w, double h) {
    EXPECT_NEAR(rect.x, x, 1e-4);
    EXPECT_NEAR(rect.y, y, 1e-4);
    EXPECT_NEAR(rect.width, w, 1e-4);
    EXPECT_NEAR(rect.height, h, 1e-4);
}

TEST(GuideSteps, TheVisibleRegionIsTheRenderersCropAroundTheMarker) {
    const double wide = 16.0 / 9;
    const struct {
        std::optional<NPoint> marker;
        bool zoomed;
        double aspect;
        NRect region;
    } cases[] = {
        {NPoint{0.5, 0.5}, true, wide, {0.225, 0.5 - 0.6111 / 2, 0.55, 0.61111}},
        {NPoint{0.95, 0.5}, true, wide, {0.45, 0.5 - 0.6111 / 2, 0.55, 0.61111}},
        {NPoint{0.1, 0.5}, true, wide, {0, 0.5 - 0.6111 / 2, 0.55, 0.61111}},
        {NPoint{0.5, 0.99}, true, wide, {0.225, 1 - 0.61111, 0.55, 0.61111}},
        // A wide picture: the crop is as high as the picture and no higher.
        {NPoint{0.5, 0.5}, true, 4, {0.225, 0, 0.55, 1}},
        {NPoint{0.5, 0.5}, false, wide, NRect::unit},
        {std::nullopt, true, wide, NRect::unit},
    };
    for (const auto& c : cases) {
        GuideStep s = step(1, QStringLiteral("Click"));
        s.marker = c.marker;
        s.zoomed = c.zoomed;
        const NRect region = GuideSteps::visibleRegion(s, c.aspect);
        SCOPED_TRACE(testing::Message() << "marker " << (c.marker ? c.marker->x : -1) << " aspect " << c.aspect);
        expectRect(region, c.region.x, c.region.y, c.region.width, c.region.height);
    }
}

TEST(GuideSteps, ARedactionOnACroppedScreenshotCoversTheSamePixelsOfTheWholeFrame) {
    const NRect visible = GuideSteps::visibleRegion(step(1, QStringLiteral("Click")), 16.0 / 9);
    expectRect(GuideSteps::redactionInPicture({0, 0, 0.5, 1}, visible), 0.225, 0.19444, 0.275, 0.61111);
    expectRect(GuideSteps::redactionInPicture({0.5, 0.5, 0.5, 0.5}, NRect::unit), 0.5, 0.5, 0.5, 0.5);
}

TEST(GuideSteps, MergingKeepsBothStepsTextsAndTheirBoldLabels) {
    const struct {
        QString detail, nextTitle, nextDetail, merged;
    } cases[] = {
        {QString(), QStringLiteral("Click **Save**"), QString(), QStringLiteral("Click **Save**")},
        {QStringLiteral("Pick a name."), QStringLiteral("Click **Save**"), QString(),
         QStringLiteral("Pick a name. Then Click **Save**")},
        {QStringLiteral("Pick a name."), QStringLiteral("Click **Save**"), QStringLiteral("The form closes."),
         QStringLiteral("Pick a name. Then Click **Save**. The form closes.")},
        {QString(), QStringLiteral("Are you sure?"), QStringLiteral("Say yes."),
         QStringLiteral("Are you sure? Say yes.")},
        {QStringLiteral("Pick a name."), QString(), QStringLiteral("Only a detail."),
         QStringLiteral("Pick a name. Then Only a detail.")},
        {QString(), QStringLiteral("****"), QStringLiteral("x"), QStringLiteral("****. x")},
        {QStringLiteral("Pick a name."), QString(), QString(), QStringLiteral("Pick a name.")},
        {QString(), QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        Guide guide;
        guide.steps = {step(1, QStringLiteral("Open **File**"), c.detail), step(2, c.nextTitle, c.nextDetail),
                       step(3, QStringLiteral("Last"))};
        guide.steps[0].redactions = {{0.1, 0.1, 0.2, 0.2}};
        const GuideStep first = guide.steps[0];
        GuideSteps::mergeWithNext(guide, 0);
        ASSERT_EQ(guide.steps.size(), 2u);
        EXPECT_EQ(guide.steps[0].detail, c.merged) << c.nextTitle.toStdString();
        EXPECT_EQ(guide.steps[0].title, first.title);
        EXPECT_EQ(guide.steps[0].redactions, first.redactions);
        EXPECT_EQ(guide.steps[1].title, QStringLiteral("Last"));
    }
    Guide guide;
    guide.steps = {step(1, QStringLiteral("Only"))};
    const Guide before = guide;
    GuideSteps::mergeWithNext(guide, 0);
    GuideSteps::mergeWithNext(guide, -1);
    EXPECT_EQ(guide, before) << "the last step has nothing to merge with";
}

TEST(GuideSteps, AStepAddedAtATimeFollowsTheStepsOfThatTimeAndTakesTheCursorThere) {
    Guide guide;
    guide.steps = {step(1, QStringLiteral("A")), step(2, QStringLiteral("B")), step(5, QStringLiteral("C"))};
    InputLog log;
    log.cursor = {{0, 0.1, 0.2}, {4, 0.5, 0.6}};
    GuideSteps::addStep(guide, 2, log);
    ASSERT_EQ(guide.steps.size(), 4u);
    EXPECT_EQ(guide.steps[2].title, QStringLiteral("New step"));
    EXPECT_DOUBLE_EQ(guide.steps[2].time, 2);
    ASSERT_TRUE(guide.steps[2].marker);
    EXPECT_NEAR(guide.steps[2].marker->x, 0.3, 1e-9);
    EXPECT_TRUE(guide.steps[2].zoomed);
    EXPECT_FALSE(guide.steps[2].highlight);

    GuideSteps::addStep(guide, 9, InputLog());
    EXPECT_EQ(guide.steps.back().title, QStringLiteral("New step"));
    EXPECT_FALSE(guide.steps.back().marker) << "a recording without cursor samples gives no marker";

    // The pointer left of the recorded window, on our console, until 3 s.
    log.cursor = {{0, -0.4, 0.1}, {3, -0.2, 0.1}, {4, 0.5, 0.6}};
    GuideSteps::addStep(guide, 1, log);
    EXPECT_FALSE(guide.steps[1].marker) << "a pointer off the recorded area marks no corner";
}

TEST(GuideSteps, MovingAndRemovingSteps) {
    Guide guide;
    guide.steps = {step(1, QStringLiteral("A")), step(2, QStringLiteral("B")), step(3, QStringLiteral("C"))};
    GuideSteps::move(guide, 0, 2);
    EXPECT_EQ(guide.steps[2].title, QStringLiteral("A"));
    GuideSteps::move(guide, 2, 0);
    EXPECT_EQ(guide.steps[0].title, QStringLiteral("A"));
    const QUuid b = guide.steps[1].id;
    GuideSteps::remove(guide, b);
    ASSERT_EQ(guide.steps.size(), 2u);
    EXPECT_EQ(GuideSteps::find(guide, b), nullptr);
    EXPECT_EQ(GuideSteps::find(guide, guide.steps[1].id)->title, QStringLiteral("C"));
}

TEST(GuideSteps, TheTimeLabelIsTheOutputTimeOrSaysTheStepCameFromAShot) {
    Timeline timeline;
    const TimeMap map(timeline, {}, 120);
    GuideStep s = step(75.4, QStringLiteral("Click"));
    EXPECT_EQ(GuideSteps::timeLabel(s, map), QStringLiteral("1:15"));
    s.image = QStringLiteral("shot.png");
    EXPECT_EQ(GuideSteps::timeLabel(s, map), QStringLiteral("From a shot"));
}

} // namespace
} // namespace vistrel
