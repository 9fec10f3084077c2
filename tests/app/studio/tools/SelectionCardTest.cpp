// The selection inspector over an editor model on the sample, used as a user would: its header
// for every kind, the zoom's depth, focus and angle, the blur's style, box and following, the
// annotation's words, colour and shape, the layout's chips, and where it stands in the Tools tab.

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VColorWell.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/editing/OverlayLookup.h"
#include "Vistrel/studio/props/PropTextField.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/AnnotationSelectionBody.h"
#include "Vistrel/studio/tools/BlurSelectionBody.h"
#include "Vistrel/studio/tools/LayoutSelectionBody.h"
#include "Vistrel/studio/tools/RectEditor.h"
#include "Vistrel/studio/tools/SelectionCard.h"
#include "Vistrel/studio/tools/ToolsTab.h"
#include "Vistrel/studio/tools/ZoomSelectionBody.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/tools/SliderDrag.h"
#include "tests/support/QStringPrinter.h"

#include <QColorDialog>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class SelectionCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = fixture.open();
        ASSERT_TRUE(model);
    }
    SelectionCard& select(const Selection& selection) {
        model->session().setSelection(selection);
        card = std::make_unique<SelectionCard>(*model, selection);
        card->resize(316, 900);
        card->show();
        return *card;
    }
    template <typename Body>
    Body& body() {
        auto* shown = dynamic_cast<Body*>(card->body());
        EXPECT_TRUE(shown);
        return *shown;
    }
    static void choose(VChipGrid* chips, const QVariant& value) {
        for (VGridChip* chip : chips->chips())
            if (chip->value() == value) return QTest::mouseClick(chip, Qt::LeftButton);
        ADD_FAILURE() << "no chip";
    }
    QUuid addAnnotation(Annotation::Kind kind) {
        Annotation annotation(kind, TimeRange(1, 4), {0.3, 0.3, 0.2, 0.2}, kind == Annotation::Kind::text ? QStringLiteral("Hi") : QString(),
                              RGBAColor::coral());
        model->edits().appendAnnotations({annotation}, QStringLiteral("Add"));
        return annotation.id;
    }
    QUuid addMask() {
        const PrivacyMask mask(TimeRange(1, 6), {0.2, 0.2, 0.3, 0.2}, PrivacyMask::Style::blur);
        model->document().edit(QStringLiteral("Add"), [&mask](Project& p) { p.timeline.masks.push_back(mask); });
        return mask.id;
    }
    const Project& project() { return model->document().project(); }
    std::size_t steps() { return model->document().undoStack().size(); }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    std::unique_ptr<SelectionCard> card;
};

TEST_F(SelectionCardTest, TheHeaderNamesTheKindAndACutOrSpeedHasNoBody) {
    struct Case {
        Selection::Kind kind;
        const char* heading;
    };
    for (const Case& c : {Case{Selection::Kind::cut, "Selected cut"}, Case{Selection::Kind::speed, "Selected speed"},
                          Case{Selection::Kind::mask, "Selected blur area"}}) {
        select(Selection{c.kind, QUuid::createUuid()});
        EXPECT_EQ(card->heading()->text(), QString::fromLatin1(c.heading));
        EXPECT_TRUE(card->heading()->isHeading());
        EXPECT_FALSE(card->body()) << c.heading << ": nothing of that id, or a kind without settings";
    }
    EXPECT_EQ(card->deleteButton()->accessibleName(), QStringLiteral("Delete blur area"));
    // Deleting an item that is gone changes nothing and lets the selection go.
    const std::size_t before = steps();
    QTest::mouseClick(card->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(steps(), before);
    EXPECT_FALSE(model->session().selection());
}

TEST_F(SelectionCardTest, TheZoomsDepthDragIsOneStepAndTheFocusChipsAreTwo) {
    const ZoomSegment zoom = project().timeline.zooms.front();
    select(Selection::zoom(zoom.id));
    auto& zoomBody = body<ZoomSelectionBody>();
    const std::size_t before = steps();
    for (int i = 0; i < 6; ++i) {
        dragSlider(zoomBody.depth(), 1.5 + 0.3 * i);
        fixture.clock->advance(0.6);
    }
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Edit zoom"));
    EXPECT_NEAR(project().timeline.zooms.front().scale, 3.0, 0.001);
    EXPECT_EQ(project().timeline.zooms.front().source, ZoomSegment::Source::manual) << "a tuned zoom is the user's own";

    fixture.clock->advance(2);
    EXPECT_TRUE(zoomBody.focusX()->isHidden() == project().timeline.zooms.front().focus.isFollowingCursor());
    choose(zoomBody.focus(), 1);
    const std::optional<NPoint> cursor = model->document().log().cursorPosition(zoom.range.start);
    ASSERT_TRUE(project().timeline.zooms.front().focus.fixedPoint);
    EXPECT_EQ(*project().timeline.zooms.front().focus.fixedPoint, cursor.value_or(NPoint::center));
    EXPECT_FALSE(zoomBody.focusX()->isHidden());
    choose(zoomBody.focus(), 0);
    EXPECT_TRUE(project().timeline.zooms.front().focus.isFollowingCursor());
    EXPECT_TRUE(zoomBody.focusX()->isHidden());
    EXPECT_EQ(steps(), before + 3) << "the chips do not join their steps";
}

TEST_F(SelectionCardTest, ARefusedEditPutsTheControlBackAndSaysWhy) {
    const ZoomSegment zoom = project().timeline.zooms.front();
    select(Selection::zoom(zoom.id));
    auto& zoomBody = body<ZoomSelectionBody>();
    model->document().setPackageGone(true);
    ASSERT_TRUE(model->document().editingBlocked());
    dragSlider(zoomBody.depth(), 3.5);
    EXPECT_EQ(project().timeline.zooms.front().scale, zoom.scale);
    EXPECT_NEAR(zoomBody.depth()->value(), std::clamp(zoom.scale, 1.1, 4.0), 1e-9) << "the slider shows the project again";
    EXPECT_TRUE(model->session().message());
}

TEST_F(SelectionCardTest, FixedFocusWithoutCursorSamplesIsTheMiddleAndFlatAnglesAreMuted) {
    model->document().useLog(InputLog{});
    model->edits().editLook(QStringLiteral("Change look"), [](Look& look) { look.angles = AngleSettings(); });
    const QUuid id = project().timeline.zooms.front().id;
    model->document().edit(QStringLiteral("Flat"), [&id](Project& p) {
        ItemAdding::updateZoom(p, id, [](ZoomSegment& z) { z.angle.reset(); z.focus = ZoomSegment::Focus::followCursor(); });
    });
    select(Selection::zoom(id));
    auto& zoomBody = body<ZoomSelectionBody>();
    choose(zoomBody.focus(), 1);
    EXPECT_EQ(project().timeline.zooms.front().focus.fixedPoint, NPoint::center);
    dragSlider(zoomBody.focusY(), 0.25);
    EXPECT_NEAR(project().timeline.zooms.front().focus.fixedPoint->y, 0.25, 0.001);
    EXPECT_EQ(project().timeline.zooms.front().focus.fixedPoint->x, 0.5);
    EXPECT_EQ(zoomBody.angleRow()->accessibleName(), QStringLiteral("Angle: Flat"));
}

TEST_F(SelectionCardTest, ATrackedBlurShowsItsPositionsAndMovingTheBoxStopsFollowing) {
    const QUuid id = addMask();
    std::vector<MaskKeyframe> track;
    for (int i = 0; i < 37; ++i) track.push_back({1.0 + i * 0.1, {0.2, 0.2 + i * 0.001, 0.3, 0.2}});
    model->document().edit(QStringLiteral("Track blur"), [&](Project& p) { BlurEditing::setMaskTrack(p, track, id); });
    select(Selection::mask(id));
    auto& blur = body<BlurSelectionBody>();
    EXPECT_EQ(blur.following()->text(), QStringLiteral("Following movement (37 positions)"));
    EXPECT_TRUE(blur.stopFollowing()->isVisibleTo(card.get()));
    EXPECT_FALSE(blur.follow()->isVisibleTo(card.get()));

    dragSlider(blur.box()->sliders()[0], 0.4);
    const PrivacyMask moved = *OverlayLookup::mask(model->document().project(), id);
    EXPECT_FALSE(moved.track);
    EXPECT_NEAR(moved.rect.x, 0.4, 0.001);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Edit blur"));
    EXPECT_TRUE(blur.follow()->isVisibleTo(card.get()));

    choose(blur.style(), static_cast<int>(PrivacyMask::Style::pixelate));
    EXPECT_EQ(OverlayLookup::mask(model->document().project(), id)->style, PrivacyMask::Style::pixelate);
    // Another job running keeps following from starting.
    model->jobs().showBusy(QStringLiteral("Transcribing…"));
    EXPECT_FALSE(blur.follow()->isEnabled());
    model->jobs().clearBusy();
    EXPECT_TRUE(blur.follow()->isEnabled());
}

TEST_F(SelectionCardTest, ALabelHasWordsAnArrowHasNegativeHeadOffsetsAndColoursKeepTheirAlpha) {
    const QUuid label = addAnnotation(Annotation::Kind::text);
    select(Selection::annotation(label));
    auto& text = body<AnnotationSelectionBody>();
    ASSERT_TRUE(text.text());
    EXPECT_TRUE(text.placement());
    EXPECT_FALSE(text.shape());
    text.text()->editor()->setFocus();
    text.text()->editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(text.text()->editor(), QStringLiteral(" you"));
    EXPECT_EQ(OverlayLookup::annotation(model->document().project(), label)->text, QStringLiteral("Hi you"));
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Edit annotation"));

    const QUuid arrow = addAnnotation(Annotation::Kind::arrow);
    select(Selection::annotation(arrow));
    auto& shape = body<AnnotationSelectionBody>();
    EXPECT_FALSE(shape.text());
    ASSERT_TRUE(shape.shape());
    EXPECT_EQ(shape.shape()->sliders()[2]->slider()->accessibleName(), QStringLiteral("Head ΔX"));
    dragSlider(shape.shape()->sliders()[2], -0.6);
    EXPECT_NEAR(OverlayLookup::annotation(model->document().project(), arrow)->rect.width, -0.6, 1e-9);

    QTest::mouseClick(shape.colorWell(), Qt::LeftButton);
    ASSERT_TRUE(shape.colorWell()->dialog());
    shape.colorWell()->dialog()->setCurrentColor(QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_NEAR(OverlayLookup::annotation(model->document().project(), arrow)->color.a, 0.5, 0.01);
    EXPECT_NEAR(shape.colorWell()->color().b, 0.6, 0.01) << "the well shows the stored colour";
    shape.colorWell()->dialog()->close();
}

TEST_F(SelectionCardTest, UndoTakesTheBodyAwayAndRedoBringsItBack) {
    const QUuid id = addAnnotation(Annotation::Kind::box);
    select(Selection::annotation(id));
    ASSERT_TRUE(card->body());
    model->document().undo();
    EXPECT_FALSE(card->body());
    model->document().redo();
    EXPECT_TRUE(card->body());
}

TEST_F(SelectionCardTest, TheLayoutChipsEditTheSegmentAndDeleteTakesARangeFirst) {
    model->adding().addLayout(LayoutSegment::Layout::screenOnly);
    ASSERT_TRUE(model->session().selection());
    select(*model->session().selection());
    auto& layout = body<LayoutSelectionBody>();
    choose(layout.layouts(), static_cast<int>(LayoutSegment::Layout::sideBySide));
    choose(layout.transitions(), static_cast<int>(LayoutSegment::Transition::fade));
    EXPECT_EQ(project().timeline.layouts.back().layout, LayoutSegment::Layout::sideBySide);
    EXPECT_EQ(project().timeline.layouts.back().transition, LayoutSegment::Transition::fade);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Edit layout"));

    const std::size_t layouts = project().timeline.layouts.size();
    model->session().setRangeSelection(TimeRange(2, 3));
    QTest::mouseClick(card->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Delete range"));
    EXPECT_EQ(project().timeline.layouts.size(), layouts);
    QTest::mouseClick(card->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(project().timeline.layouts.size(), layouts - 1);
}

TEST_F(SelectionCardTest, TheToolsTabShowsTheInspectorAboveTheHomeWhileSomethingIsSelected) {
    StudioState studio;
    ToolsTab tab(*model, studio);
    tab.resize(340, 900);
    tab.show();
    EXPECT_FALSE(tab.selectionCard());
    model->session().setSelection(Selection::zoom(project().timeline.zooms.front().id));
    ASSERT_TRUE(tab.selectionCard());
    QWidget* home = tab.content();
    EXPECT_LT(tab.selectionCard()->mapTo(tab.widget(), QPoint()).y(), home->mapTo(tab.widget(), QPoint()).y());
    QTest::mouseClick(tab.selectionCard()->deselectButton(), Qt::LeftButton);
    EXPECT_FALSE(model->session().selection());
    EXPECT_FALSE(tab.selectionCard());
    EXPECT_EQ(tab.content(), home) << "the home stays";
    studio.open(StudioTool::overlays);
    EXPECT_EQ(tab.content()->objectName(), QStringLiteral("studio.tool.panel.overlays"));
}

} // namespace
} // namespace vistrel
