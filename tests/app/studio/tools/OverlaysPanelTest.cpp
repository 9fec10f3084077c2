// The overlays panel over an editor model on the sample: its list's order, titles and overlap
// counts, the rows' times and spoken labels, choosing a row, and the add buttons.

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VListRow.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/ListRowButton.h"
#include "Vistrel/studio/tools/OverlaysPanel.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/look/props/PropLibrary.h"

#include <QAccessible>
#include <QTest>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

Annotation annotation(Annotation::Kind kind, TimeRange range, const QString& text = {}) {
    return Annotation(kind, range, {0.3, 0.3, 0.2, 0.2}, text, RGBAColor::coral());
}

PrivacyMask mask(TimeRange range, std::optional<QString> label = std::nullopt) {
    return PrivacyMask(range, {0.1, 0.1, 0.2, 0.2}, PrivacyMask::Style::blur, std::move(label));
}

class OverlaysPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = fixture.open();
        ASSERT_TRUE(model);
        model->document().edit(QStringLiteral("Clear"), [](Project& p) {
            p.timeline.annotations.clear();
            p.timeline.masks.clear();
            p.timeline.cuts.clear();
        });
        panel = std::make_unique<OverlaysPanel>(*model);
        panel->resize(316, 900);
        panel->show();
    }
    void set(std::vector<Annotation> annotations, std::vector<PrivacyMask> masks) {
        model->document().edit(QStringLiteral("Set"), EditorDocument::retime, [&](Project& p) {
            p.timeline.annotations = annotations;
            p.timeline.masks = masks;
        });
    }
    QList<ListRowButton*> rows() { return panel->rows()->findChildren<ListRowButton*>(QStringLiteral("overlays.item")); }
    const Project& project() { return model->document().project(); }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    std::unique_ptr<OverlaysPanel> panel;
};

TEST_F(OverlaysPanelTest, AnEmptyVideoSaysWhereOverlaysAppear) {
    EXPECT_EQ(panel->hint()->text(),
              QStringLiteral("Nothing yet. They also appear on the Overlays lane, where you can drag them."));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(panel->listCard()->heading()->accessibleName(), QStringLiteral("0 on this video"));
}

TEST_F(OverlaysPanelTest, ItemsAreInTimeOrderWithTheirTitlesAndAnnotationsFirstOnTies) {
    Project p;
    const Annotation hello = annotation(Annotation::Kind::text, {2, 4}, QStringLiteral("Hello"));
    const Annotation arrow = annotation(Annotation::Kind::arrow, {1, 8});
    const PrivacyMask email = mask({2, 4}, QStringLiteral("Email"));
    const PrivacyMask plain = mask({0, 9});
    p.timeline.masks = {email, plain};
    p.timeline.annotations = {hello, arrow};
    Annotation prop = annotation(Annotation::Kind::prop, {5, 6});
    prop.prop = PropStyle(PropLibrary::all().front().id);
    p.timeline.annotations.push_back(prop);
    const std::vector<OverlaysPanel::Item> items = OverlaysPanel::items(p);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].title, QStringLiteral("Blur"));
    EXPECT_EQ(items[0].icon, QStringLiteral("eye.slash"));
    EXPECT_EQ(items[1].title, QStringLiteral("Arrow"));
    EXPECT_EQ(items[1].icon, QStringLiteral("arrow.up.right"));
    EXPECT_EQ(items[2].title, QStringLiteral("“Hello”"));
    EXPECT_EQ(items[2].selection, Selection::annotation(hello.id));
    EXPECT_EQ(items[3].title, QStringLiteral("Blur · Email"));
    EXPECT_EQ(items[3].selection, Selection::mask(email.id));
    EXPECT_NE(items[4].icon, QStringLiteral("square")) << "a catalogue prop takes its group's symbol";
}

TEST_F(OverlaysPanelTest, OverlapsCountOthersOnScreenButNotRangesThatOnlyTouch) {
    struct Case {
        const char* name;
        std::vector<TimeRange> ranges;
        std::vector<int> counts;
    };
    const std::vector<Case> cases = {
        {"touching", {{2, 5}, {5, 8}}, {0, 0}},
        {"three at once", {{4, 6}, {4, 6}, {4, 6}}, {2, 2, 2}},
        {"nested", {{0, 10}, {2, 3}, {4, 5}}, {2, 1, 1}},
        {"zero length inside", {{0, 10}, {3, 3}}, {1, 1}},
        {"zero length at an edge", {{0, 10}, {10, 10}}, {0, 0}},
        {"chain", {{0, 3}, {2, 5}, {4, 7}}, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        Project p;
        for (const TimeRange& range : c.ranges) p.timeline.annotations.push_back(annotation(Annotation::Kind::box, range));
        const std::vector<OverlaysPanel::Item> items = OverlaysPanel::items(p);
        const QHash<QUuid, int> counts = OverlaysPanel::overlapCounts(items);
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(counts.value(items[i].id), c.counts[i]) << c.name << " item " << i;
    }
}

TEST_F(OverlaysPanelTest, RowsShowOutputTimesAndBadgesAndChoosingOneSelectsAndSeeks) {
    set({annotation(Annotation::Kind::box, {4, 6}), annotation(Annotation::Kind::spotlight, {4, 6})}, {mask({4, 6})});
    ASSERT_EQ(rows().size(), 3);
    EXPECT_EQ(panel->listCard()->heading()->accessibleName(), QStringLiteral("3 on this video"));
    EXPECT_EQ(panel->hint()->text(), QStringLiteral("Click one on the video to drag it into place."));
    const QString spoken = rows()[0]->accessibleName();
    EXPECT_TRUE(spoken.startsWith(QStringLiteral("Box, 0:04 to 0:06"))) << spoken.toStdString();
    EXPECT_TRUE(spoken.endsWith(QStringLiteral(", overlaps 2 other overlays"))) << spoken.toStdString();
    EXPECT_TRUE(rows()[0]->findChild<QWidget*>(QStringLiteral("overlays.item.overlaps")));

    // A blur that begins inside a cut is listed at the start of the part after it.
    model->document().edit(QStringLiteral("Cut"), EditorDocument::retime,
                           [](Project& p) { p.timeline.cuts = {Cut(TimeRange(3, 5), Cut::Reason::manual)}; });
    ASSERT_EQ(rows().size(), 3);
    const QString blur = rows()[2]->accessibleName();
    EXPECT_TRUE(blur.startsWith(QStringLiteral("Blur, 0:03 to 0:04"))) << blur.toStdString();
    QTest::mouseClick(rows()[2], Qt::LeftButton);
    EXPECT_EQ(model->session().selection(), Selection::mask(project().timeline.masks.front().id));
    EXPECT_NEAR(model->playback().playhead(), 3.0, 0.05);
    EXPECT_TRUE(rows()[2]->row()->isSelected());
    EXPECT_TRUE(rows()[2]->isChecked());
    // Assistive technologies hear the chosen row as selected, not as a ticked box.
    QAccessibleInterface* chosen = QAccessible::queryAccessibleInterface(rows()[2]);
    EXPECT_TRUE(chosen->state().selected);
    EXPECT_FALSE(chosen->state().checked);
    EXPECT_FALSE(chosen->state().checkable);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(rows()[0])->state().selected);
}

TEST_F(OverlaysPanelTest, TimesThatAreNotNumbersShowAsZeroAndSortFirst) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(OverlaysPanel::rangeText(3725, 3726), QStringLiteral("62:05–62:06"));
    EXPECT_EQ(OverlaysPanel::rangeText(-4, nan), QStringLiteral("0:00–0:00"));
    Project p;
    for (const double start : {3.0, nan, 1.0, nan}) {
        Annotation a = annotation(Annotation::Kind::box, {0, 5});
        a.range.start = start;
        p.timeline.annotations.push_back(a);
    }
    const std::vector<OverlaysPanel::Item> items = OverlaysPanel::items(p);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(std::isnan(items[0].range.start) && std::isnan(items[1].range.start));
    EXPECT_EQ(items[2].range.start, 1.0);
    EXPECT_EQ(items[3].range.start, 3.0);
}

TEST_F(OverlaysPanelTest, TheAddButtonsAddAtThePlayheadAndSelectWhatTheyAdd) {
    const double duration = project().sourceDuration;
    model->playback().seek(model->playback().playbackDuration() - 10);
    const double at = model->document().sourceTime(model->playback().playhead());
    ASSERT_NEAR(duration - at, 10, 0.1);
    const std::vector<VButton*>& buttons = panel->addButtons();
    ASSERT_EQ(buttons.size(), 5u);
    QTest::mouseClick(buttons[4], Qt::LeftButton);
    ASSERT_EQ(project().timeline.masks.size(), 1u);
    EXPECT_NEAR(project().timeline.masks.front().range.duration(), duration - at, 1e-9);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Add blur"));
    EXPECT_EQ(model->session().selection(), Selection::mask(project().timeline.masks.front().id));
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_NEAR(project().timeline.annotations.back().range.duration(), 3, 1e-9);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Add text"));
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(project().timeline.annotations.back().kind, Annotation::Kind::arrow);
    EXPECT_EQ(rows().size(), 3);

    model->playback().seek(model->playback().playbackDuration());
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_NEAR(project().timeline.annotations.back().range.duration(), 0, 0.02) << "at the end a label has no length";
}

} // namespace
} // namespace vistrel
