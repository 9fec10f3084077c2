// Every entry point over the sample project: the step it records, its undo name, whether it
// joins a step of the same name made just before, and which preview rebuild it asks for.

#include "EditorFixture.h"

#include "VistrelCore/library/RecordingPreset.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

struct EntryPointCase {
    const char* label;
    QString undoName;
    bool coalesces;
    bool fullRebuild;
    std::function<void(EditorModel&)> prepare;
    std::function<void(EditorModel&)> act;
};

void nothing(EditorModel&) {}

std::vector<EntryPointCase> entryPointCases() {
    using M = EditorModel;
    return {
        {"editLook, continuous", "Change look", true, false, nothing,
         [](M& m) {
             m.edits().editLook(
                 "Change look", [](Look& l) { l.padding = 0.2; }, true);
         }},
        {"editLook, discrete", "Change look", false, false, nothing,
         [](M& m) { m.edits().editLook("Change look", [](Look& l) { l.padding = 0.2; }); }},
        {"turnOffEdgeToEdge", "Change look", false, false,
         [](M& m) { m.edits().editLook("Edge", [](Look& l) { l.edgeToEdge = true; }); },
         [](M& m) { m.edits().turnOffEdgeToEdge(); }},
        {"editCards, card colour", "Card colour", true, false, nothing,
         [](M& m) {
             m.edits().editCards("Card colour", [](VideoCards& c) {
                 c.design.primary = RGBAColor{0.1, 0.2, 0.3, 1};
             });
         }},
        {"editCards, title card adds a hold", "Add title card", false, true, nothing,
         [](M& m) { m.edits().editCards("Add title card", [](VideoCards& c) { c.title.enabled = true; }); }},
        {"editAngles, all zooms", "Zoom angles", false, false, nothing,
         [](M& m) {
             m.edits().editAngles(
                 "Zoom angles", [](ZoomAngle& a) { a.position = AnglePosition::high; },
                 AngleEditing::Target::allZooms);
         }},
        {"editAngles, depth control", "Zoom angles", true, false, nothing,
         [](M& m) {
             m.edits().editAngles(
                 "Zoom angles", [](ZoomAngle& a) { a.position = AnglePosition::low; },
                 AngleEditing::Target::allZooms, true);
         }},
        {"editVaryAngles on", "Vary zoom angles", false, false, nothing,
         [](M& m) { m.edits().editVaryAngles(true); }},
        {"editVaryAngles off", "Same angle for every zoom", false, false,
         [](M& m) { m.edits().editVaryAngles(true); }, [](M& m) { m.edits().editVaryAngles(false); }},
        {"editZoomSettings", "Zoom hold", true, false, nothing,
         [](M& m) {
             m.edits().editZoomSettings(
                 "Zoom hold", [](AutoZoomConfig& c) { c.hold += 0.5; }, false);
         }},
        {"setZoomStyle", "Zoom style", false, false, nothing, [](M& m) { m.edits().setZoomStyle(ZoomStyle::tight); }},
        {"setZoomsPaused", "Pause zooms", false, false, nothing, [](M& m) { m.edits().setZoomsPaused(true); }},
        {"setZoomsPaused, resume", "Resume zooms", false, false, [](M& m) { m.edits().setZoomsPaused(true); },
         [](M& m) { m.edits().setZoomsPaused(false); }},
        {"editGuide", "Edit guide", false, false, nothing,
         [](M& m) { m.edits().editGuide("Edit guide", [](Guide& g) { g.intro = "Intro"; }); }},
        {"editCaptionLanguage", "Caption language", false, false, nothing,
         [](M& m) { m.edits().editCaptionLanguage("fr"); }},
        {"editCaptionTranslation", "Translate captions", false, false, nothing,
         [](M& m) {
             m.edits().editCaptionTranslation("fr", {{0, 1, "Bonjour"}});
         }},
        {"editChapters", "Add chapter", false, false, nothing, [](M& m) { m.edits().editChapters(3, "Scene"); }},
        {"editTranscript", "Edit transcript", false, true, nothing,
         [](M& m) { m.edits().editTranscript("Edit transcript", {m.document().project().transcript->words.at(2).id}, true); }},
        {"editTimeline, silences", "Remove silences", false, true, nothing,
         [](M& m) {
             m.edits().editTimeline("Remove silences",
                            [](Timeline& t) { t.cuts.emplace_back(TimeRange(1, 2), Cut::Reason::silence); });
         }},
        {"appendAnnotations", "Ring every click", false, false, nothing,
         [](M& m) { m.edits().appendAnnotations({Annotation()}, "Ring every click"); }},
        {"setTrimStart", "Trim start", false, true, nothing, [](M& m) { m.edits().setTrimStart(1.5); }},
        {"setTrimEnd", "Trim end", false, true, nothing, [](M& m) { m.edits().setTrimEnd(10); }},
        {"resetTrim", "Reset trim", false, true, [](M& m) { m.edits().setTrimStart(1.5); },
         [](M& m) { m.edits().resetTrim(); }},
        {"restoreCuts", "Restore cuts", false, true,
         [](M& m) {
             m.edits().editTimeline("Cut",
                            [](Timeline& t) { t.cuts.emplace_back(TimeRange(1, 2), Cut::Reason::manual); });
         },
         [](M& m) { m.edits().restoreCuts(); }},
        {"setProjectName", "Smart name", false, false, nothing,
         [](M& m) { m.edits().setProjectName("Launch walkthrough", "Smart name"); }},
        {"rename", "Rename", false, false, nothing, [](M& m) { m.edits().rename("Renamed"); }},
        {"split", "Split", false, false, [](M& m) { m.playback().setPlayhead(5); }, [](M& m) { m.timeline().split(); }},
        {"changeSpeed", "Change speed", false, true, [](M& m) { m.session().setRangeSelection(TimeRange(2, 6)); },
         [](M& m) { m.timeline().changeSpeed(2); }},
        {"deleteAllZooms", "Delete all zooms", false, false, nothing, [](M& m) { m.timeline().deleteAllZooms(); }},
        {"deleteSelection, range", "Delete range", false, true,
         [](M& m) { m.session().setRangeSelection(TimeRange(2, 3)); }, [](M& m) { m.edits().deleteSelection(); }},
        {"deleteSelection, zoom", "Delete", false, false,
         [](M& m) { m.session().setSelection(Selection::zoom(m.document().project().timeline.zooms.at(0).id)); },
         [](M& m) { m.edits().deleteSelection(); }},
        {"regenerateZooms", "Regenerate zooms", false, false, [](M& m) { m.timeline().deleteAllZooms(); },
         [](M& m) { m.edits().regenerateZooms(); }},
        {"removePauses", "Remove pauses", false, true, [](M& m) { m.timeline().findPauses(PausePreset::tight); },
         [](M& m) { m.timeline().removePauses(); }},
        {"setMusic(nothing)", "Remove music", false, true,
         [](M& m) {
             m.document().edit("Add music", EditorDocument::retime, [](Project& p) { p.media.music = "music-1.m4a"; });
         },
         [](M& m) { m.media().setMusic(std::nullopt); }},
        {"switchAngleTarget", "Whole video angle", false, false,
         [](M& m) {
             m.edits().editAngles(
                 "Zoom angles", [](ZoomAngle& a) { a.position = AnglePosition::high; },
                 AngleEditing::Target::allZooms);
         },
         [](M& m) { m.angles().switchAngleTarget(AngleEditing::Target::wholeVideo, AngleEditing::Target::allZooms); }},
    };
}

class EditorEntryPointsTest : public ::testing::TestWithParam<EntryPointCase> {};

TEST_P(EditorEntryPointsTest, RecordsOneNamedStepWithItsMergeAndRebuildKind) {
    const EntryPointCase& row = GetParam();
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    row.prepare(*model);
    fixture.clock->advance(2); // past every debounce and the merge window
    // A plain step of the same name just before: a merging entry point joins it.
    model->document().edit(row.undoName, EditorDocument::noFlags, [](Project& p) { p.tags.append("marker"); });
    fixture.clock->advance(0.5);
    const std::size_t entries = model->document().undoStack().size();
    const std::int64_t revision = model->document().revision();
    const int fullBuilds = fixture.preview->fullBuilds;
    const int sceneBuilds = fixture.preview->sceneBuilds;
    const Project before = model->document().project();

    row.act(*model);

    EXPECT_NE(model->document().project(), before);
    EXPECT_EQ(model->document().revision(), revision + 1);
    EXPECT_EQ(model->document().lastUndoName(), row.undoName);
    EXPECT_EQ(model->document().undoStack().size(), entries + (row.coalesces ? 0 : 1));
    EXPECT_TRUE(model->sync().isDirty());
    fixture.clock->advance(0.2);
    EXPECT_EQ(fixture.preview->fullBuilds - fullBuilds, row.fullRebuild ? 1 : 0);
    EXPECT_EQ(fixture.preview->sceneBuilds - sceneBuilds, row.fullRebuild ? 0 : 1);

    // One undo takes the step back (to before the marker when it merged).
    model->document().undo();
    if (!row.coalesces) {
        EXPECT_EQ(model->document().project(), before);
    }
    EXPECT_TRUE(model->document().canRedo());
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, EditorEntryPointsTest, ::testing::ValuesIn(entryPointCases()),
                         [](const ::testing::TestParamInfo<EntryPointCase>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.label))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

struct RefusedCase {
    const char* label;
    std::function<void(EditorModel&)> act;
    QString message;
};

// Entry points whose checks stop before any step, with what they say.
TEST(EditorEntryPoints, RefusalsRecordNoStepAndSayWhy) {
    const std::vector<RefusedCase> cases = {
        {"split at the start",
         [](EditorModel& m) {
             m.playback().setPlayhead(0.04);
             m.timeline().split();
         },
         "Move the playhead into the video to split it."},
        {"split past the end",
         [](EditorModel& m) {
             m.playback().setPlayhead(1e6);
             m.timeline().split();
         },
         "Move the playhead into the video to split it."},
        {"speed without a range", [](EditorModel& m) { m.timeline().changeSpeed(2); },
         "Select a clip or range on the timeline first."},
        {"speed on a tiny range",
         [](EditorModel& m) {
             m.session().setRangeSelection(TimeRange(1, 1.04));
             m.timeline().changeSpeed(2);
         },
         "Select a clip or range on the timeline first."},
    };
    for (const RefusedCase& row : cases) {
        SCOPED_TRACE(row.label);
        EditorFixture fixture;
        const std::unique_ptr<EditorModel> model = fixture.open();
        const std::int64_t revision = model->document().revision();
        row.act(*model);
        EXPECT_EQ(model->document().revision(), revision);
        EXPECT_FALSE(model->document().canUndo());
        EXPECT_EQ(model->session().message().value_or(""), row.message);
    }
}

TEST(EditorEntryPoints, SplittingTwiceAtOnePlaceAddsOneSplitAndStaysSilent) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->playback().setPlayhead(5);
    model->session().setRangeSelection(TimeRange(1, 2));
    model->timeline().split();
    EXPECT_FALSE(model->session().rangeSelection().has_value());
    model->timeline().split();
    EXPECT_EQ(model->document().project().timeline.splits.size(), 1u);
    EXPECT_EQ(model->document().undoStack().size(), 1u);
    EXPECT_FALSE(model->session().message().has_value());
}

TEST(EditorEntryPoints, SpeedKeepsTheSameMaterialSelected) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->document().edit("Clear", EditorDocument::retime, [](Project& p) {
        p.timeline.cuts.clear();
        p.timeline.speeds.clear();
        p.timeline.trimStart = 0;
        p.timeline.trimEnd.reset();
        p.cards.reset();
    });
    ASSERT_GT(model->document().project().sourceDuration, 8);
    model->session().setRangeSelection(TimeRange(2, 8));
    model->timeline().changeSpeed(2);
    ASSERT_TRUE(model->session().rangeSelection().has_value());
    EXPECT_NEAR(model->session().rangeSelection()->start, 2, 1e-9);
    EXPECT_NEAR(model->session().rangeSelection()->end, 5, 1e-9);
    EXPECT_EQ(model->timeline().selectedRangeSpeed(), 2.0);
}

TEST(EditorEntryPoints, RemovingAPauseOverCutMaterialCutsOnlyTheKeptParts) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->document().edit("Clear", EditorDocument::retime, [](Project& p) {
        p.timeline.cuts = {Cut(TimeRange(10.5, 11.0), Cut::Reason::manual)};
        p.timeline.speeds.clear();
        p.timeline.trimStart = 0;
        p.timeline.trimEnd.reset();
    });
    model->session().setPauseProposal(PauseProposal{PausePreset::normal, {TimeRange(10, 12)}, true, 0});
    model->timeline().removePauses();
    const std::vector<Cut>& cuts = model->document().project().timeline.cuts;
    ASSERT_EQ(cuts.size(), 3u);
    EXPECT_EQ(cuts[1].range, TimeRange(10, 10.5));
    EXPECT_EQ(cuts[2].range, TimeRange(11, 12));
    EXPECT_EQ(cuts[2].reason, Cut::Reason::silence);
    EXPECT_FALSE(model->session().pauseProposal().has_value());
    EXPECT_EQ(model->session().message().value_or(""), "2 pauses removed \u00B7 1.5 s saved");
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

TEST(EditorEntryPoints, ClipsAreSelectedOnlyOnASplitVideo) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->document().edit("Clear", EditorDocument::retime, [](Project& p) {
        p.timeline = Timeline();
        p.cards.reset();
    });
    model->session().setRangeSelection(TimeRange(1, 2));
    model->timeline().selectClip(3);
    EXPECT_FALSE(model->session().rangeSelection().has_value()); // one clip: nothing to select

    model->playback().setPlayhead(4);
    model->timeline().split();
    model->session().setSelection(Selection::zoom(QUuid::createUuid()));
    model->timeline().selectClip(1);
    ASSERT_TRUE(model->session().rangeSelection().has_value());
    EXPECT_DOUBLE_EQ(model->session().rangeSelection()->end, 4);
    EXPECT_TRUE(model->timeline().selectedRangeIsClip());
    EXPECT_FALSE(model->session().selection().has_value());
    model->timeline().selectClip(1e6); // past the end: the last clip
    EXPECT_DOUBLE_EQ(model->session().rangeSelection()->start, 4);
    model->session().setRangeSelection(TimeRange(4, 5));
    EXPECT_FALSE(model->timeline().selectedRangeIsClip());
}

TEST(EditorEntryPoints, AQuickStyleEditAfterACutStillRebuildsInFull) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const int full = fixture.preview->fullBuilds;
    const int scene = fixture.preview->sceneBuilds;
    model->edits().setTrimStart(1);
    fixture.clock->advance(0.01);
    model->edits().editLook("Change look", [](Look& look) { look.padding = 0.2; });
    fixture.clock->advance(1);
    EXPECT_EQ(fixture.preview->fullBuilds, full + 1);
    EXPECT_EQ(fixture.preview->sceneBuilds, scene);
}

} // namespace
} // namespace vistrel
