// The editor model's parts each send their own signals: moving the playhead, selecting or
// showing a message leaves the document's signals quiet (so a view of the project does not
// rebuild for them), and an edit sends the document's change once.

#include "EditorFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace vistrel {
namespace {

// How often each signal a view may follow was sent.
struct SignalCounts {
    int project = 0;
    int undoState = 0;
    int playhead = 0;
    int selection = 0;
    int message = 0;
    int sync = 0;
    int busy = 0;
    bool operator==(const SignalCounts&) const = default;
};

void PrintTo(const SignalCounts& c, std::ostream* out) {
    *out << "project " << c.project << ", undo " << c.undoState << ", playhead " << c.playhead
         << ", selection " << c.selection << ", message " << c.message << ", sync " << c.sync << ", busy "
         << c.busy;
}

void count(EditorModel& model, SignalCounts& counts) {
    const auto add = [](int& n) { return [&n] { ++n; }; };
    QObject::connect(&model.document(), &EditorDocument::projectChanged, add(counts.project));
    QObject::connect(&model.document(), &EditorDocument::undoStateChanged, add(counts.undoState));
    QObject::connect(&model.playback(), &EditorPlayback::playheadChanged, add(counts.playhead));
    QObject::connect(&model.session(), &EditorSession::selectionChanged, add(counts.selection));
    QObject::connect(&model.session(), &EditorSession::messageChanged, add(counts.message));
    QObject::connect(&model.sync(), &PackageSync::stateChanged, add(counts.sync));
    QObject::connect(&model.jobs(), &JobManager::busyChanged, add(counts.busy));
}

struct PartCase {
    const char* name;
    std::function<void(EditorModel&, FakeEditorPreview&)> act;
    SignalCounts expected;
    std::function<void(EditorModel&)> before = {}; // done before counting
};

void changeLook(EditorModel& model) {
    model.edits().editLook(QStringLiteral("Change look"), [](Look& look) { look.padding = 0.2; });
}

TEST(EditorParts, EachChangeSignalsOnlyThePartItChanges) {
    const QUuid zoom = QUuid::createUuid();
    const PartCase cases[] = {
        {"seek", [](EditorModel& m, FakeEditorPreview&) { m.playback().seek(4); }, {.playhead = 1}},
        {"scrub step", [](EditorModel& m, FakeEditorPreview&) { m.playback().scrub(3); }, {.playhead = 1}},
        {"player's time report",
         [](EditorModel&, FakeEditorPreview& preview) { preview.observer.timeChanged(5, true); },
         {.playhead = 1}},
        {"select",
         [zoom](EditorModel& m, FakeEditorPreview&) { m.session().setSelection(Selection::zoom(zoom)); },
         {.selection = 1}},
        {"message",
         [](EditorModel& m, FakeEditorPreview&) { m.session().setMessage(QStringLiteral("Saved.")); },
         {.message = 1}},
        {"edit",
         [](EditorModel& m, FakeEditorPreview&) { changeLook(m); },
         {.project = 1, .undoState = 1, .sync = 1}},
        {"unchanged edit",
         [](EditorModel& m, FakeEditorPreview&) {
             m.document().edit(QStringLiteral("Nothing"), [](Project&) {});
         },
         {}},
        {"undo",
         [](EditorModel& m, FakeEditorPreview&) { m.document().undo(); },
         {.project = 1, .undoState = 1, .sync = 1},
         changeLook},
    };
    for (const PartCase& c : cases) {
        // Declared first: the model still signals as it closes, after the case is checked.
        SignalCounts counts;
        EditorFixture fixture;
        fixture.preview->duration = 10;
        const std::unique_ptr<EditorModel> model = fixture.open();
        if (c.before) c.before(*model);
        count(*model, counts);
        c.act(*model, *fixture.preview);
        EXPECT_EQ(counts, c.expected) << c.name;
    }
}

TEST(EditorParts, PlaybackTicksLeaveTheProjectsViewsAlone) {
    SignalCounts counts;
    EditorFixture fixture;
    fixture.preview->duration = 10;
    const std::unique_ptr<EditorModel> model = fixture.open();
    count(*model, counts);
    model->playback().togglePlayback();
    for (int tick = 1; tick <= 30; ++tick)
        fixture.preview->observer.timeChanged(tick / 10.0, true);
    EXPECT_EQ(counts.playhead, 30);
    EXPECT_EQ(counts.project, 0);
    EXPECT_EQ(counts.undoState + counts.selection + counts.message + counts.sync + counts.busy, 0);
    EXPECT_DOUBLE_EQ(model->playback().playhead(), 3.0);
}

} // namespace
} // namespace vistrel
