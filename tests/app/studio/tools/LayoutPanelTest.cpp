// The layout panel on an editor model: the whole-video layout and the split's side and share,
// layouts added at the playhead and listed by their output start, and templates applied as one
// step that the check marks follow.

#include "Vistrel/design/controls/LayoutGlyph.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VListRow.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/LayoutAddButton.h"
#include "Vistrel/studio/tools/LayoutPanel.h"
#include "Vistrel/studio/tools/LayoutTemplateRow.h"
#include "Vistrel/studio/tools/ListRowButton.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/look/LayoutTemplate.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Layout = LayoutSegment::Layout;

class LayoutPanelTest : public ::testing::Test {
protected:
    LayoutPanelTest() : model(fixture.open()) {
        model->document().edit(QStringLiteral("Set up"),
                               [](Project& project) { project.media.camera = QStringLiteral("camera.mov"); });
        panel = std::make_unique<LayoutPanel>(*model);
        panel->resize(316, 1600);
        panel->show();
    }
    const Project& project() const { return model->document().project(); }
    const CameraStyle& camera() const { return project().look().camera; }
    bool shown(QWidget* widget) const { return widget->isVisibleTo(panel.get()); }
    static void choose(VChipGrid* chips, int value) {
        for (VGridChip* chip : chips->chips())
            if (chip->value().toInt() == value) return QTest::mouseClick(chip, Qt::LeftButton);
        ADD_FAILURE() << "no chip " << value;
    }
    static QStringList titles(VChipGrid* chips) {
        QStringList list;
        for (VGridChip* chip : chips->chips())
            list.append(chip->text());
        return list;
    }
    LayoutTemplateRow* row(const QString& id) const {
        for (LayoutTemplateRow* each : panel->templates())
            if (each->templateID() == id) return each;
        ADD_FAILURE() << "no template " << id.toStdString();
        return nullptr;
    }
    LayoutAddButton* add(Layout layout) const {
        for (LayoutAddButton* button : panel->addButtons())
            if (button->layout() == layout) return button;
        return nullptr;
    }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    std::unique_ptr<LayoutPanel> panel;
};

TEST_F(LayoutPanelTest, WithoutACameraOnlyTheTemplatesCanBeUsed) {
    EXPECT_FALSE(shown(panel->noCameraHint()));
    model->document().edit(QStringLiteral("No camera"), [](Project& p) { p.media.camera.reset(); });
    EXPECT_TRUE(shown(panel->noCameraHint()));
    EXPECT_FALSE(panel->wholeVideo()->isEnabled());
    EXPECT_FALSE(panel->fromPlayhead()->isEnabled());
    EXPECT_TRUE(row(QStringLiteral("product-demo"))->isEnabled());
}

TEST_F(LayoutPanelTest, ASplitScreenShowsItsSideAndShareNamedForTheFormat) {
    EXPECT_EQ(titles(panel->layouts()),
              (QStringList{"Picture in picture", "Screen only", "Camera only", "Split screen"}));
    EXPECT_FALSE(shown(panel->cameraSide()));
    EXPECT_FALSE(shown(panel->cameraShare()));
    choose(panel->layouts(), static_cast<int>(Layout::sideBySide));
    EXPECT_EQ(camera().defaultLayout, Layout::sideBySide);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Change look"));
    EXPECT_EQ(project().currentVersion().camera.defaultLayout, Layout::sideBySide) << "the version keeps the layout";
    ASSERT_TRUE(shown(panel->cameraSide()));
    ASSERT_TRUE(shown(panel->cameraShare()));
    EXPECT_EQ(titles(panel->cameraSide()), (QStringList{"Camera left", "Camera right"}));
    choose(panel->cameraSide(), 1);
    EXPECT_TRUE(camera().splitCameraFirst);

    fixture.clock->advance(2); // a drag within a second of another "Change look" would join it
    const std::size_t steps = model->document().undoStack().size();
    for (double share : {0.3, 0.45, 0.6})
        emit panel->cameraShare()->valueEdited(share);
    EXPECT_EQ(model->document().undoStack().size(), steps + 1) << "one drag, one step";
    EXPECT_EQ(panel->cameraShare()->valueText(), QStringLiteral("60%"));

    for (AspectRatio aspect : {AspectRatio::r9x16, AspectRatio::r4x5, AspectRatio::r1x1, AspectRatio::source}) {
        model->edits().editLook(QStringLiteral("Format"), [aspect](Look& look) { look.aspect = aspect; });
        const bool portrait = aspect == AspectRatio::r9x16 || aspect == AspectRatio::r4x5;
        const QStringList sides = portrait ? QStringList{"Camera on top", "Camera at bottom"}
                                           : QStringList{"Camera left", "Camera right"};
        EXPECT_EQ(titles(panel->cameraSide()), sides) << enumText(aspect).toStdString();
        EXPECT_EQ(panel->cameraSide()->selection().toInt(), 1);
        EXPECT_TRUE(shown(panel->cameraSide()));
    }
}

TEST_F(LayoutPanelTest, LayoutsAddedAtThePlayheadAreListedByTheirStart) {
    EXPECT_EQ(panel->playheadText()->text(), QStringLiteral("from 0:00"));
    model->playback().seek(9.9);
    EXPECT_EQ(panel->playheadText()->text(), QStringLiteral("from 0:09")) << "whole seconds";
    EXPECT_EQ(panel->playheadText()->accessibleName(), QStringLiteral("From the playhead, 0:09"));

    const double end = project().sourceDuration;
    model->playback().seek(model->document().timeMap().outputTime(end - 2));
    QTest::mouseClick(add(Layout::cameraOnly), Qt::LeftButton);
    ASSERT_EQ(project().timeline.layouts.size(), 1u);
    const LayoutSegment late = project().timeline.layouts.front();
    EXPECT_NEAR(late.range.duration(), 2, 0.05) << "cut short at the end of the recording";
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Add layout"));

    model->playback().seek(1.0);
    QTest::mouseClick(add(Layout::screenOnly), Qt::LeftButton);
    ASSERT_EQ(panel->segmentRows().size(), 2u);
    EXPECT_EQ(panel->segmentRows()[0]->text(), QStringLiteral("Screen only")) << "sorted by start";
    EXPECT_TRUE(panel->segmentRows()[0]->row()->isSelected()) << "the new segment is selected";
    EXPECT_FALSE(panel->segmentRows()[1]->row()->isSelected());

    QTest::mouseClick(panel->segmentRows()[1], Qt::LeftButton);
    EXPECT_EQ(model->session().selection(), (Selection{Selection::Kind::layout, late.id}));
    EXPECT_NEAR(model->playback().playhead(), model->document().timeMap().outputTime(late.range.start), 0.01);
    ASSERT_EQ(panel->segmentRows().size(), 2u);
    EXPECT_TRUE(panel->segmentRows()[1]->row()->isSelected());
    EXPECT_EQ(add(Layout::sideBySide)->toolTip(), QStringLiteral("Add “Split screen” for 5 s at the playhead"));
}

TEST_F(LayoutPanelTest, ATemplateIsOneStepItsCheckFollowsAndUndoTakesItBack) {
    ASSERT_TRUE(row(QStringLiteral("youtube-tutorial"))->matches()) << "the sample is a round camera bottom right";
    const Project before = project();
    QTest::mouseClick(row(QStringLiteral("reels-camera-top")), Qt::LeftButton);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Apply “Reels · camera top”"));
    EXPECT_EQ(project().look().aspect, AspectRatio::r9x16);
    EXPECT_EQ(camera().defaultLayout, Layout::sideBySide);
    EXPECT_TRUE(row(QStringLiteral("reels-camera-top"))->matches());
    EXPECT_FALSE(row(QStringLiteral("youtube-tutorial"))->matches());
    EXPECT_TRUE(add(Layout::sideBySide)->glyph()->isVisible());
    EXPECT_EQ(titles(panel->cameraSide()), (QStringList{"Camera on top", "Camera at bottom"}));

    model->document().undo();
    EXPECT_EQ(project(), before);
    EXPECT_TRUE(row(QStringLiteral("youtube-tutorial"))->matches());
    EXPECT_FALSE(row(QStringLiteral("reels-camera-top"))->matches());

    // A camera moved by hand no longer shows the picture-in-picture templates.
    model->edits().editLook(QStringLiteral("Drag camera"),
                            [](Look& look) { look.camera.customCenter = NPoint{0.4, 0.4}; });
    EXPECT_FALSE(row(QStringLiteral("youtube-tutorial"))->matches());
    QTest::mouseClick(row(QStringLiteral("product-demo")), Qt::LeftButton);
    EXPECT_TRUE(row(QStringLiteral("product-demo"))->matches());
    EXPECT_TRUE(project().timeline.layouts.empty());
}

} // namespace
} // namespace vistrel
