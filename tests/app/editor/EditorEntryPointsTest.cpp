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
             m.editLook(
                 "Change look", [](Look& l) { l.padding = 0.2; }, true);
         }},
        {"editLook, discrete", "Change look", false, false, nothing,
         [](M& m) { m.editLook("Change look", [](Look& l) { l.padding = 0.2; }); }},
        {"turnOffEdgeToEdge", "Change look", false, false,
         [](M& m) { m.editLook("Edge", [](Look& l) { l.edgeToEdge = true; }); },
         [](M& m) { m.turnOffEdgeToEdge(); }},
        {"editCards, card colour", "Card colour", true, false, nothing,
         [](M& m) {
             m.editCards("Card colour", [](VideoCards& c) {
                 c.design.primary = RGBAColor{0.1, 0.2, 0.3, 1};
             });
         }},
        {"editCards, title card adds a hold", "Add title card", false, true, nothing,
         [](M& m) { m.editCards("Add title card", [](VideoCards& c) { c.title.enabled = true; }); }},
        {"editAngles, all zooms", "Zoom angles", false, false, nothing,
         [](M& m) {
             m.editAngles(
                 "Zoom angles", [](ZoomAngle& a) { a.position = AnglePosition::high; },
                 M::AngleTarget::allZooms);
         }},
        {"editAngles, depth control", "Zoom angles", true, false, nothing,
         [](M& m) {
             m.editAngles(
                 "Zoom angles", [](ZoomAngle& a) { a.position = AnglePosition::low; },
                 M::AngleTarget::allZooms, true);
         }},
        {"editVaryAngles on", "Vary zoom angles", false, false, nothing,
         [](M& m) { m.editVaryAngles(true); }},
        {"editVaryAngles off", "Same angle for every zoom", false, false,
         [](M& m) { m.editVaryAngles(true); }, [](M& m) { m.editVaryAngles(false); }},
        {"editZoomSettings", "Zoom hold", true, false, nothing,
         [](M& m) {
             m.editZoomSettings(
                 "Zoom hold", [](AutoZoomConfig& c) { c.hold += 0.5; }, false);
         }},
        {"setZoomStyle", "Zoom style", false, false, nothing, [](M& m) { m.setZoomStyle(ZoomStyle::tight); }},
        {"setZoomsPaused", "Pause zooms", false, false, nothing, [](M& m) { m.setZoomsPaused(true); }},
        {"setZoomsPaused, resume", "Resume zooms", false, false, [](M& m) { m.setZoomsPaused(true); },
         [](M& m) { m.setZoomsPaused(false); }},
        {"editGuide", "Edit guide", false, false, nothing,
         [](M& m) { m.editGuide("Edit guide", [](Guide& g) { g.intro = "Intro"; }); }},
        {"editCaptionLanguage", "Caption language", false, false, nothing,
         [](M& m) { m.editCaptionLanguage("fr"); }},
        {"editCaptionTranslation", "Translate captions", false, false, nothing,
         [](M& m) {
             m.editCaptionTranslation("fr", {{0, 1, "Bonjour"}});
         }},
        {"editChapters", "Add chapter", false, false, nothing, [](M& m) { m.editChapters(3, "Scene"); }},
        {"editTranscript", "Edit transcript", false, true, nothing,
         [](M& m) { m.editTranscript("Edit transcript", {m.project().transcript->words.at(2).id}, true); }},
        {"editTimeline, silences", "Remove silences", false, true, nothing,
         [](M& m) {
             m.editTimeline("Remove silences",
                            [](Timeline& t) { t.cuts.emplace_back(TimeRange(1, 2), Cut::Reason::silence); });
         }},
        {"appendAnnotations", "Ring every click", false, false, nothing,
         [](M& m) { m.appendAnnotations({Annotation()}, "Ring every click"); }},
        {"setTrimStart", "Trim start", false, true, nothing, [](M& m) { m.setTrimStart(1.5); }},
        {"setTrimEnd", "Trim end", false, true, nothing, [](M& m) { m.setTrimEnd(10); }},
        {"resetTrim", "Reset trim", false, true, [](M& m) { m.setTrimStart(1.5); },
         [](M& m) { m.resetTrim(); }},
        {"restoreCuts", "Restore cuts", false, true,
         [](M& m) {
             m.editTimeline("Cut",
                            [](Timeline& t) { t.cuts.emplace_back(TimeRange(1, 2), Cut::Reason::manual); });
         },
         [](M& m) { m.restoreCuts(); }},
        {"setProjectName", "Smart name", false, false, nothing,
         [](M& m) { m.setProjectName("Launch walkthrough", "Smart name"); }},
        {"rename", "Rename", false, false, nothing, [](M& m) { m.rename("Renamed"); }},
        {"split", "Split", false, false, [](M& m) { m.setPlayhead(5); }, [](M& m) { m.split(); }},
        {"changeSpeed", "Change speed", false, true, [](M& m) { m.setRangeSelection(TimeRange(2, 6)); },
         [](M& m) { m.changeSpeed(2); }},
        {"deleteAllZooms", "Delete all zooms", false, false, nothing, [](M& m) { m.deleteAllZooms(); }},
        {"deleteSelection, range", "Delete range", false, true,
         [](M& m) { m.setRangeSelection(TimeRange(2, 3)); }, [](M& m) { m.deleteSelection(); }},
        {"deleteSelection, zoom", "Delete", false, false,
         [](M& m) { m.setSelection(Selection::zoom(m.project().timeline.zooms.at(0).id)); },
         [](M& m) { m.deleteSelection(); }},
        {"regenerateZooms", "Regenerate zooms", false, false, [](M& m) { m.deleteAllZooms(); },
         [](M& m) { m.regenerateZooms(); }},
        {"removePauses", "Remove pauses", false, true, [](M& m) { m.findPauses(PausePreset::tight); },
         [](M& m) { m.removePauses(); }},
        {"setMusic(nothing)", "Remove music", false, true,
         [](M& m) {
             m.edit("Add music", EditorModel::retime, [](Project& p) { p.media.music = "music-1.m4a"; });
         },
         [](M& m) { m.setMusic(std::nullopt); }},
        {"switchAngleTarget", "Whole video angle", false, false,
         [](M& m) {
             m.editAngles(
                 "Zoom angles", [](ZoomAngle& a) { a.position = AnglePosition::high; },
                 M::AngleTarget::allZooms);
         },
         [](M& m) { m.switchAngleTarget(M::AngleTarget::wholeVideo, M::AngleTarget::allZooms); }},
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
    model->edit(row.undoName, EditorModel::noFlags, [](Project& p) { p.tags.append("marker"); });
    fixture.clock->advance(0.5);
    const std::size_t entries = model->undoStack().size();
    const std::int64_t revision = model->revision();
    const int fullBuilds = fixture.preview->fullBuilds;
    const int sceneBuilds = fixture.preview->sceneBuilds;
    const Project before = model->project();

    row.act(*model);

    EXPECT_NE(model->project(), before);
    EXPECT_EQ(model->revision(), revision + 1);
    EXPECT_EQ(model->lastUndoName(), row.undoName);
    EXPECT_EQ(model->undoStack().size(), entries + (row.coalesces ? 0 : 1));
    EXPECT_TRUE(model->isDirty());
    fixture.clock->advance(0.2);
    EXPECT_EQ(fixture.preview->fullBuilds - fullBuilds, row.fullRebuild ? 1 : 0);
    EXPECT_EQ(fixture.preview->sceneBuilds - sceneBuilds, row.fullRebuild ? 0 : 1);

    // One undo takes the step back (to before the marker when it merged).
    model->undo();
    if (!row.coalesces) {
        EXPECT_EQ(model->project(), before);
    }
    EXPECT_TRUE(model->canRedo());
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
             m.setPlayhead(0.04);
             m.split();
         },
         "Move the playhead into the video to split it."},
        {"split past the end",
         [](EditorModel& m) {
             m.setPlayhead(1e6);
             m.split();
         },
         "Move the playhead into the video to split it."},
        {"speed without a range", [](EditorModel& m) { m.changeSpeed(2); },
         "Select a clip or range on the timeline first."},
        {"speed on a tiny range",
         [](EditorModel& m) {
             m.setRangeSelection(TimeRange(1, 1.04));
             m.changeSpeed(2);
         },
         "Select a clip or range on the timeline first."},
    };
    for (const RefusedCase& row : cases) {
        SCOPED_TRACE(row.label);
        EditorFixture fixture;
        const std::unique_ptr<EditorModel> model = fixture.open();
        const std::int64_t revision = model->revision();
        row.act(*model);
        EXPECT_EQ(model->revision(), revision);
        EXPECT_FALSE(model->canUndo());
        EXPECT_EQ(model->message().value_or(""), row.message);
    }
}

TEST(EditorEntryPoints, SplittingTwiceAtOnePlaceAddsOneSplitAndStaysSilent) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->setPlayhead(5);
    model->setRangeSelection(TimeRange(1, 2));
    model->split();
    EXPECT_FALSE(model->rangeSelection().has_value());
    model->split();
    EXPECT_EQ(model->project().timeline.splits.size(), 1u);
    EXPECT_EQ(model->undoStack().size(), 1u);
    EXPECT_FALSE(model->message().has_value());
}

TEST(EditorEntryPoints, SpeedKeepsTheSameMaterialSelected) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->edit("Clear", EditorModel::retime, [](Project& p) {
        p.timeline.cuts.clear();
        p.timeline.speeds.clear();
        p.timeline.trimStart = 0;
        p.timeline.trimEnd.reset();
        p.cards.reset();
    });
    ASSERT_GT(model->project().sourceDuration, 8);
    model->setRangeSelection(TimeRange(2, 8));
    model->changeSpeed(2);
    ASSERT_TRUE(model->rangeSelection().has_value());
    EXPECT_NEAR(model->rangeSelection()->start, 2, 1e-9);
    EXPECT_NEAR(model->rangeSelection()->end, 5, 1e-9);
    EXPECT_EQ(model->selectedRangeSpeed(), 2.0);
}

TEST(EditorEntryPoints, RemovingAPauseOverCutMaterialCutsOnlyTheKeptParts) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->edit("Clear", EditorModel::retime, [](Project& p) {
        p.timeline.cuts = {Cut(TimeRange(10.5, 11.0), Cut::Reason::manual)};
        p.timeline.speeds.clear();
        p.timeline.trimStart = 0;
        p.timeline.trimEnd.reset();
    });
    model->setPauseProposal(PauseProposal{PausePreset::normal, {TimeRange(10, 12)}, true, 0});
    model->removePauses();
    const std::vector<Cut>& cuts = model->project().timeline.cuts;
    ASSERT_EQ(cuts.size(), 3u);
    EXPECT_EQ(cuts[1].range, TimeRange(10, 10.5));
    EXPECT_EQ(cuts[2].range, TimeRange(11, 12));
    EXPECT_EQ(cuts[2].reason, Cut::Reason::silence);
    EXPECT_FALSE(model->pauseProposal().has_value());
    EXPECT_EQ(model->message().value_or(""), "2 pauses removed \u00B7 1.5 s saved");
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

TEST(EditorEntryPoints, ClipsAreSelectedOnlyOnASplitVideo) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->edit("Clear", EditorModel::retime, [](Project& p) {
        p.timeline = Timeline();
        p.cards.reset();
    });
    model->setRangeSelection(TimeRange(1, 2));
    model->selectClip(3);
    EXPECT_FALSE(model->rangeSelection().has_value()); // one clip: nothing to select

    model->setPlayhead(4);
    model->split();
    model->setSelection(Selection::zoom(QUuid::createUuid()));
    model->selectClip(1);
    ASSERT_TRUE(model->rangeSelection().has_value());
    EXPECT_DOUBLE_EQ(model->rangeSelection()->end, 4);
    EXPECT_TRUE(model->selectedRangeIsClip());
    EXPECT_FALSE(model->selection().has_value());
    model->selectClip(1e6); // past the end: the last clip
    EXPECT_DOUBLE_EQ(model->rangeSelection()->start, 4);
    model->setRangeSelection(TimeRange(4, 5));
    EXPECT_FALSE(model->selectedRangeIsClip());
}

TEST(EditorEntryPoints, AQuickStyleEditAfterACutStillRebuildsInFull) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const int full = fixture.preview->fullBuilds;
    const int scene = fixture.preview->sceneBuilds;
    model->setTrimStart(1);
    fixture.clock->advance(0.01);
    model->editLook("Change look", [](Look& look) { look.padding = 0.2; });
    fixture.clock->advance(1);
    EXPECT_EQ(fixture.preview->fullBuilds, full + 1);
    EXPECT_EQ(fixture.preview->sceneBuilds, scene);
}

} // namespace
} // namespace vistrel
