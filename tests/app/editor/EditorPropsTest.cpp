// Props and click attachments, overlay nudges on a real preview scene, and the camera-clearance
// cache.

#include "EditorFixture.h"

#include "Render/frame/RenderScene.h"

#include <QThreadPool>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(EditorProps, ColourChoicesPutTheBrandFirstWithoutRepeats) {
    struct Case {
        std::vector<QString> brand;
        std::size_t offered;
        QString second;
    };
    const std::vector<Case> cases = {
        {{"#FFC24B", "#123456"}, 7, "#123456"},
        {{"#111111", "#222222", "#333333"}, 8, "#222222"},
        {{}, 6, "#FF5C7A"},
    };
    for (const Case& row : cases) {
        EditorFixture fixture;
        const std::unique_ptr<EditorModel> model = fixture.open();
        model->edits().editLook("Change look", [&row](Look& look) {
            look.brand.colors.clear();
            for (const QString& hex : row.brand) look.brand.colors.push_back(RGBAColor::parse(hex));
        });
        const std::vector<RGBAColor> offered = model->props().propColorChoices();
        ASSERT_EQ(offered.size(), row.offered);
        EXPECT_EQ(offered[1].hexString(), row.second);
    }
}

TEST(EditorProps, ANewPropsRangeFitsTheRecording) {
    struct Case {
        double duration, at, start, end;
    };
    for (const Case& row : std::vector<Case>{{1.2, 1.0, 0.0, 1.2}, {60, 59, 57.5, 60}, {60, 10, 10, 12.5}}) {
        EditorFixture fixture;
        const std::unique_ptr<EditorModel> model = fixture.open();
        model->document().edit("Length", EditorDocument::retime, [&row](Project& p) { p.sourceDuration = row.duration; });
        const TimeRange range = model->props().propRange(row.at);
        EXPECT_DOUBLE_EQ(range.start, row.start);
        EXPECT_DOUBLE_EQ(range.end, row.end);
    }
}

TEST(EditorProps, AddingDuplicatingAndDeletingAreEachOneStep) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    EXPECT_FALSE(model->props().addProp("no-such-kind", std::nullopt).has_value());
    EXPECT_FALSE(model->document().canUndo());

    model->props().addProp("ring", std::nullopt);
    ASSERT_TRUE(model->props().selectedAnnotation().has_value());
    const Annotation added = *model->props().selectedAnnotation();
    EXPECT_TRUE(model->session().stageFocus());
    EXPECT_EQ(model->document().undoStack().size(), 1u);
    EXPECT_TRUE(model->document().lastUndoName().startsWith("Add "));
    EXPECT_FALSE(added.prop->click.has_value());

    model->props().duplicateProp(added.id);
    ASSERT_TRUE(model->props().selectedAnnotation().has_value());
    const Annotation copy = *model->props().selectedAnnotation();
    EXPECT_NE(copy.id, added.id);
    EXPECT_GT(copy.rect.x, added.rect.x);
    EXPECT_EQ(model->document().lastUndoName(), "Duplicate prop");

    model->props().deleteProp(added.id); // another prop: the selection stays
    EXPECT_EQ(model->session().selection(), Selection::annotation(copy.id));
    model->props().deleteProp(copy.id);
    EXPECT_FALSE(model->session().selection().has_value());
    EXPECT_EQ(model->document().undoStack().size(), 4u);
}

TEST(EditorProps, AttachingFollowsTheNearbyClickAndDetachingKeepsThePlace) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_FALSE(fixture.log.clicks.empty());
    model->props().addProp("ring", std::nullopt);
    const QUuid id = model->props().selectedAnnotation()->id;
    const std::optional<std::int64_t> click = model->props().toggleClickAttachment(id);
    ASSERT_TRUE(click.has_value());
    const Annotation attached = *model->props().annotation(id);
    EXPECT_EQ(attached.prop->click, click);
    EXPECT_EQ(model->document().lastUndoName(), "Attach to click");
    EXPECT_FALSE(model->props().toggleClickAttachment(id).has_value());
    const Annotation freed = *model->props().annotation(id);
    EXPECT_FALSE(freed.prop->click.has_value());
    EXPECT_EQ(freed.rect, attached.rect);
    EXPECT_EQ(freed.range, attached.range);
    EXPECT_EQ(model->props().clickLabel(9999), "click 10000");
}

TEST(EditorProps, EveryClickGetsOneBadgeOnce) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const int added = model->props().numberClicks();
    EXPECT_GT(added, 0);
    EXPECT_EQ(model->document().lastUndoName(), "Number my clicks");
    EXPECT_EQ(model->props().numberClicks(), 0);
    EXPECT_GT(model->props().ringEveryClick(), 0);
    EXPECT_EQ(model->document().undoStack().size(), 2u);
}

std::unique_ptr<EditorModel> openWithScene(EditorFixture& fixture) {
    fixture.preview->scene = RenderScene::make(fixture.project, QString(), fixture.log);
    return fixture.open();
}

TEST(EditorOverlays, NudgesMoveTheVisibleSelectedOverlayAndMergeIntoOneStep) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = openWithScene(fixture);
    const Annotation box(Annotation::Kind::box, TimeRange(0, 5), NRect{0.5, 0.5, 0.2, 0.1}, QString(), RGBAColor::white);
    model->edits().appendAnnotations({box}, "Add box");
    model->playback().setPlayhead(1);
    model->session().setSelection(Selection::annotation(box.id));
    EXPECT_FALSE(model->overlays().nudgeOverlay(1, 0)); // no stage focus
    model->session().setStageFocus(true);
    const double step = 0.002 * model->document().project().look().crop.width;
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(model->overlays().nudgeOverlay(1, 0));
    EXPECT_NEAR(model->document().project().timeline.annotations.back().rect.x, 0.5 + 10 * step, 1e-9);
    EXPECT_EQ(model->document().undoStack().size(), 2u); // the add, then the nudges as one
    fixture.clock->advance(2);
    EXPECT_TRUE(model->overlays().nudgeOverlay(0, 10));
    EXPECT_EQ(model->document().undoStack().size(), 3u);

    model->playback().setPlayhead(30); // outside its range: not visible, not nudged
    model->session().setStageFocus(true);
    const Project before = model->document().project();
    EXPECT_FALSE(model->overlays().nudgeOverlay(1, 0));
    EXPECT_EQ(model->document().project(), before);
    model->session().setCropEditing(true);
    EXPECT_FALSE(model->overlays().overlayFrame().has_value());
}

TEST(EditorOverlays, ABoxAtTheEdgeStopsThere) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = openWithScene(fixture);
    model->edits().editLook("Change look", [](Look& look) { look.crop = NRect::unit; });
    Annotation box(Annotation::Kind::box, TimeRange(0, 5), NRect{0.79, 0.2, 0.2, 0.1}, QString(), RGBAColor::white);
    model->edits().appendAnnotations({box}, "Add box");
    model->playback().setPlayhead(1);
    model->session().setSelection(Selection::annotation(box.id));
    model->session().setStageFocus(true);
    ASSERT_TRUE(model->overlays().nudgeOverlay(10, 0));
    EXPECT_NEAR(model->document().project().timeline.annotations.back().rect.x + 0.2, 1.0, 1e-9);
}

TEST(EditorClearance, ACheckRunsOncePerRevisionAndAnEditDropsItsAnswer) {
    EditorFixture fixture;
    QThreadPool pool;
    EditorModel::Environment environment;
    environment.clock = fixture.clock;
    environment.preview = fixture.preview;
    environment.pool = &pool;
    int changes = 0; // outlives the model, which still saves (and signals) as it closes
    EditorModel model(fixture.folder, environment);
    model.document().edit("Camera", EditorDocument::noFlags, [](Project& p) { p.media.camera = "camera.mov"; });
    QObject::connect(&model.document(), &EditorDocument::projectChanged, [&changes] { ++changes; });
    QObject::connect(&model.clearance(), &CameraClearanceCheck::changed, [&changes] { ++changes; });
    EXPECT_EQ(model.clearance().result(), CameraClearance::Result{});
    EXPECT_EQ(model.clearance().result(), CameraClearance::Result{}); // the same check on its way
    model.edits().editLook("Change look", [](Look& look) { look.padding = 0.2; });
    pool.waitForDone();
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(changes, 1); // only the edit: the stale answer was dropped
    model.clearance().result();
    pool.waitForDone();
    ASSERT_TRUE(pumpUntil([&] { return changes == 2; }));
    model.clearance().result();
    EXPECT_EQ(pool.activeThreadCount(), 0);
    EXPECT_EQ(changes, 2);

    model.document().edit("No camera", EditorDocument::noFlags, [](Project& p) { p.media.camera.reset(); });
    EXPECT_EQ(model.clearance().result(), CameraClearance::Result{});
}

struct NameCase {
    QString title;
    QString expected;
};

TEST(EditorQueries, DisplayNameAndNarrationFile) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    for (const NameCase& row : std::vector<NameCase>{{"   ", "Plain"}, {" Launch ", "Launch"}}) {
        model->document().edit("Title", EditorDocument::noFlags, [&row](Project& p) {
            p.name = "Plain";
            p.meta.title = row.title;
        });
        EXPECT_EQ(model->document().displayName(), row.expected);
    }
    struct MediaCase {
        std::optional<QString> microphone, enhanced;
        bool useEnhanced;
        QString file;
    };
    for (const MediaCase& row : std::vector<MediaCase>{{"mic.m4a", std::nullopt, true, "mic.m4a"},
                                                       {std::nullopt, std::nullopt, true, "screen.mov"},
                                                       {"mic.m4a", "mic-enhanced.m4a", true, "mic-enhanced.m4a"},
                                                       {"mic.m4a", "mic-enhanced.m4a", false, "mic.m4a"},
                                                       {"../outside.m4a", std::nullopt, false, ""}}) {
        model->document().edit("Audio", EditorDocument::noFlags, [&row](Project& p) {
            p.media.screen = "screen.mov";
            p.media.microphone = row.microphone;
            p.media.microphoneEnhanced = row.enhanced;
            p.audio.useEnhancedMic = row.useEnhanced;
        });
        const QString folder = PackageSync::canonicalFolder(fixture.folder);
        EXPECT_EQ(model->document().narrationURL(), row.file.isEmpty() ? QString() : folder + "/" + row.file) << row.file.toStdString();
    }
}

TEST(EditorQueries, SelectionAndProposalObserversReactOnlyToRealChanges) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const Selection zoom = Selection::zoom(QUuid::createUuid());
    model->session().setSelection(zoom);
    model->session().setStageFocus(true);
    model->session().setSelection(zoom);
    EXPECT_TRUE(model->session().stageFocus());
    model->session().setSelection(std::nullopt);
    EXPECT_FALSE(model->session().stageFocus());
    model->session().setPauseProposal(std::nullopt);
    EXPECT_EQ(model->session().pauseProposalToken(), 0);
}

} // namespace
} // namespace vistrel
