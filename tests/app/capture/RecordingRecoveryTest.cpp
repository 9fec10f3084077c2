// Recovery of takes that ended without their stop: a package holding what a killed take leaves
// (a fragmented screen file cut off mid-write, a flushed input log) is finished as "recovered";
// one without a screen file is set aside under a free name, and the launch notice says so.

#include "Vistrel/capture/RecordingRecovery.h"
#include "Vistrel/capture/RecordingWriter.h"
#include "Vistrel/capture/TakeLog.h"
#include "Vistrel/shell/LaunchRecovery.h"
#include "VistrelCore/inputs/InputLogJournal.h"
#include "VistrelCore/project/ProjectStore.h"

#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

namespace vistrel {
namespace {

// Appends `seconds` of frames (and, for sound files, audio) without waiting for real time.
void appendMedia(RecordingWriter& writer, double seconds, bool video) {
    if (video) {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        for (int frame = 0; frame < int(seconds * 30); ++frame) {
            writer.appendVideo(picture, *SampleTime::fromSeconds(frame / 30.0, 600));
            // The queue is short; give the encoder a moment now and then.
            if (frame % 6 == 5) std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
        return;
    }
    for (int buffer = 0; buffer < int(seconds * 50); ++buffer) {
        AudioSample sample;
        sample.time = *SampleTime::fromSeconds(buffer / 50.0, 48000);
        sample.samples.assign(960, 0.1f);
        writer.appendAudio(std::move(sample));
    }
}

void writeSound(const QString& path, double seconds) {
    RecordingWriter writer(path);
    writer.configureAudio(1, 48000);
    appendMedia(writer, seconds, false);
    writer.finish(std::nullopt);
}

// A finished video file ending exactly at `seconds`.
void writeVideo(const QString& path, double seconds) {
    RecordingWriter writer(path);
    writer.configureVideo(320, 240, RecordingWriter::VideoCodec::h264, 30);
    appendMedia(writer, seconds, true);
    writer.finish(SampleTime::fromSeconds(seconds, 600));
}

// What a take killed mid-way leaves: the screen file as it stood on disk while still being written.
void writeCutOffScreen(const QString& path, const QString& scratch) {
    RecordingWriter::Options options;
    options.videoQueueCapacity = 400;
    RecordingWriter writer(scratch, options);
    writer.configureVideo(320, 240, RecordingWriter::VideoCodec::h264, 30);
    appendMedia(writer, 5.0, true);
    // Let the writer's thread catch up and write its fragments.
    for (int waited = 0; waited < 100 && writer.counts().videoAppended < 150; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(QFile::copy(scratch, path));
    writer.finish(std::nullopt);
}

ProjectPackage makePackage(const QString& folder, const QString& name, RecordingState state) {
    ProjectPackage package(ProjectStore::createPackage(name, folder));
    Project project(name);
    project.state = state;
    package.save(project);
    return package;
}

class RecordingRecoveryTest : public storetest::StoreTest {};

TEST_F(RecordingRecoveryTest, InterruptedTakesAreRecoveredOrSetAside) {
    const QString folder = projectsFolder();
    const ProjectPackage killed = makePackage(folder, QStringLiteral("Killed"), RecordingState::recording);
    writeCutOffScreen(killed.fileURL("screen.mov"), path("scratch.mov"));
    writeSound(killed.fileURL("mic.mov"), 0.4);
    writeSound(killed.fileURL("mic.m4a"), 1.0);
    writeVideo(killed.fileURL("camera.mov"), 0.4);
    InputLog flushed;
    flushed.clicks.push_back(ClickEvent{});
    flushed.clicks.back().t = 1.0;
    killed.saveInputLog(flushed, killed.load());

    // A take with neither microphone nor camera.
    const ProjectPackage screenOnly = makePackage(folder, QStringLiteral("Screen only"), RecordingState::recording);
    writeCutOffScreen(screenOnly.fileURL("screen.mov"), path("scratch-screen-only.mov"));

    const ProjectPackage broken = makePackage(folder, QStringLiteral("Broken"), RecordingState::recording);
    QFile::copy(killed.fileURL("mic.m4a"), broken.fileURL("mic.mov"));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Broken.vistrel-unrecoverable"))) << "the first set-aside name is taken";

    const ProjectPackage finished = makePackage(folder, QStringLiteral("Finished"), RecordingState::ready);
    const ProjectPackage damaged = makePackage(folder, QStringLiteral("Damaged"), RecordingState::recording);
    writeBytes(damaged.projectFile(), "{ not json");
    const ProjectPackage held = makePackage(folder, QStringLiteral("Held"), RecordingState::recording);
    const QByteArray finishedBytes = readBytes(finished.projectFile());

    const RecordingRecovery::Result result = RecordingRecovery::recoverInterruptedRecordings(folder, held.url);

    ASSERT_EQ(result.recovered.size(), 2u);
    EXPECT_NE(std::find(result.recovered.begin(), result.recovered.end(), killed), result.recovered.end());
    EXPECT_NE(std::find(result.recovered.begin(), result.recovered.end(), screenOnly), result.recovered.end());
    const Project recovered = killed.load();
    EXPECT_EQ(recovered.state, RecordingState::recovered);
    EXPECT_EQ(recovered.media.microphone, QStringLiteral("mic.m4a")) << "mic.mov lasts only 0.4 s";
    EXPECT_FALSE(recovered.media.camera) << "a camera file of 0.4 s is not used";
    EXPECT_GE(recovered.sourceDuration, 3.9) << "the fragments written before the kill";
    EXPECT_EQ(recovered.capture.pixelWidth, 320);
    EXPECT_EQ(killed.readInputLog(recovered).clicks.size(), 1u);
    // The log the Studio's "Heads up" alert opens says what was recovered.
    const QByteArray log = readBytes(killed.fileURL(TakeLog::fileName));
    EXPECT_TRUE(log.contains("recovered after an unexpected quit")) << log.toStdString();
    EXPECT_TRUE(log.contains("microphone file: mic.m4a\ncamera file: none usable")) << log.toStdString();
    // Nothing stopped the take: it ended when the application did.
    EXPECT_FALSE(log.contains("stopped via: remote")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("stopped via: nothing; the take ended when Vistrel quit\n")) << log.toStdString();
    // A device the take did not record is not called unusable.
    const QByteArray screenOnlyLog = readBytes(screenOnly.fileURL(TakeLog::fileName));
    EXPECT_TRUE(screenOnlyLog.contains("recovered after an unexpected quit\nmicrophone: none recorded\nstopped via: "))
        << screenOnlyLog.toStdString();
    EXPECT_FALSE(screenOnlyLog.contains("camera")) << screenOnlyLog.toStdString();

    const QString setAside = QDir(folder).filePath(QStringLiteral("Broken 2.vistrel-unrecoverable"));
    EXPECT_EQ(result.setAside, std::vector<QString>{setAside});
    EXPECT_TRUE(QFileInfo(QDir(setAside).filePath("mic.mov")).isFile()) << "its files move with it";
    EXPECT_FALSE(QFileInfo::exists(broken.url));

    EXPECT_EQ(readBytes(finished.projectFile()), finishedBytes);
    EXPECT_EQ(readBytes(damaged.projectFile()), QByteArray("{ not json"));
    EXPECT_EQ(held.load().state, RecordingState::recording);

    EXPECT_EQ(RecordingRecovery::notice(result),
              QStringLiteral("Recovered 2 recordings after an unexpected quit. 1 interrupted recording couldn't be "
                             "recovered. The files were kept in “Broken 2.vistrel-unrecoverable” in your projects folder."));
}

TEST_F(RecordingRecoveryTest, TheLaunchRecoveryLeavesATakeStartedMeanwhileAlone) {
    const QString folder = projectsFolder();
    makePackage(folder, QStringLiteral("Broken"), RecordingState::recording);
    // Every pool thread is kept busy, so the recovery's work begins only after the take below.
    std::promise<void> release;
    const std::shared_future<void> gate = release.get_future().share();
    QThreadPool& pool = *QThreadPool::globalInstance();
    for (int thread = 0; thread < pool.maxThreadCount(); ++thread) pool.start([gate] { gate.wait(); });
    QObject context;
    std::optional<std::optional<QString>> answered;
    LaunchRecovery::run(folder, std::nullopt, &context,
                        [&](const LaunchRecovery::Outcome& outcome) {
                            answered = outcome.notice;
                            EXPECT_FALSE(outcome.firstRecovered) << "nothing was recovered";
                        });
    // A take the recorder starts while the recovery waits for its thread.
    const ProjectPackage started = makePackage(folder, QStringLiteral("Started"), RecordingState::recording);
    release.set_value();
    for (int waited = 0; waited < 200 && !answered; ++waited) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ASSERT_TRUE(answered) << "the notice never came back to the main thread";
    EXPECT_EQ(*answered, QStringLiteral("1 interrupted recording couldn't be recovered. The files were kept in "
                                        "“Broken.vistrel-unrecoverable” in your projects folder."));
    EXPECT_EQ(started.load().state, RecordingState::recording);
}

// A take killed while its journal's last append was still being written: the log is rebuilt
// from every whole record, becomes the package's input log and replaces the journal.
TEST_F(RecordingRecoveryTest, AKilledTakesJournalBecomesItsInputLog) {
    const ProjectPackage killed = makePackage(projectsFolder(), QStringLiteral("Killed"), RecordingState::recording);
    writeCutOffScreen(killed.fileURL("screen.mov"), path("scratch.mov"));
    const Project project = killed.load();
    InputLogJournal::Entries flushed;
    flushed.cursor = {{0.5, 0.25, 0.25, 0}, {1.0, 0.5, 0.5, 0}};
    flushed.clicks = {{0, ClickEvent{1.0, 0.5, 0.5, MouseButton::left, 1, std::nullopt}}};
    InputLogJournal::Entries torn;
    torn.cursor = {{1.5, 0.75, 0.75, 0}};
    const QByteArray tornBytes = InputLogJournal::encode(torn);
    writeBytes(killed.inputLogJournalFile(project),
               InputLogJournal::encode(flushed) + tornBytes.left(tornBytes.size() / 2));

    const RecordingRecovery::Result result = RecordingRecovery::recoverInterruptedRecordings(projectsFolder());
    ASSERT_EQ(result.recovered.size(), 1u);
    const Project recovered = killed.load();
    const InputLog log = killed.readInputLog(recovered);
    EXPECT_EQ(log.cursor, flushed.cursor);
    ASSERT_EQ(log.clicks.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(killed.inputLogJournalFile(recovered)));
}

TEST_F(RecordingRecoveryTest, NothingToRecoverChangesNothing) {
    makePackage(projectsFolder(), QStringLiteral("Done"), RecordingState::ready);
    const RecordingRecovery::Result result = RecordingRecovery::recoverInterruptedRecordings(projectsFolder());
    EXPECT_TRUE(result.recovered.empty());
    EXPECT_TRUE(result.setAside.empty());
    EXPECT_FALSE(RecordingRecovery::notice(result));
    EXPECT_TRUE(RecordingRecovery::recoverInterruptedRecordings(path("missing")).recovered.empty());
}

} // namespace
} // namespace vistrel
