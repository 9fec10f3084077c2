// The editor's live preview on the real player: the sample recording in a package, the model
// driving a PlayerPreview, and the view showing its frames (written to player-preview/*.png).

#include "EditorFixture.h"
#include "tests/app/support/SharedSampleVideo.h"

#include "Vistrel/editor/PlayerLayerView.h"
#include "Vistrel/editor/PlayerPreview.h"

#include "Render/composition/CompositionBuilder.h"
#include "Render/composition/Compositor.h"
#include "Render/playback/PacedAudioOutput.h"

#include <gtest/gtest.h>

#include "VistrelCore/support/FileOperations.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vistrel {
namespace {

QDir pictureFolder() {
    QDir folder(QDir::current().filePath(QStringLiteral("player-preview")));
    folder.mkpath(QStringLiteral("."));
    return folder;
}

class PlayerPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        open();
        ASSERT_TRUE(pumpUntil([&] { return preview->hasComposition(); }, 60000));
    }

    // The model on the sample package, its first build started but not yet in place.
    void open() {
        writeSharedSampleVideo(ProjectPackage(fixture.folder).fileURL(fixture.project.media.screen));
        preview = std::make_shared<PlayerPreview>(std::make_shared<PacedAudioOutput>());
        EditorModel::Environment environment;
        environment.preview = preview;
        environment.narrationLevels = fixture.levels;
        model = std::make_unique<EditorModel>(fixture.folder, environment);
        view.resize(800, 600);
        view.setPlayer(&preview->player());
    }

    // Waits until the view shows a frame other than the one with `serial`.
    bool waitForNewFrame(std::int64_t serial) {
        return pumpUntil([&] { return preview->player().currentFrame().serial != serial; }, 20000);
    }

    EditorFixture fixture;
    std::shared_ptr<PlayerPreview> preview;
    std::unique_ptr<EditorModel> model;
    PlayerLayerView view;
};

TEST_F(PlayerPreviewTest, ShowsTheExportersFrameAtTheSeekedTime) {
    EXPECT_FALSE(model->playback().mediaError());
    EXPECT_TRUE(model->playback().previewProject() == model->document().project());
    const std::int64_t before = preview->player().currentFrame().serial;
    model->playback().seek(6.5);
    ASSERT_TRUE(waitForNewFrame(before));
    pumpUntil([] { return false; }, 100);
    const Player::Frame frame = preview->player().currentFrame();

    // The exporter's drawing of the same composition at that frame.
    const QSize canvas = PlayerPreview::canvas(model->document().project());
    const BuiltComposition built = CompositionBuilder::build(model->document().project(), model->document().package(), model->document().log(),
                                                             canvas.width(), canvas.height(), 30);
    Compositor exporter(built.composition, built.videoComposition);
    const ComposedFrame expected = exporter.renderFrame(built.videoComposition.frameTime(195));
    EXPECT_EQ(frame.image, expected.image);
    EXPECT_EQ(frame.image.size(), canvas);
    const QImage shown = view.grab().toImage();
    EXPECT_TRUE(shown.save(pictureFolder().filePath(QStringLiteral("seek-6.5s.png"))));
    // Letterboxed on black: the 16:9 frame in a 4:3 view.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, 2), QColor(Qt::black));
    EXPECT_NE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::black));
}

// A jump made while the window opens, before the preview's first build is in place (a loaded
// machine, a long recording), is where the preview starts, not undone by the build.
class PlayerPreviewBuildingTest : public PlayerPreviewTest {
protected:
    void SetUp() override { open(); }
};

TEST_F(PlayerPreviewBuildingTest, AJumpBeforeTheFirstBuildIsWhereThePreviewStarts) {
    ASSERT_FALSE(preview->hasComposition()); // the build's result reaches the main thread only here
    model->playback().seek(6.5);
    EXPECT_EQ(model->playback().playhead(), 6.5);
    model->playback().pause();
    EXPECT_EQ(model->playback().playhead(), 6.5) << "the preview's report while it builds keeps the jump";
    ASSERT_TRUE(pumpUntil([&] { return preview->hasComposition(); }, 60000));
    EXPECT_EQ(model->playback().playhead(), 6.5);
    EXPECT_EQ(preview->player().currentTime(), 6.5);
    ASSERT_TRUE(pumpUntil([&] { return preview->player().currentFrame().seconds == 6.5; }, 20000));
}

TEST_F(PlayerPreviewTest, PlaysAndReportsTheTimeToTheModel) {
    model->playback().seek(4);
    ASSERT_TRUE(pumpUntil([&] { return preview->player().currentFrame().seconds == 4.0; }, 20000));
    const std::int64_t seeked = preview->player().currentFrame().serial;
    model->playback().togglePlayback();
    EXPECT_TRUE(model->playback().isPlaying());
    // Waits for a picture drawn while playing, not for a time: how many frames come on time
    // depends on the machine's load.
    ASSERT_TRUE(pumpUntil([&] { return model->playback().playhead() > 4.5 && preview->player().currentFrame().serial != seeked; },
                          20000));
    // A frame from where play started on, never ahead of the clock.
    const double shownSeconds = preview->player().currentFrame().seconds;
    EXPECT_GE(shownSeconds, 4.0);
    EXPECT_LE(shownSeconds, preview->player().currentTime() + 1e-9);
    const QImage shown = view.grab().toImage();
    shown.save(pictureFolder().filePath(QStringLiteral("playing.png")));
    EXPECT_NE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::black));
    model->playback().togglePlayback();
    EXPECT_FALSE(model->playback().isPlaying());
    const double paused = model->playback().playhead();
    pumpUntil([] { return false; }, 200);
    EXPECT_EQ(model->playback().playhead(), paused);
}

// The sample package as a hostile sender would change it: cursor samples, a click and a zoom's
// fixed focus at ±1e308, written into the files as text.
class FarPositionsPreviewTest : public PlayerPreviewTest {
protected:
    void SetUp() override {
        const ProjectPackage package(fixture.folder);
        const QString logFile = package.fileURL(fixture.project.media.inputLog);
        QByteArray log = FileOperations::readFile(logFile);
        log.replace("\"x\": 0.", "\"x\": 1e308, \"was\": 0.");
        FileOperations::writeFileAtomically(logFile, log);
        QByteArray document = FileOperations::readFile(package.projectFile());
        QJsonObject object = QJsonDocument::fromJson(document).object();
        QJsonObject timeline = object.value(u"timeline").toObject();
        QJsonArray zooms = timeline.value(u"zooms").toArray();
        zooms.append(QJsonObject{{QStringLiteral("range"), QJsonObject{{QStringLiteral("start"), 0}, {QStringLiteral("end"), 8}}},
                                 {QStringLiteral("scale"), 2},
                                 {QStringLiteral("focus"),
                                  QJsonObject{{QStringLiteral("fixed"),
                                               QJsonObject{{QStringLiteral("_0"), QJsonObject{{QStringLiteral("x"), 0.5},
                                                                                               {QStringLiteral("y"), 0.5}}}}}}}});
        timeline.insert(QStringLiteral("zooms"), zooms);
        object.insert(QStringLiteral("timeline"), timeline);
        document = QJsonDocument(object).toJson(QJsonDocument::Compact);
        document.replace("\"_0\":{\"x\":0.5,\"y\":0.5}", "\"_0\":{\"x\":1e308,\"y\":-1e308}");
        FileOperations::writeFileAtomically(package.projectFile(), document);
        PlayerPreviewTest::SetUp();
    }
};

TEST_F(FarPositionsPreviewTest, APackageWithFarPositionsOpensAndPlays) {
    EXPECT_FALSE(model->playback().mediaError());
    const std::vector<CursorSample>& cursor = model->document().log().cursor;
    ASSERT_FALSE(cursor.empty());
    for (const CursorSample& sample : cursor) ASSERT_EQ(sample.x, InputLog::kFarthestPosition) << "read clamped";
    const ZoomSegment& zoom = model->document().project().timeline.zooms.back();
    ASSERT_TRUE(zoom.focus.fixedPoint);
    EXPECT_EQ(zoom.focus.fixedPoint->x, NPoint::kFarthest);
    model->playback().seek(2);
    ASSERT_TRUE(pumpUntil([&] { return preview->player().currentFrame().seconds == 2.0; }, 20000));
    const std::int64_t seeked = preview->player().currentFrame().serial;
    model->playback().togglePlayback();
    ASSERT_TRUE(pumpUntil([&] { return model->playback().playhead() > 2.5 && preview->player().currentFrame().serial != seeked; },
                          20000));
    model->playback().togglePlayback();
    EXPECT_EQ(preview->player().currentFrame().image.size(), PlayerPreview::canvas(model->document().project()));
}

TEST_F(PlayerPreviewTest, AnEditAppearsInThePreviewAfterItsRebuild) {
    model->playback().seek(3);
    ASSERT_TRUE(pumpUntil([&] { return preview->player().currentFrame().seconds == 3.0; }, 20000));
    const QImage before = preview->player().currentFrame().image;
    int itemChanges = 0;
    QObject::connect(preview.get(), &PlayerPreview::itemChanged, [&] { ++itemChanges; });
    QElapsedTimer timer;
    timer.start();
    model->edits().editTimeline(QStringLiteral("Add zoom"), [](Timeline& timeline) {
        timeline.zooms = {ZoomSegment({2, 5}, 2.0, ZoomSegment::Focus::fixed({0.25, 0.25}), ZoomSegment::Source::manual)};
    });
    ASSERT_TRUE(pumpUntil([&] { return itemChanges > 0 && preview->player().currentFrame().image != before; }, 20000));
    const qint64 milliseconds = timer.elapsed();
    RecordProperty("zoom_shown_ms", int(milliseconds));
    view.grab().toImage().save(pictureFolder().filePath(QStringLiteral("zoom-added.png")));

    // A cut shortens the composition after the full rebuild.
    const double length = *preview->builtDuration();
    model->edits().editTimeline(QStringLiteral("Cut"), [](Timeline& timeline) { timeline.cuts.push_back(Cut({6, 9}, Cut::Reason::manual)); });
    ASSERT_TRUE(pumpUntil([&] { return preview->builtDuration() < length - 2.5; }, 20000));
    EXPECT_NEAR(*preview->builtDuration(), length - 3, 0.05);
}

} // namespace
} // namespace vistrel
