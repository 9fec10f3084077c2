// The camera panel on an editor model: which cards a recording and its layout show, the
// roundness each shape reads, snapping a dragged camera back to the grid, and that each control
// is one "Change look" step (one for a whole slider drag) that the current version keeps.

#include "Vistrel/design/controls/AnchorGrid.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/CameraPanel.h"
#include "Vistrel/design/controls/VColorWell.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Anchor = CameraStyle::Anchor;
using Layout = LayoutSegment::Layout;
using Shape = CameraStyle::Shape;

class CameraPanelTest : public ::testing::Test {
protected:
    CameraPanelTest() : model(fixture.open()) {
        model->document().edit(QStringLiteral("Set up"),
                               [](Project& project) { project.media.camera = QStringLiteral("camera.mov"); });
        panel = std::make_unique<CameraPanel>(*model, studio);
        panel->resize(316, 1400);
        panel->show();
    }
    const CameraStyle& camera() const { return model->document().project().look().camera; }
    void setCamera(const std::function<void(CameraStyle&)>& change) {
        model->edits().editLook(QStringLiteral("Set up"), [&change](Look& look) { change(look.camera); });
    }
    std::size_t steps() const { return model->document().undoStack().size(); }
    bool shown(QWidget* widget) const { return widget->isVisibleTo(panel.get()); }
    static void choose(VChipGrid* chips, int value) {
        for (VGridChip* chip : chips->chips())
            if (chip->value().toInt() == value) return QTest::mouseClick(chip, Qt::LeftButton);
        ADD_FAILURE() << "no chip " << value;
    }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    StudioState studio;
    std::unique_ptr<CameraPanel> panel;
};

TEST_F(CameraPanelTest, ARecordingWithoutACameraShowsTheHintAlone) {
    model->document().edit(QStringLiteral("No camera"), [](Project& project) { project.media.camera.reset(); });
    EXPECT_TRUE(shown(panel->noCameraHint()));
    EXPECT_FALSE(shown(panel->showCamera()));
    EXPECT_FALSE(shown(panel->shapeCard()));
    EXPECT_FALSE(shown(panel->backgroundCard()));
    EXPECT_FALSE(shown(panel->changeLayout()));
}

TEST_F(CameraPanelTest, TheLayoutDecidesTheShapeCardAndChangeOpensTheLayoutTool) {
    EXPECT_FALSE(shown(panel->noCameraHint()));
    EXPECT_EQ(panel->layoutText()->text(), QStringLiteral("Layout: Picture in picture"));
    for (Layout layout : {Layout::screenOnly, Layout::cameraOnly}) {
        setCamera([layout](CameraStyle& c) { c.defaultLayout = layout; });
        EXPECT_FALSE(shown(panel->shapeCard()));
        EXPECT_TRUE(shown(panel->backgroundCard()));
    }
    setCamera([](CameraStyle& c) { c.defaultLayout = Layout::sideBySide; });
    EXPECT_EQ(panel->layoutText()->text(), QStringLiteral("Layout: Split screen"));
    ASSERT_TRUE(shown(panel->shapeCard()));
    EXPECT_FALSE(shown(panel->shapes())) << "a split screen has only its roundness";
    ASSERT_TRUE(shown(panel->roundness()));
    EXPECT_EQ(panel->roundness()->valueText(), QStringLiteral("13%"));

    QTest::mouseClick(panel->changeLayout(), Qt::LeftButton);
    EXPECT_EQ(studio.tool(), StudioTool::layout);
}

TEST_F(CameraPanelTest, RoundnessShowsEachShapesOwnRoundingUntilOneIsStored) {
    ASSERT_EQ(camera().shape, Shape::circle);
    EXPECT_FALSE(shown(panel->roundness())) << "a circle is as round as it gets";
    const struct {
        Shape shape;
        const char* shown;
    } cases[] = {{Shape::roundedRect, "28%"}, {Shape::square, "12%"}, {Shape::r16x9, "24%"}};
    for (const auto& c : cases) {
        choose(panel->shapes(), static_cast<int>(c.shape));
        EXPECT_EQ(camera().shape, c.shape);
        ASSERT_TRUE(shown(panel->roundness()));
        EXPECT_EQ(panel->roundness()->valueText(), QString::fromLatin1(c.shown));
    }
    QStringList titles;
    for (VGridChip* chip : panel->shapes()->chips())
        titles.append(chip->text());
    EXPECT_EQ(titles, (QStringList{"Circle", "Rounded", "16:9", "3:2", "1:1", "2:3", "9:16"}));

    emit panel->roundness()->valueEdited(0);
    EXPECT_EQ(camera().roundness, std::optional(0.0)) << "a stored value, not a cleared one";
    EXPECT_EQ(panel->roundness()->valueText(), QStringLiteral("0%"));
}

TEST_F(CameraPanelTest, ADraggedCameraSnapsToTheNearestAnchorEarlierOnATie) {
    EXPECT_EQ(panel->position()->selected(), Anchor::bottomRight);
    EXPECT_FALSE(shown(panel->customPosition()));
    setCamera([](CameraStyle& c) { c.customCenter = NPoint{0.25, 0.0}; }); // halfway between top left and top centre
    EXPECT_EQ(panel->position()->selected(), std::nullopt) << "no cell while the camera has its own place";
    ASSERT_TRUE(shown(panel->customPosition()));
    const std::size_t before = steps();
    QTest::mouseClick(panel->snap(), Qt::LeftButton);
    EXPECT_EQ(camera().anchor, Anchor::topLeft);
    EXPECT_FALSE(camera().customCenter);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Change look"));
    EXPECT_FALSE(shown(panel->customPosition()));
    // The current version keeps the placement, so an export of it shows the snapped camera.
    EXPECT_EQ(model->document().project().currentVersion().camera.anchor, Anchor::topLeft);
    EXPECT_FALSE(model->document().project().currentVersion().camera.customCenter);

    setCamera([](CameraStyle& c) { c.customCenter = NPoint{0.9, 0.9}; });
    QTest::mouseClick(panel->position()->cell(Anchor::center), Qt::LeftButton);
    EXPECT_EQ(camera().anchor, Anchor::center);
    EXPECT_FALSE(camera().customCenter);
    EXPECT_EQ(panel->position()->selected(), Anchor::center);
}

TEST_F(CameraPanelTest, ADragIsOneStepAndSwitchesAreOneEach) {
    const std::size_t before = steps();
    for (double size : {0.12, 0.3, 0.5})
        emit panel->size()->valueEdited(size);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(camera().size, 0.5);
    EXPECT_EQ(panel->size()->valueText(), QStringLiteral("50%"));
    model->document().undo();
    EXPECT_EQ(camera().size, 0.22) << "the whole drag goes with one undo";

    setCamera([](CameraStyle&) {}); // nothing changes, nothing is recorded
    const std::size_t mirrored = steps();
    ASSERT_TRUE(camera().mirror);
    panel->mirror()->click();
    panel->mirror()->click();
    EXPECT_EQ(steps(), mirrored + 2);
    EXPECT_TRUE(camera().mirror);

    emit panel->border()->valueEdited(0.012);
    EXPECT_EQ(panel->border()->valueText(), QStringLiteral("12"));

    // Hiding the camera leaves every card to edit.
    panel->showCamera()->click();
    EXPECT_FALSE(camera().visible);
    EXPECT_TRUE(shown(panel->shapeCard()));
    EXPECT_TRUE(shown(panel->backgroundCard()));
}

TEST_F(CameraPanelTest, TheBackgroundColourShowsOnlyForColourAndIsKeptWhenLeft) {
    EXPECT_FALSE(shown(panel->backgroundColour()));
    // What the effects do comes first, in Linux words; how they find the person follows it.
    EXPECT_TRUE(shown(panel->effectsHint()));
    EXPECT_EQ(panel->effectsHint()->text(), QStringLiteral("Blur, recolour or remove what's behind you, on this computer."));
    EXPECT_TRUE(shown(panel->faceHint()));
    EXPECT_TRUE(panel->faceHint()->text().contains(QStringLiteral("by your face")));
    EXPECT_LT(panel->effectsHint()->mapTo(panel.get(), QPoint()).y(), panel->faceHint()->mapTo(panel.get(), QPoint()).y());
    choose(panel->effects(), static_cast<int>(CameraStyle::BackgroundEffect::color));
    ASSERT_TRUE(shown(panel->backgroundColour()));
    const RGBAColor picked{0.2, 0.6, 0.4, 0.5};
    emit panel->backgroundColour()->colorEdited(picked);
    EXPECT_EQ(camera().backgroundColor, picked);
    choose(panel->effects(), static_cast<int>(CameraStyle::BackgroundEffect::blur));
    EXPECT_FALSE(shown(panel->backgroundColour()));
    EXPECT_EQ(camera().backgroundColor, picked);
    EXPECT_EQ(camera().backgroundEffect, CameraStyle::BackgroundEffect::blur) << "the choice is kept in the project";
}

} // namespace
} // namespace vistrel
