// Joining a video file after the open recording through the model's job: one undo step and the
// sentence that says so; a damaged input log refuses before anything is written; a seam's
// transition.

#include "JoinFixture.h"

#include "Vistrel/editor/jobs/JoiningJob.h"

#include "Render/export/ExportProgress.h"
#include "Render/export/Exporter.h"
#include "VistrelCore/project/ProjectPackage.h"

#include "tests/support/MediaProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(EditorJoining, AVideoJoinedAfterIsOneUndoStep) {
    JoinFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const Project before = model->document().project();
    JoiningJob::start(*model, {JoiningJob::Source::Kind::video, fixture.added}, ProjectJoiner::Placement::after,
                      JoinPoint::Transition::fade);
    EXPECT_EQ(model->jobs().busy().value_or(""), "Joining the recordings\u2026");
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }, 60000));
    const QString message = model->session().message().value_or("");
    ASSERT_TRUE(message.endsWith("\u201D after this recording. One Undo takes it out again."))
        << message.toStdString();
    EXPECT_EQ(model->document().lastUndoName(), "Add recording");
    EXPECT_NEAR(model->document().project().sourceDuration, 3, 0.1);
    ASSERT_EQ(model->document().project().timeline.joins.size(), 1u);
    const JoinPoint seam = model->document().project().timeline.joins[0];
    EXPECT_EQ(seam.transition, JoinPoint::Transition::fade);

    model->edits().setJoinTransition(JoinPoint::Transition::cut, seam.id);
    EXPECT_EQ(model->document().project().timeline.joins[0].transition, JoinPoint::Transition::cut);
    EXPECT_EQ(model->document().lastUndoName(), "Join transition");
    const std::size_t steps = model->document().undoStack().size();
    model->edits().setJoinTransition(JoinPoint::Transition::fade, QUuid::createUuid());
    EXPECT_EQ(model->document().undoStack().size(), steps);

    model->document().undo();
    model->document().undo();
    EXPECT_EQ(model->document().project().media, before.media);
    EXPECT_EQ(model->document().project().sourceDuration, before.sourceDuration);
}

TEST(EditorJoining, AJoinedTakeLengthensTheExportByItsSpan) {
    JoinFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const auto exportedSeconds = [&](const QString& name) {
        const QString path = fixture.temp.filePath(name);
        ExportProgress progress;
        Exporter::exportProject(model->document().project(), model->document().package(),
                                ExportSettings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 144, 30), path,
                                progress);
        const std::optional<MediaProbe> probe = MediaProbe::read(path);
        return probe ? probe->durationSeconds : -1.0;
    };
    const double before = exportedSeconds(QStringLiteral("before.mp4"));
    JoiningJob::start(*model, {JoiningJob::Source::Kind::video, fixture.added}, ProjectJoiner::Placement::after,
                      JoinPoint::Transition::cut);
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }, 60000));
    EXPECT_NEAR(before, 2, 0.1);
    EXPECT_NEAR(exportedSeconds(QStringLiteral("after.mp4")), before + 1, 0.1) << "the added second is exported";
}

TEST(EditorJoining, ADamagedInputLogRefusesAndWritesNothing) {
    JoinFixture fixture;
    QFile log(QDir(fixture.folder).filePath(fixture.project.media.inputLog));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
    log.write("not a log");
    log.close();
    const std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_FALSE(model->document().logLoaded());
    const QStringList files = fixture.files();
    JoiningJob::start(*model, {JoiningJob::Source::Kind::video, fixture.added}, ProjectJoiner::Placement::before,
                      JoinPoint::Transition::cut);
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }, 60000));
    EXPECT_EQ(
        model->session().message().value_or(""),
        QString("This project's clicks and cursor (%1) couldn't be read, so nothing was added. Reopen the "
                "project and try again.")
            .arg(fixture.project.media.inputLog));
    EXPECT_EQ(fixture.files(), files);
}

TEST(EditorJoining, ACancelledJoinLeavesNoFilesBehind) {
    JoinFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const QStringList files = fixture.files();
    const Project before = model->document().project();
    JoiningJob::start(*model, {JoiningJob::Source::Kind::video, fixture.added}, ProjectJoiner::Placement::after,
                      JoinPoint::Transition::cut);
    model->jobs().cancelJob();
    EXPECT_EQ(model->session().message().value_or(""), "Cancelled.");
    // The stopped join ends on its own; whatever it wrote is then removed.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.files(), files);
    EXPECT_EQ(model->document().project(), before);
}

} // namespace
} // namespace vistrel
