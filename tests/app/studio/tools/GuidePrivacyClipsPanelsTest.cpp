// The guide, privacy and clips panels over an editor model on the sample: the guide summary in
// every shape, the polish job and its button, the blur list's order, titles and selection, and
// the sheets each panel asks the Studio for.

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VListRow.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/ClipsPanel.h"
#include "Vistrel/studio/tools/GuidePanel.h"
#include "Vistrel/studio/tools/ListRowButton.h"
#include "Vistrel/studio/tools/PrivacyPanel.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace vistrel {
namespace {

Guide guideOf(const QStringList& titles) {
    Guide guide;
    for (const QString& title : titles) {
        GuideStep step;
        step.title = title;
        guide.steps.push_back(step);
    }
    return guide;
}

PrivacyMask maskAt(double start, std::optional<QString> label = std::nullopt, bool tracked = false) {
    PrivacyMask mask(TimeRange(start, start + 2), NRect{0.1, 0.1, 0.2, 0.1}, PrivacyMask::Style::blur, std::move(label));
    if (tracked) mask.track = std::vector<MaskKeyframe>{};
    return mask;
}

TEST(GuidePanelTest, TheSummaryCountsTheStepsAndQuotesTheFirstThree) {
    const QString about =
        QStringLiteral("A step-by-step article with screenshots from your clicks, ready for Notion or your help centre.");
    const struct {
        std::optional<Guide> guide;
        int clicks;
        QString summary;
    } cases[] = {
        {std::nullopt, 0, about + QStringLiteral(" (0 clicks)")},
        {std::nullopt, 1, about + QStringLiteral(" (1 click)")},
        {Guide(), 7, about + QStringLiteral(" (7 clicks)")},
        {guideOf({"Open Settings"}), 7, QStringLiteral("1 step: “Open Settings”.")},
        {guideOf({"A", "B", "C"}), 7, QStringLiteral("3 steps: “A”, “B”, “C”.")},
        {guideOf({"A", "B", "C", "D"}), 7, QStringLiteral("4 steps: “A”, “B”, “C”…")},
        {guideOf({"Click **Save**"}), 7, QStringLiteral("1 step: “Click Save”.")},
        {guideOf({"Open Settings", "Pick Privacy", "Turn on Camera", "Done", "Close"}), 7,
         QStringLiteral("5 steps: “Open Settings”, “Pick Privacy”, “Turn on Camera”…")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuidePanel::summary(c.guide, c.clicks), c.summary);
}

TEST(GuidePanelTest, OpenAsksForTheGuideSheetAndPolishRunsTheGuideJobOnce) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    StudioState studio;
    GuidePanel panel(*model, studio);
    panel.show();
    const int clicks = static_cast<int>(model->document().log().clicks.size());
    EXPECT_EQ(panel.summaryText()->text(), GuidePanel::summary(model->document().project().guide, clicks));
    QTest::mouseClick(panel.openButton(), Qt::LeftButton);
    EXPECT_EQ(studio.sheet(), StudioSheet::guide);

    QTest::mouseClick(panel.polishButton(), Qt::LeftButton);
    EXPECT_EQ(model->jobs().busy().value_or(QString()), QStringLiteral("Building the guide…"));
    EXPECT_FALSE(panel.polishButton()->isEnabled()) << "a second job cannot be started";
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }));
    EXPECT_TRUE(panel.polishButton()->isEnabled());
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Build guide"));
    model->document().edit(QStringLiteral("No guide"), [](Project& p) { p.guide.reset(); });
    EXPECT_EQ(panel.summaryText()->text(), GuidePanel::summary(std::nullopt, clicks)) << "the summary follows the guide";
}

TEST(PrivacyPanelTest, TitlesNameTheLabelAndTheStartInWholeSeconds) {
    const TimeMap identity(TimeMap::Edits{}, {}, 100);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(PrivacyPanel::title(maskAt(12), identity), QStringLiteral("Blur at 0:12"));
    EXPECT_EQ(PrivacyPanel::title(maskAt(75.9), identity), QStringLiteral("Blur at 1:15"));
    EXPECT_EQ(PrivacyPanel::title(maskAt(12, QStringLiteral("Email")), identity), QStringLiteral("Email at 0:12"));
    EXPECT_EQ(PrivacyPanel::title(maskAt(-3), identity), QStringLiteral("Blur at 0:00"));
    EXPECT_TRUE(PrivacyPanel::title(maskAt(nan), identity).startsWith(QStringLiteral("Blur at ")));
}

TEST(PrivacyPanelTest, BlursAreListedByStartAndSayWhetherTheyFollowTheirContent) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    model->document().edit(QStringLiteral("Blurs"), [&](Project& p) {
        p.timeline.masks = {maskAt(40), maskAt(12, QStringLiteral("first")), maskAt(nan),
                            maskAt(12, QStringLiteral("Email"), true), maskAt(3)};
    });
    StudioState studio;
    PrivacyPanel panel(*model, studio);
    panel.show();
    const TimeMap map = model->document().timeMap();
    QStringList titles;
    QStringList states;
    for (ListRowButton* row : panel.rows()) {
        titles.append(row->row()->textView()->text());
        states.append(qobject_cast<VLabel*>(row->row()->trailing())->text());
    }
    const QStringList expected = {PrivacyPanel::title(maskAt(3), map),
                                  PrivacyPanel::title(maskAt(12, QStringLiteral("first")), map),
                                  PrivacyPanel::title(maskAt(12, QStringLiteral("Email")), map),
                                  PrivacyPanel::title(maskAt(40), map), PrivacyPanel::title(maskAt(nan), map)};
    EXPECT_EQ(titles, expected) << "equal starts keep their stored order; a start that is not a number comes last";
    EXPECT_EQ(states, (QStringList{"blurred", "blurred", "followed", "blurred", "blurred"}));

    QTest::mouseClick(panel.scanButton(), Qt::LeftButton);
    EXPECT_EQ(studio.sheet(), StudioSheet::privacy);
}

TEST(PrivacyPanelTest, ARowSelectsItsBlurAloneAndMovesThePlayheadToItsStart) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->document().edit(QStringLiteral("Blurs"), [&](Project& p) { p.timeline.masks = {maskAt(4), maskAt(9)}; });
    StudioState studio;
    PrivacyPanel panel(*model, studio);
    panel.resize(316, 400);
    panel.show();
    const PrivacyMask second = model->document().project().timeline.masks[1];
    QTest::mouseClick(panel.rows()[1], Qt::LeftButton);
    EXPECT_EQ(model->session().selection(), Selection::mask(second.id));
    EXPECT_NEAR(model->playback().playhead(), model->document().timeMap().outputTime(second.range.start), 0.01);
    const std::vector<ListRowButton*> rows = panel.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0]->row()->isSelected());
    EXPECT_TRUE(rows[1]->row()->isSelected());
}

TEST(ClipsPanelTest, FindClipsAsksForTheShortClipsSheet) {
    StudioState studio;
    ClipsPanel panel(studio);
    panel.show();
    QTest::mouseClick(panel.findButton(), Qt::LeftButton);
    EXPECT_EQ(studio.sheet(), StudioSheet::clips);
}

} // namespace
} // namespace vistrel
