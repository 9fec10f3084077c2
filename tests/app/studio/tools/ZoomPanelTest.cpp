// The zoom panel over an editor model on the sample: the angle cards' target, header and
// disabled rule, the target chips, zoom style hints, the zoom list, and that showing outside
// values records nothing.

#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/looks/AnglePad.h"
#include "Vistrel/studio/tools/AngleCards.h"
#include "Vistrel/studio/tools/ZoomListCard.h"
#include "Vistrel/studio/tools/ZoomPanel.h"
#include "Vistrel/studio/tools/ZoomStyleCard.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class ZoomPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = fixture.open();
        ASSERT_TRUE(model);
        panel = std::make_unique<ZoomPanel>(*model);
        panel->resize(316, 1600);
        panel->show();
    }
    static void choose(VChipGrid* chips, const QVariant& value) {
        for (VGridChip* chip : chips->chips())
            if (chip->value() == value) return QTest::mouseClick(chip, Qt::LeftButton);
        ADD_FAILURE() << "no chip";
    }
    AngleCards& angles() { return *panel->angles(); }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    std::unique_ptr<ZoomPanel> panel;
};

TEST_F(ZoomPanelTest, WithoutASharedAngleOrSelectionTheCardsShowTheDefaultAngleDisabled) {
    model->edits().editLook(QStringLiteral("Change look"), [](Look& look) { look.angles = AngleSettings(); });
    const std::size_t steps = model->document().undoStack().size();
    EXPECT_EQ(angles().effectiveTarget(), AngleEditing::Target::allZooms);
    EXPECT_EQ(angles().findChild<VLabel*>(QStringLiteral("zoom.angle.scope"))->text(), QStringLiteral("ALL ZOOMS"));
    EXPECT_EQ(angles().findChild<AnglePad*>()->selected(), AnglePosition::flat);
    auto* depth = angles().findChild<VSlider*>(QStringLiteral("zoom.angle.depth"));
    EXPECT_EQ(depth->valueText(), QStringLiteral("55%"));
    EXPECT_FALSE(depth->isEnabled());
    EXPECT_TRUE(angles().detailsDisabled());
    EXPECT_EQ(model->document().undoStack().size(), steps) << "showing values records nothing";
}

TEST_F(ZoomPanelTest, ASelectedZoomIsTheTargetAndItsHeaderNamesItsSpan) {
    const ZoomSegment zoom = model->document().project().timeline.zooms.front();
    model->session().setSelection(Selection::zoom(zoom.id));
    EXPECT_EQ(angles().effectiveTarget(), AngleEditing::Target::thisZoom);
    const QString header = angles().headerText();
    EXPECT_TRUE(header.startsWith(QStringLiteral("Zoom · "))) << header.toStdString();
    EXPECT_TRUE(header.endsWith(ZoomListCard::scaleText(zoom.scale))) << header.toStdString();
    auto* targets = angles().findChild<VChipGrid*>(QStringLiteral("zoom.angle.applyTo"));
    EXPECT_EQ(targets->selection().toInt(), static_cast<int>(AngleEditing::Target::thisZoom));

    // Picking a position gives that zoom its own angle, as the user's own zoom.
    QTest::mouseClick(angles().findChild<AnglePad*>()->cell(AnglePosition::lowRight), Qt::LeftButton);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Zoom angle"));
    const ZoomSegment& changed = model->document().project().timeline.zooms.front();
    ASSERT_TRUE(changed.angle);
    EXPECT_EQ(changed.angle->position, AnglePosition::lowRight);
    EXPECT_EQ(changed.source, ZoomSegment::Source::manual);
}

TEST_F(ZoomPanelTest, TheTargetChipsCarryTheAngleOverAndIgnoreThisZoomWithoutASelection) {
    model->session().setSelection(std::nullopt);
    auto* targets = angles().findChild<VChipGrid*>(QStringLiteral("zoom.angle.applyTo"));
    QTest::mouseClick(angles().findChild<AnglePad*>()->cell(AnglePosition::highLeft), Qt::LeftButton);
    const std::size_t steps = model->document().undoStack().size();
    choose(targets, static_cast<int>(AngleEditing::Target::thisZoom));
    EXPECT_EQ(model->document().undoStack().size(), steps);
    EXPECT_EQ(targets->selection().toInt(), static_cast<int>(AngleEditing::Target::allZooms));

    choose(targets, static_cast<int>(AngleEditing::Target::wholeVideo));
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Whole video angle"));
    EXPECT_EQ(model->document().project().look().angles.scope, AngleScope::wholeVideo);
    EXPECT_EQ(model->document().project().look().angles.angle->position, AnglePosition::highLeft);
    choose(targets, static_cast<int>(AngleEditing::Target::allZooms));
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Zoom angles"));
    EXPECT_EQ(model->document().project().look().angles.scope, AngleScope::allZooms);
}

TEST_F(ZoomPanelTest, TheStyleHintNamesACustomDepthOrTheStyles) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ZoomStyleCard::hintText(2.0, false),
              QStringLiteral("Custom depth: 2.0×. Pick a style to rebuild the auto zooms with it."));
    EXPECT_TRUE(ZoomStyleCard::hintText(1.8, true).startsWith(QStringLiteral("Roomy 1.5×")));
    QLocale::setDefault(QLocale::system());
}

TEST_F(ZoomPanelTest, TheListOrdersZoomsByStartKeepingTimelineOrderForTies) {
    ZoomSegment a;
    a.range = TimeRange(5, 6);
    ZoomSegment b;
    b.range = TimeRange(2, 3);
    ZoomSegment c;
    c.range = TimeRange(5, 7);
    const std::vector<ZoomSegment> list = ZoomListCard::ordered({a, b, c});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, b.id);
    EXPECT_EQ(list[1].id, a.id);
    EXPECT_EQ(list[2].id, c.id);
    const int rows = static_cast<int>(model->document().project().timeline.zooms.size());
    EXPECT_EQ(panel->list()->rows()->findChildren<QWidget*>(QStringLiteral("zoom.item")).size(), rows);
}

TEST_F(ZoomPanelTest, AZoomRowsDeleteIsOfferedToAssistiveTechnologiesAsOneStep) {
    const std::size_t zooms = model->document().project().timeline.zooms.size();
    ASSERT_GT(zooms, 0u);
    QList<QAbstractButton*> rows = panel->list()->rows()->findChildren<QAbstractButton*>(QStringLiteral("zoom.item"));
    ASSERT_FALSE(rows.isEmpty());
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(rows.front());
    ASSERT_TRUE(row->actionInterface());
    ASSERT_TRUE(row->actionInterface()->actionNames().contains(QStringLiteral("Delete")));
    const std::size_t steps = model->document().undoStack().size();
    row->actionInterface()->doAction(QStringLiteral("Delete"));
    EXPECT_EQ(model->document().project().timeline.zooms.size(), zooms - 1);
    EXPECT_EQ(model->document().undoStack().size(), steps + 1);
}

} // namespace
} // namespace vistrel
