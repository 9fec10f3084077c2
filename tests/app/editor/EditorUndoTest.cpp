// The undo history: merging quick same-named steps, gestures, the count and size budgets,
// refusals, tags; and the per-revision cache of derived values.

#include "EditorFixture.h"

#include "Vistrel/editor/TimelineLog.h"
#include "Vistrel/editor/document/UndoSizeEstimate.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void setPadding(EditorModel& model, const QString& name, double padding, int flags) {
    model.document().edit(name, flags, [padding](Project& p) {
        Look look = p.look();
        look.padding = padding;
        p.setLook(look);
    });
}

struct MergeCase {
    const char* label;
    std::vector<double> gaps; // seconds before each edit after the first
    std::vector<QString> names;
    std::vector<int> flags;
    std::size_t steps;
};

TEST(EditorUndo, QuickSameNamedMergingEditsBecomeOneStep) {
    const int merge = EditorDocument::coalescing;
    const std::vector<MergeCase> cases = {
        {"two 0.5 s apart", {0.5}, {"Audio", "Audio"}, {merge, merge}, 1},
        {"two 1.0 s apart", {1.0}, {"Audio", "Audio"}, {merge, merge}, 2},
        {"twenty 0.9 s apart", std::vector<double>(19, 0.9), std::vector<QString>(20, "Audio"),
         std::vector<int>(20, merge), 1},
        {"different names", {0.1}, {"Audio", "Captions"}, {merge, merge}, 2},
        {"same name, not merging", {0.1}, {"Trim start", "Trim start"}, {0, 0}, 2},
        {"merging after a plain edit of another name", {0.1}, {"Rename", "Audio"}, {0, merge}, 2},
    };
    for (const MergeCase& row : cases) {
        SCOPED_TRACE(row.label);
        EditorFixture fixture;
        const std::unique_ptr<EditorModel> model = fixture.open();
        for (std::size_t i = 0; i < row.names.size(); ++i) {
            if (i > 0) fixture.clock->advance(row.gaps[i - 1]);
            setPadding(*model, row.names[i], 0.01 * static_cast<double>(i + 1), row.flags[i]);
        }
        EXPECT_EQ(model->document().undoStack().size(), row.steps);
        EXPECT_EQ(model->document().revision(), 1 + static_cast<std::int64_t>(row.names.size()));
    }
}

TEST(EditorUndo, AnUnchangedEditRecordsAndSchedulesNothing) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    setPadding(*model, "Change look", 0.2, 0);
    model->document().undo();
    fixture.clock->advance(2);
    const std::size_t pending = fixture.clock->pendingCount();
    model->document().edit("Change look", EditorDocument::noFlags, [](Project&) {});
    model->edits().resetTrim(); // an untrimmed video
    EXPECT_EQ(model->document().revision(), 3);
    EXPECT_TRUE(model->document().canRedo());
    EXPECT_EQ(fixture.clock->pendingCount(), pending);
}

TEST(EditorUndo, AGestureIsOneStepAndUndoClosesItFirst) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const Project start = model->document().project();
    model->document().beginGesture();
    for (int i = 1; i <= 30; ++i) setPadding(*model, "Move overlay", 0.001 * i, 0);
    EXPECT_TRUE(model->document().undoStack().empty());
    EXPECT_EQ(model->document().revision(), 31);
    const Project dragged = model->document().project();
    model->document().undo(); // records the drag, then takes it back
    EXPECT_EQ(model->document().project(), start);
    ASSERT_EQ(model->document().redoStack().size(), 1u);
    EXPECT_EQ(model->document().redoStack().back(), dragged);

    // A drag back to where it began leaves no step; a merging edit right after never joins it.
    model->document().beginGesture();
    setPadding(*model, "Move overlay", 0.3, 0);
    setPadding(*model, "Move overlay", start.look().padding, 0);
    model->document().endGesture();
    EXPECT_TRUE(model->document().undoStack().empty());
    model->document().beginGesture();
    setPadding(*model, "Turn prop", 0.3, 0);
    model->document().endGesture();
    setPadding(*model, "Turn prop", 0.35, EditorDocument::coalescing);
    EXPECT_EQ(model->document().undoStack().size(), 2u);
}

TEST(EditorUndo, TheHistoryKeepsTwoHundredStepsAndAnOversizedNewestOne) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    for (int i = 1; i <= 201; ++i) setPadding(*model, "Change look", 0.001 * i, 0);
    ASSERT_EQ(model->document().undoStack().size(), 200u);
    EXPECT_DOUBLE_EQ(model->document().undoStack().front().project.look().padding, 0.001); // the first state left

    Project huge = model->document().project();
    Transcript transcript;
    transcript.words.resize(500'000); // 80 MB by the estimate
    huge.transcript = transcript;
    EXPECT_GT(undoSizeEstimate(huge), EditorDocument::undoSizeBudget);
    model->document().pushUndo(huge);
    ASSERT_EQ(model->document().undoStack().size(), 1u);
    EXPECT_EQ(model->document().undoStack().back().project, huge);
}

TEST(EditorUndo, SizeEstimateFollowsTheItems) {
    Project project;
    EXPECT_EQ(undoSizeEstimate(project), 4000);
    project.timeline.cuts.resize(2);
    PrivacyMask mask;
    mask.track = std::vector<MaskKeyframe>(3);
    project.timeline.masks.push_back(mask);
    Transcript transcript;
    transcript.words.resize(10);
    project.transcript = transcript;
    Guide guide;
    guide.steps.resize(2);
    project.guide = guide;
    EXPECT_EQ(undoSizeEstimate(project), 4000 + 2 * 200 + (200 + 3 * 80) + 10 * 160 + 2 * 400);
}

TEST(EditorUndo, UndoAndRedoAskForTheRebuildTheyNeed) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    setPadding(*model, "Change look", 0.2, 0);
    fixture.clock->advance(1);
    int full = fixture.preview->fullBuilds;
    model->document().undo(); // same timing, audio and media: the scene only
    fixture.clock->advance(1);
    EXPECT_EQ(fixture.preview->fullBuilds, full);
    model->document().redo(); // always full
    fixture.clock->advance(1);
    EXPECT_EQ(fixture.preview->fullBuilds, full + 1);
    model->edits().setTrimStart(2);
    fixture.clock->advance(1);
    full = fixture.preview->fullBuilds;
    model->document().undo();
    fixture.clock->advance(1);
    EXPECT_EQ(fixture.preview->fullBuilds, full + 1);
}

TEST(EditorUndo, UndoToAProjectNamingAMissingLogEmptiesTheLog) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->document().edit("Relink", EditorDocument::noFlags, [](Project& p) { p.media.inputLog = "other.json"; });
    EXPECT_TRUE(model->document().logLoaded()); // an edit keeps the log as it is
    model->document().undo();
    EXPECT_TRUE(model->document().logLoaded());
    model->document().redo();
    EXPECT_FALSE(model->document().logLoaded());
    EXPECT_TRUE(model->document().log().clicks.empty());
    EXPECT_EQ(model->document().project().media.inputLog, "other.json");
}

TEST(EditorUndo, ABlockedOrClosedModelRefusesEdits) {
    EditorFixture fixture;
    ProjectPackage(fixture.folder).save(fixture.project);
    {
        // A newer format: viewable, never edited.
        QByteArray bytes = ProjectPackage::encodeSanitized(fixture.project);
        bytes.replace("\"version\": 1", "\"version\": 2");
        QFile file(fixture.projectFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_EQ(model->document().project().version, 2);
    setPadding(*model, "Change look", 0.3, 0);
    EXPECT_EQ(model->session().message().value_or(""), "This project was made by a newer version of Vistrel. You can look at "
                                              "it here, but update Vistrel to edit it.");
    EXPECT_EQ(model->document().revision(), 1);
    EXPECT_FALSE(model->sync().save(true));

    EditorFixture other;
    const std::unique_ptr<EditorModel> closed = other.open();
    closed->close();
    closed->session().setMessage(std::nullopt);
    setPadding(*closed, "Change look", 0.3, 0);
    EXPECT_FALSE(closed->session().message().has_value());
    EXPECT_EQ(closed->document().revision(), 1);
}

TEST(EditorUndo, TaggedCountsFollowTheAssistantRequests) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    EXPECT_EQ(model->document().taggedUndoCounts(a), std::make_pair(0, 0));
    const std::vector<std::optional<QUuid>> tags = {a, b, a};
    double padding = 0.1;
    for (const std::optional<QUuid>& tag : tags) {
        const EditorDocument::UndoTagScope scope(tag);
        setPadding(*model, "Nilo: tidy", padding += 0.01, 0);
    }
    setPadding(*model, "Change look", 0.4, 0);
    EXPECT_EQ(model->document().taggedUndoCounts(std::nullopt), std::make_pair(1, 1));
    model->document().undo();
    EXPECT_EQ(model->document().taggedUndoCounts(a), std::make_pair(1, 2));
}

TEST(EditorDerived, ComputesOncePerRevisionAndKey) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    int computed = 0;
    const auto count = [&computed] { return ++computed; };
    EXPECT_EQ(model->document().derived<int>("answer", count), 1);
    EXPECT_EQ(model->document().derived<int>("answer", count), 1);
    EXPECT_EQ(model->document().derived<QString>("answer", [] { return QString("text"); }), "text"); // another type
    setPadding(*model, "Change look", 0.2, 0);
    EXPECT_EQ(model->document().derived<int>("answer", count), 2);
    model->document().clips();
    EXPECT_EQ(model->document().derived<int>("timeMap.probe", count), 3);
}

TEST(EditorDerived, LogsOnlyComputationsLongerThanTwoMilliseconds) {
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtDebugMsg && QByteArray(context.category) == "vistrel.timeline") lines.append(text);
    });
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    for (int i = 0; i < 6; ++i) setPadding(*model, "Change look", 0.01 * (i + 1), 0);
    ASSERT_EQ(model->document().revision(), 7);
    model->document().derived<int>("exactly", [&] { fixture.clock->advance(0.002); return 1; });
    model->document().derived<int>("timeMap.slow", [&] { fixture.clock->advance(0.0025); return 1; });
    qInstallMessageHandler(previous);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.front(), "derived timeMap.slow took 2.5 ms at revision 7");
}

} // namespace
} // namespace vistrel
