// The label placement editor and the rectangle editor over an editor model on the sample: which
// size and position a label shows, what choosing them stores, the crop-relative sliders, and the
// undo steps their drags make.

#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/editing/OverlayLookup.h"
#include "Vistrel/studio/tools/LabelPlacement.h"
#include "Vistrel/studio/tools/LabelPlacementEditor.h"
#include "Vistrel/studio/tools/RectEditor.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/tools/SliderDrag.h"
#include "tests/support/QStringPrinter.h"

#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class LabelPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = fixture.open();
        ASSERT_TRUE(model);
    }
    // A label added to the project, `rect` in fractions of the recording.
    QUuid addLabel(NRect rect, std::optional<double> textSize = std::nullopt) {
        Annotation label(Annotation::Kind::text, TimeRange(0, 5), rect, QStringLiteral("Hello there"),
                         RGBAColor::coral(), textSize);
        model->edits().appendAnnotations({label}, QStringLiteral("Add"));
        return label.id;
    }
    Annotation label(const QUuid& id) { return *OverlayLookup::annotation(model->document().project(), id); }
    void setCrop(NRect crop) {
        model->edits().editLook(QStringLiteral("Crop"), [crop](Look& look) { look.crop = crop; });
    }
    static void choose(VChipGrid* chips, const QVariant& value) {
        for (VGridChip* chip : chips->chips())
            if (chip->value() == value) return QTest::mouseClick(chip, Qt::LeftButton);
        ADD_FAILURE() << "no chip";
    }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
};

TEST_F(LabelPlacementTest, SizesShowTheNearestPresetAndStoreNothingForMedium) {
    struct Case {
        std::optional<double> stored;
        double shown;
    };
    for (const Case& c : {Case{std::nullopt, 1.0}, Case{1.2, 1.0}, Case{0.9, 1.0}, Case{0.8, 0.75}, Case{2.5, 1.4}})
        EXPECT_EQ(LabelPlacement::shownSize(c.stored), c.shown) << c.stored.value_or(-1);
    EXPECT_EQ(LabelPlacement::storedSize(1.0), std::nullopt);
    EXPECT_EQ(LabelPlacement::storedSize(1.0005), std::nullopt);
    EXPECT_EQ(LabelPlacement::storedSize(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(LabelPlacement::storedSize(1.4), 1.4);
    EXPECT_EQ(LabelPlacement::storedSize(9.0), Annotation::kMaxTextSize);

    const QUuid id = addLabel({0.3, 0.3, 0.2, 0.1}, 1.4);
    LabelPlacementEditor editor(*model, id);
    EXPECT_EQ(editor.sizes()->selection().toDouble(), 1.4);
    choose(editor.sizes(), 1.0);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Label size"));
    EXPECT_EQ(label(id).textSize, std::nullopt);
    choose(editor.sizes(), 1.4);
    EXPECT_EQ(label(id).textSize, 1.4);
}

TEST_F(LabelPlacementTest, ANamedPositionIsShownWithinItsToleranceAndPlacingPutsTheLabelThere) {
    const QUuid id = addLabel({0.05, 0.05, 0.2, 0.1});
    LabelPlacementEditor editor(*model, id);
    EXPECT_EQ(editor.shownPosition(), TextPosition::topLeft);
    auto* topLeft = editor.findChild<VGridChip*>(QStringLiteral("overlay.position.topLeft"));
    ASSERT_TRUE(topLeft);
    EXPECT_TRUE(topLeft->isSelected());
    EXPECT_EQ(topLeft->accessibleName(), QStringLiteral("Position: Top left"));

    model->document().edit(QStringLiteral("Nudge"), [&id](Project& p) {
        OverlayEditing::updateAnnotation(p, id, [](Annotation& a) { a.rect.x += 0.005; });
    });
    EXPECT_EQ(editor.shownPosition(), std::nullopt);
    EXPECT_FALSE(topLeft->isSelected());

    QTest::mouseClick(editor.findChild<VGridChip*>(QStringLiteral("overlay.position.bottomRight")), Qt::LeftButton);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Place label"));
    EXPECT_EQ(editor.shownPosition(), TextPosition::bottomRight);
    EXPECT_EQ(label(id).rect.width, 0.2) << "placing keeps the rectangle's size";
}

TEST_F(LabelPlacementTest, ALargerLabelAtBottomRightKeepsItsMarginsToTheCrop) {
    setCrop({0.1, 0.1, 0.8, 0.8});
    const QUuid id = addLabel({0.5, 0.5, 0.2, 0.1});
    LabelPlacementEditor editor(*model, id);
    QTest::mouseClick(editor.findChild<VGridChip*>(QStringLiteral("overlay.position.bottomRight")), Qt::LeftButton);
    const Annotation before = label(id);
    choose(editor.sizes(), 1.4);
    const Annotation after = label(id);
    EXPECT_LT(after.rect.x, before.rect.x);
    EXPECT_LT(after.rect.y, before.rect.y);
    // The far edges stay where they were, relative to the crop.
    const NRect crop = model->document().project().look().crop;
    const QSizeF small = model->overlays().labelSize(before);
    const QSizeF large = model->overlays().labelSize(after);
    const NPoint a = LabelPlacement::relative(before.rect, crop);
    const NPoint b = LabelPlacement::relative(after.rect, crop);
    EXPECT_NEAR(a.x + small.width(), b.x + large.width(), 1e-9);
    EXPECT_NEAR(a.y + small.height(), b.y + large.height(), 1e-9);
    EXPECT_EQ(editor.shownPosition(), TextPosition::bottomRight);
}

TEST_F(LabelPlacementTest, TheSlidersAreRelativeToTheCropAndOneDragIsOneStep) {
    setCrop({0.1, 0.1, 0.5, 0.5});
    const QUuid id = addLabel({0.35, 0.2, 0.2, 0.1});
    LabelPlacementEditor editor(*model, id);
    EXPECT_EQ(editor.x()->valueText(), QStringLiteral("50%"));
    const std::size_t steps = model->document().undoStack().size();
    for (const double x : {0.4, 0.3, 0.2, 0.0}) {
        dragSlider(editor.x(), x);
        fixture.clock->advance(0.5);
    }
    EXPECT_DOUBLE_EQ(label(id).rect.x, 0.1);
    EXPECT_DOUBLE_EQ(label(id).rect.y, 0.2) << "the other coordinate stays";
    EXPECT_EQ(model->document().undoStack().size(), steps + 1);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Move label"));
    fixture.clock->advance(1.5);
    dragSlider(editor.y(), 0.5);
    EXPECT_EQ(model->document().undoStack().size(), steps + 2) << "after a pause a new step";
}

TEST_F(LabelPlacementTest, ACropOfNoSizeDividesByTheSmallestSide) {
    const NPoint at = LabelPlacement::relative({0.3, 0.3, 0.1, 0.1}, {0.2, 0.2, 0, 0});
    EXPECT_TRUE(std::isfinite(at.x));
    EXPECT_NEAR(at.x, 1000, 1e-6);
}

TEST_F(LabelPlacementTest, TheRectEditorWritesOneSideAtATimeWithinItsRange) {
    RectEditor editor({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Width"), QStringLiteral("Height")},
                      {0.02, 1.0});
    editor.setRect({0.2, 0.3, 0.4, 0.5});
    QSignalSpy edited(&editor, &RectEditor::edited);
    dragSlider(editor.sliders()[2], 0.0);
    ASSERT_EQ(edited.size(), 1);
    const NRect rect = edited.front().front().value<NRect>();
    EXPECT_DOUBLE_EQ(rect.width, 0.02) << "never narrower than the range allows";
    EXPECT_EQ(rect.x, 0.2);
    EXPECT_EQ(rect.height, 0.5);

    RectEditor arrow({QStringLiteral("Tail X"), QStringLiteral("Tail Y"), QStringLiteral("Head ΔX"), QStringLiteral("Head ΔY")},
                     {-0.6, 0.6});
    arrow.setRect({0.5, 0.5, -0.3, 0.2});
    EXPECT_EQ(arrow.sliders()[2]->valueText(), QStringLiteral("-30%"));
    QSignalSpy arrowEdits(&arrow, &RectEditor::edited);
    dragSlider(arrow.sliders()[3], -0.6);
    EXPECT_DOUBLE_EQ(arrowEdits.front().front().value<NRect>().height, -0.6);
}

} // namespace
} // namespace vistrel
