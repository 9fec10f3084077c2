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
    model->document().edit("Setup", EditorDocument::retime, [&](Project& p) {
        p.sourceDuration = duration;
        p.timeline = Timeline();
        p.timeline.cuts.emplace_back(TimeRange(3, 5), Cut::Reason::manual);
        p.transcript.reset();
        p.autoZoom.scale = autoZoomScale;
    });
    model->playback().setPlayhead(10);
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
        model->adding().addZoom();
        ASSERT_EQ(model->document().project().timeline.zooms.size(), 1u);
        const ZoomSegment& zoom = model->document().project().timeline.zooms[0];
        EXPECT_DOUBLE_EQ(zoom.range.start, 12);
        EXPECT_DOUBLE_EQ(zoom.range.end, c.zoomEnd);
        EXPECT_EQ(zoom.source, ZoomSegment::Source::manual);
        EXPECT_EQ(model->session().selection(), Selection::zoom(zoom.id));
        EXPECT_EQ(model->document().lastUndoName(), "Add zoom");

        model->adding().addBlur();
        const PrivacyMask& blur = model->document().project().timeline.masks.back();
        EXPECT_DOUBLE_EQ(blur.range.end, c.duration) << "a blur lasts to the end";
        EXPECT_EQ(blur.style, PrivacyMask::Style::blur);
        EXPECT_EQ(model->session().selection(), Selection::mask(blur.id));

        model->adding().addAnnotation(Annotation::Kind::text);
        const Annotation& label = model->document().project().timeline.annotations.back();
        EXPECT_EQ(label.text, "New label");
        EXPECT_DOUBLE_EQ(label.range.end, c.annotationEnd);
        EXPECT_EQ(label.color, RGBAColor::parse("#FF5C7A"));
        EXPECT_EQ(model->document().lastUndoName(), "Add text");
        model->adding().addAnnotation(Annotation::Kind::spotlight);
        EXPECT_EQ(model->document().lastUndoName(), "Add spotlight");
        EXPECT_TRUE(model->document().project().timeline.annotations.back().text.isEmpty());

        model->adding().addLayout(LayoutSegment::Layout::sideBySide);
        const LayoutSegment& layout = model->document().project().timeline.layouts.back();
        EXPECT_DOUBLE_EQ(layout.range.end, c.layoutEnd);
        EXPECT_EQ(layout.transition, LayoutSegment::Transition::morph);
        EXPECT_EQ(model->document().lastUndoName(), "Add layout");
        EXPECT_DOUBLE_EQ(model->playback().playhead(), 10) << "the playhead stays";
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
        ASSERT_EQ(!model->document().log().cursor.empty(), c.cursor);
        model->adding().addZoom();
        const ZoomSegment& zoom = model->document().project().timeline.zooms[0];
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
    model->document().edit("Words", [](Project& p) {
        p.transcript =
            Transcript{"en-US", {Transcript::Word("one", 1, 1.5), Transcript::Word("two", 6, 6.5)}, "T"};
    });
    model->adding().addZoom();
    const QUuid word = model->document().project().transcript->words[1].id;

    model->session().setStorySelection({word});
    model->session().setRangeSelection(TimeRange(1, 2));
    model->edits().deleteSelection();
    EXPECT_TRUE(model->document().project().transcript->words[1].deleted);
    EXPECT_TRUE(model->session().storySelection().isEmpty());
    EXPECT_EQ(model->document().lastUndoName(), "Edit transcript");
    EXPECT_TRUE(model->session().rangeSelection().has_value());

    model->session().setRangeSelection(TimeRange(1, 1.04)); // too short: the zoom goes instead
    model->edits().deleteSelection();
    EXPECT_TRUE(model->document().project().timeline.zooms.empty());
    EXPECT_TRUE(model->session().rangeSelection().has_value());
    EXPECT_FALSE(model->session().selection().has_value());

    model->playback().setPlayhead(8);
    model->session().setRangeSelection(TimeRange(1, 2));
    model->edits().deleteSelection();
    EXPECT_EQ(model->document().lastUndoName(), "Delete range");
    EXPECT_NEAR(model->document().project().timeline.cuts.back().range.start, 1, 1e-9);
    EXPECT_NEAR(model->document().project().timeline.cuts.back().range.end, 2, 1e-9);
    EXPECT_DOUBLE_EQ(model->playback().playhead(), 1) << "the playhead goes where the range began";
    EXPECT_FALSE(model->session().rangeSelection().has_value());

    const std::size_t steps = model->document().undoStack().size();
    model->edits().deleteSelection(); // nothing selected
    EXPECT_EQ(model->document().undoStack().size(), steps);
}

TEST(EditorAdding, AnAdjustedZoomBecomesTheUsersOwn) {
    Project project;
    ZoomSegment automatic(TimeRange(1, 2), 2, ZoomSegment::Focus::followCursor(),
                          ZoomSegment::Source::autoClick);
    project.timeline.zooms = {automatic};
    ItemAdding::updateZoom(project, automatic.id, [](ZoomSegment& z) { z.scale = 3; });
    EXPECT_EQ(project.timeline.zooms[0].source, ZoomSegment::Source::manual);
    EXPECT_DOUBLE_EQ(project.timeline.zooms[0].scale, 3);
    const Project before = project;
    ItemAdding::updateZoom(project, QUuid::createUuid(), [](ZoomSegment& z) { z.scale = 4; });
    EXPECT_EQ(project, before);
}

} // namespace
} // namespace vistrel
