// Items added at the playhead and what the delete command removes first.

#include "EditorFixture.h"

#include "VistrelCore/project/ProjectPackage.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A recording of `duration` seconds whose first two seconds after 3 s are cut, so output time
// 10 s shows source time 12 s.
std::unique_ptr<EditorModel> openCut(EditorFixture& fixture, double duration, double autoZoomScale = 2) {
    std::unique_ptr<EditorModel> model = fixture.open();
    model->edit("Setup", EditorModel::retime, [&](Project& p) {
        p.sourceDuration = duration;
        p.timeline = Timeline();
        p.timeline.cuts.emplace_back(TimeRange(3, 5), Cut::Reason::manual);
        p.transcript.reset();
        p.autoZoom.scale = autoZoomScale;
    });
    model->setPlayhead(10);
    return model;
}

TEST(EditorAdding, NewItemsStartAtThePlayheadAndEndAtTheirLengthOrTheRecordingsEnd) {
    struct Case {
        double duration;
        double zoomEnd, annotationEnd, layoutEnd;
    };
    for (const Case& c : {Case{20, 15, 15, 17}, Case{13.5, 13.5, 13.5, 13.5}}) {
        EditorFixture fixture;
        const std::unique_ptr<EditorModel> model = openCut(fixture, c.duration);
        model->addZoom();
        ASSERT_EQ(model->project().timeline.zooms.size(), 1u);
        const ZoomSegment& zoom = model->project().timeline.zooms[0];
        EXPECT_DOUBLE_EQ(zoom.range.start, 12);
        EXPECT_DOUBLE_EQ(zoom.range.end, c.zoomEnd);
        EXPECT_EQ(zoom.source, ZoomSegment::Source::manual);
        EXPECT_EQ(model->selection(), Selection::zoom(zoom.id));
        EXPECT_EQ(model->lastUndoName(), "Add zoom");

        model->addBlur();
        const PrivacyMask& blur = model->project().timeline.masks.back();
        EXPECT_DOUBLE_EQ(blur.range.end, c.duration) << "a blur lasts to the end";
        EXPECT_EQ(blur.style, PrivacyMask::Style::blur);
        EXPECT_EQ(model->selection(), Selection::mask(blur.id));

        model->addAnnotation(Annotation::Kind::text);
        const Annotation& label = model->project().timeline.annotations.back();
        EXPECT_EQ(label.text, "New label");
        EXPECT_DOUBLE_EQ(label.range.end, c.annotationEnd);
        EXPECT_EQ(label.color, RGBAColor::parse("#FF5C7A"));
        EXPECT_EQ(model->lastUndoName(), "Add text");
        model->addAnnotation(Annotation::Kind::spotlight);
        EXPECT_EQ(model->lastUndoName(), "Add spotlight");
        EXPECT_TRUE(model->project().timeline.annotations.back().text.isEmpty());

        model->addLayout(LayoutSegment::Layout::sideBySide);
        const LayoutSegment& layout = model->project().timeline.layouts.back();
        EXPECT_DOUBLE_EQ(layout.range.end, c.layoutEnd);
        EXPECT_EQ(layout.transition, LayoutSegment::Transition::morph);
        EXPECT_EQ(model->lastUndoName(), "Add layout");
        EXPECT_DOUBLE_EQ(model->playhead(), 10) << "the playhead stays";
    }
}

TEST(EditorAdding, ANewZoomTakesTheAutomaticScaleWithinItsLimitsAndFollowsTheCursorWhenThereIsOne) {
    struct Case {
        double scale, expected;
        bool cursor;
    };
    for (const Case& c : {Case{6, 4, true}, Case{0.5, 1, false}, Case{2.5, 2.5, true}}) {
        EditorFixture fixture;
        if (!c.cursor) {
            fixture.log = InputLog::empty;
            ProjectPackage(fixture.folder).saveInputLog(fixture.log, fixture.project);
        }
        const std::unique_ptr<EditorModel> model = openCut(fixture, 20, c.scale);
        ASSERT_EQ(!model->log().cursor.empty(), c.cursor);
        model->addZoom();
        const ZoomSegment& zoom = model->project().timeline.zooms[0];
        EXPECT_DOUBLE_EQ(zoom.scale, c.expected);
        EXPECT_EQ(zoom.focus.isFollowingCursor(), c.cursor);
        if (!c.cursor) {
            EXPECT_EQ(zoom.focus, ZoomSegment::Focus::fixed(NPoint::center));
        }
    }
}

TEST(EditorAdding, DeleteTakesWordsThenARangeThenTheItem) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = openCut(fixture, 20);
    model->edit("Words", [](Project& p) {
        p.transcript =
            Transcript{"en-US", {Transcript::Word("one", 1, 1.5), Transcript::Word("two", 6, 6.5)}, "T"};
    });
    model->addZoom();
    const QUuid word = model->project().transcript->words[1].id;

    model->setStorySelection({word});
    model->setRangeSelection(TimeRange(1, 2));
    model->deleteSelection();
    EXPECT_TRUE(model->project().transcript->words[1].deleted);
    EXPECT_TRUE(model->storySelection().isEmpty());
    EXPECT_EQ(model->lastUndoName(), "Edit transcript");
    EXPECT_TRUE(model->rangeSelection().has_value());

    model->setRangeSelection(TimeRange(1, 1.04)); // too short: the zoom goes instead
    model->deleteSelection();
    EXPECT_TRUE(model->project().timeline.zooms.empty());
    EXPECT_TRUE(model->rangeSelection().has_value());
    EXPECT_FALSE(model->selection().has_value());

    model->setPlayhead(8);
    model->setRangeSelection(TimeRange(1, 2));
    model->deleteSelection();
    EXPECT_EQ(model->lastUndoName(), "Delete range");
    EXPECT_NEAR(model->project().timeline.cuts.back().range.start, 1, 1e-9);
    EXPECT_NEAR(model->project().timeline.cuts.back().range.end, 2, 1e-9);
    EXPECT_DOUBLE_EQ(model->playhead(), 1) << "the playhead goes where the range began";
    EXPECT_FALSE(model->rangeSelection().has_value());

    const std::size_t steps = model->undoStack().size();
    model->deleteSelection(); // nothing selected
    EXPECT_EQ(model->undoStack().size(), steps);
}

TEST(EditorAdding, AnAdjustedZoomBecomesTheUsersOwn) {
    Project project;
    ZoomSegment automatic(TimeRange(1, 2), 2, ZoomSegment::Focus::followCursor(),
                          ZoomSegment::Source::autoClick);
    project.timeline.zooms = {automatic};
    EditorModel::updateZoom(project, automatic.id, [](ZoomSegment& z) { z.scale = 3; });
    EXPECT_EQ(project.timeline.zooms[0].source, ZoomSegment::Source::manual);
    EXPECT_DOUBLE_EQ(project.timeline.zooms[0].scale, 3);
    const Project before = project;
    EditorModel::updateZoom(project, QUuid::createUuid(), [](ZoomSegment& z) { z.scale = 4; });
    EXPECT_EQ(project, before);
}

} // namespace
} // namespace vistrel
