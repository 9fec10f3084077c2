#include "Vistrel/capture/RecordingWriter.h"

#include "Render/media/FastStartRewrite.h"
#include "Render/media/VideoDecoder.h"

#include "tests/app/recording/TestPattern.h"
#include "tests/support/MediaProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <thread>

namespace vistrel {
namespace {

using test::at;
using test::sine;
using test::testPattern;

constexpr QSize kSize(320, 240);

// The tests hand frames over faster than real time: a queue that holds them all.
RecordingWriter::Options roomy() {
    RecordingWriter::Options options;
    options.videoQueueCapacity = 1000;
    return options;
}

TEST(RecordingWriterTest, BitRatesFollowPixelCountAndFrameRate) {
    struct Case {
        int width, height, frameRate, expected;
    };
    const Case cases[] = {
        {1920, 1080, 60, 8'000'000}, {1920, 1080, 30, 5'600'000}, {1280, 720, 30, 2'800'000},
        {1280, 720, 60, 4'000'000},  {3840, 2160, 60, 25'000'000}, {2880, 1800, 60, 20'000'000},
        {1920, 1080, 31, 8'000'000}, {0, 0, 60, 4'000'000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordingWriter::videoBitRate(c.width, c.height, c.frameRate), c.expected)
            << c.width << "×" << c.height << "@" << c.frameRate;
    EXPECT_EQ(RecordingWriter::audioBitRate(1), 128'000);
    EXPECT_EQ(RecordingWriter::audioBitRate(2), 192'000);
    EXPECT_EQ(RecordingWriter::audioBitRate(6), 192'000);
}

TEST(RecordingWriterTest, SkipsFramesNotLaterThanTheLastOneAndFinishesTheFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.mov"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older take");
    }
    RecordingWriter writer(path, roomy());
    EXPECT_EQ(QFile(path).size(), 0) << "an existing file is replaced";
    writer.configureVideo(kSize.width(), kSize.height(), RecordingWriter::VideoCodec::h264, 30);
    writer.configureAudio(2, 48000);
    writer.appendAudio(sine(0, 4800, 2)); // before the first frame: discarded, not counted
    writer.appendVideo(testPattern(kSize, 0), at(0));
    writer.appendVideo(testPattern(kSize, 1), at(0)); // a second frame at 0 must not break the file
    for (int frame = 1; frame < 30; ++frame) writer.appendVideo(testPattern(kSize, frame), at(frame / 30.0));
    writer.appendVideo(testPattern(kSize, 5), at(0.5)); // earlier than the last
    for (int block = 0; block < 10; ++block) writer.appendAudio(sine(block * 0.1, 4800, 2));
    writer.finish(at(1.5));

    EXPECT_EQ(writer.statusLine(),
              QStringLiteral("screen.mov: status=2 started=true video=32 videoDropped=0 audio=10 audioDropped=0 error=none"))
        << writer.statusLine().toStdString() << ": the end time adds the last picture twice";
    EXPECT_TRUE(writer.isHealthy());
    const std::optional<MediaProbe> probe = MediaProbe::read(path);
    ASSERT_TRUE(probe);
    ASSERT_TRUE(probe->stream(QStringLiteral("video")));
    ASSERT_TRUE(probe->stream(QStringLiteral("audio")));
    EXPECT_EQ(probe->stream(QStringLiteral("video"))->codecName, QStringLiteral("h264"));
    EXPECT_EQ(probe->stream(QStringLiteral("audio"))->codecName, QStringLiteral("aac"));
    EXPECT_NEAR(probe->durationSeconds, 1.5, 0.1);
}

// Stopping a long take must not cost time in proportion to its length: the finish leaves every
// byte written during the take where it is (same file, same start) and only appends its last
// fragment and the fragments' index, which the Studio's decoder then finds its key frames in.
TEST(RecordingWriterTest, FinishingALongTakeAppendsToItsFileWithoutCopyingIt) {
    struct Case {
        const char* name;
        bool video;
        int channels;
    };
    const Case cases[] = {{"screen with system sound", true, 2}, {"screen alone", true, 0}, {"microphone", false, 1}};
    constexpr int kSeconds = 24;
    constexpr int kRate = 30;
    constexpr QSize kSmall(160, 120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("take.mov"));
        const auto inode = [&path] {
            struct stat status {};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : ino_t(0);
        };
        QByteArray recorded;
        ino_t recordedInode = 0;
        RecordingWriter::Options options = roomy();
        options.videoQueueCapacity = kSeconds * kRate;
        options.beforeFinishing = [&] {
            recordedInode = inode();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) recorded = file.readAll();
        };
        RecordingWriter writer(path, options);
        if (c.video) writer.configureVideo(kSmall.width(), kSmall.height(), RecordingWriter::VideoCodec::h264, kRate);
        if (c.channels > 0) writer.configureAudio(c.channels, 48000);
        for (int frame = 0; frame < kSeconds * kRate; ++frame) {
            if (c.video) writer.appendVideo(testPattern(kSmall, frame), at(double(frame) / kRate));
            if (c.channels > 0 && frame % 3 == 0) writer.appendAudio(sine(double(frame) / kRate, 4800, c.channels));
        }
        writer.finish(at(kSeconds));
        ASSERT_TRUE(writer.isHealthy()) << writer.statusLine().toStdString();

        ASSERT_GT(recorded.size(), 0) << "the take's fragments were on the disk before its finish";
        EXPECT_EQ(inode(), recordedInode) << "no other file was renamed over the take's";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_GT(file.size(), recorded.size());
        EXPECT_TRUE(file.read(recorded.size()) == recorded) << "what the take wrote before its finish stays as it was";

        const std::optional<MediaProbe> probe = MediaProbe::read(path);
        ASSERT_TRUE(probe);
        EXPECT_NEAR(probe->durationSeconds, kSeconds, 0.05);
        if (!c.video) continue;
        VideoDecoder decoder(path);
        const std::vector<MediaTime> keys =
            decoder.keyFrames(MediaTimeRange{MediaTime(), *MediaTime::fromSeconds(kSeconds)});
        ASSERT_FALSE(keys.empty());
        EXPECT_NEAR(keys.back().seconds(), kSeconds - RecordingWriter::kFragmentSeconds, 0.05)
            << "the index reaches the last fragment";
        for (std::size_t i = 1; i < keys.size(); ++i)
            EXPECT_NEAR((keys[i] - keys[i - 1]).seconds(), RecordingWriter::kFragmentSeconds, 0.05);
        EXPECT_TRUE(decoder.frameAt(*MediaTime::fromSeconds(kSeconds - 0.5)));
    }
}

TEST(RecordingWriterTest, EndTimesBeforeTheLastFrameAreIgnoredAndSoundPastTheEndIsCut) {
    struct Case {
        const char* name;
        double endAt;
        double expectedDuration;
    };
    const Case cases[] = {{"before the last frame", 0.5, 1.2}, {"before the end of the sound", 1.1, 1.1}};
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("screen.mov"));
        RecordingWriter writer(path, roomy());
        writer.configureVideo(kSize.width(), kSize.height(), RecordingWriter::VideoCodec::h264, 30);
        writer.configureAudio(1, 48000);
        for (int frame = 0; frame < 30; ++frame) writer.appendVideo(testPattern(kSize, frame), at(frame / 30.0));
        writer.appendAudio(sine(0, 48000 * 12 / 10));
        writer.finish(at(c.endAt));
        const std::optional<MediaProbe> probe = MediaProbe::read(path);
        ASSERT_TRUE(probe) << c.name;
        EXPECT_NEAR(probe->durationSeconds, c.expectedDuration, 0.1) << c.name;
    }
}

TEST(RecordingWriterTest, AnEndAFrameAndLessThanATickAfterTheLastFrameDropsNothing) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.mov"));
    RecordingWriter writer(path, roomy());
    writer.configureVideo(kSize.width(), kSize.height(), RecordingWriter::VideoCodec::h264, 30);
    for (int frame = 0; frame < 30; ++frame) writer.appendVideo(testPattern(kSize, frame), at(frame / 30.0));
    // A grab loop stopped as it woke for the next frame: the end lies a frame and 50 µs (under
    // half of a 1/6000 s tick) after the last one.
    writer.finish(SampleTime::fromSeconds(1.0 + 50e-6, 1'000'000'000));
    EXPECT_EQ(writer.statusLine(),
              QStringLiteral("screen.mov: status=2 started=true video=30 videoDropped=0 audio=0 audioDropped=0 error=none"));
    const std::optional<MediaProbe> probe = MediaProbe::read(path);
    ASSERT_TRUE(probe);
    EXPECT_NEAR(probe->durationSeconds, 1.0, 0.05);
}

TEST(RecordingWriterTest, AnAudioOnlyFileStartsWithItsFirstBufferAndPadsGapsWithSilence) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mic.mov"));
    RecordingWriter writer(path, roomy());
    writer.configureAudio(1, 48000);
    writer.appendAudio(sine(0.5, 4800));
    writer.appendAudio(sine(1.0, 4800));
    AudioSample wrongRate = sine(1.2, 4410);
    wrongRate.sampleRate = 44100;
    writer.appendAudio(wrongRate);
    writer.finish(std::nullopt);
    EXPECT_EQ(writer.statusLine(),
              QStringLiteral("mic.mov: status=2 started=true video=0 videoDropped=0 audio=2 audioDropped=1 error=none"));
    const std::optional<MediaProbe> probe = MediaProbe::read(path);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->stream(QStringLiteral("audio"))->sampleRate, 48000);
    EXPECT_EQ(probe->stream(QStringLiteral("audio"))->channels, 1);
    EXPECT_NEAR(probe->durationSeconds, 1.1, 0.05);
}

TEST(RecordingWriterTest, FinishingAWriterThatNeverStartedCancelsItAndLeavesNoFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("camera.mov"));
    RecordingWriter writer(path, roomy());
    writer.finish(at(3));
    EXPECT_EQ(writer.status(), RecordingWriter::Status::cancelled);
    EXPECT_FALSE(writer.isHealthy());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(writer.statusLine(),
              QStringLiteral("camera.mov: status=4 started=false video=0 videoDropped=0 audio=0 audioDropped=0 error=none"));
}

// A take opens its encoder before its clock starts: the file is the same, and a take that ends
// before its first frame still leaves none.
TEST(RecordingWriterTest, AnEncoderOpenedBeforeTheFirstFrameWritesTheSameFileOrNone) {
    for (const int frames : {30, 0}) {
        SCOPED_TRACE(frames);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("screen.mov"));
        RecordingWriter writer(path, roomy());
        EXPECT_FALSE(writer.awaitOpened(0)) << "nothing was asked to open";
        writer.configureVideo(kSize.width(), kSize.height(), RecordingWriter::VideoCodec::h264, 30);
        writer.open();
        ASSERT_TRUE(writer.awaitOpened(30));
        EXPECT_FALSE(writer.hasStarted()) << "opened is not started: no sample was written";
        for (int frame = 0; frame < frames; ++frame) writer.appendVideo(testPattern(kSize, frame), at(frame / 30.0));
        writer.finish(at(1.5));
        if (frames == 0) {
            EXPECT_EQ(writer.status(), RecordingWriter::Status::cancelled);
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        EXPECT_EQ(writer.statusLine(), QStringLiteral("screen.mov: status=2 started=true video=32 videoDropped=0 "
                                                      "audio=0 audioDropped=0 error=none"));
        const std::optional<MediaProbe> probe = MediaProbe::read(path);
        ASSERT_TRUE(probe);
        EXPECT_NEAR(probe->durationSeconds, 1.5, 0.1);
    }
}

TEST(RecordingWriterTest, AFinishThatTimesOutReportsItAndKeepsTheFragmentedFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.mov"));
    std::optional<WriterError> reported;
    {
        RecordingWriter::Options options = roomy();
        options.beforeFinishing = [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); };
        RecordingWriter writer(path, options);
        writer.setOnFailure([&](const WriterError& error) { reported = error; });
        writer.configureVideo(kSize.width(), kSize.height(), RecordingWriter::VideoCodec::h264, 30);
        for (int frame = 0; frame < 90; ++frame) writer.appendVideo(testPattern(kSize, frame), at(frame / 30.0));
        // The file opens with its first frame; on a busy machine that can take longer than the
        // time-out, and the time-out is meant to catch the finish, not the opening.
        for (int tries = 0; !writer.isHealthy() && tries < 1000; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(writer.isHealthy());
        writer.finish(at(3), 0.05);
        EXPECT_EQ(writer.failure(), (WriterError{WriterError::Kind::timedOut, {}}));
        EXPECT_FALSE(writer.isHealthy());
        EXPECT_TRUE(writer.statusLine().startsWith(QStringLiteral("screen.mov: status=4 started=true video=")));
        EXPECT_TRUE(writer.statusLine().endsWith(QStringLiteral(" error=timedOut")));
        EXPECT_EQ(WriterError{WriterError::Kind::timedOut}.description(),
                  QStringLiteral("Finishing the recording file took too long (is the disk or network volume responding?)."));
    }
    EXPECT_EQ(reported, (WriterError{WriterError::Kind::timedOut, {}}));
    const std::optional<MediaProbe> probe = MediaProbe::read(path);
    ASSERT_TRUE(probe) << "the fragmented file stays readable";
    ASSERT_TRUE(probe->stream(QStringLiteral("video")));
    EXPECT_EQ(probe->stream(QStringLiteral("video"))->frames, 90);
}

TEST(RecordingWriterTest, HevcFilesCarryTheHvc1Tag) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.mov"));
    RecordingWriter writer(path, roomy());
    writer.configureVideo(kSize.width() + 1, kSize.height() + 1, RecordingWriter::VideoCodec::hevc, 30);
    for (int frame = 0; frame < 10; ++frame) writer.appendVideo(testPattern(kSize, frame), at(frame / 30.0));
    writer.finish(std::nullopt);
    const std::optional<MediaProbe> probe = MediaProbe::read(path);
    ASSERT_TRUE(probe);
    const MediaProbe::Stream* video = probe->stream(QStringLiteral("video"));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->codecName, QStringLiteral("hevc"));
    EXPECT_EQ(video->codecTag, QStringLiteral("hvc1"));
    EXPECT_EQ(QSize(video->width, video->height), kSize) << "odd sides are rounded down to even";
}

// Run by KilledTakeKeepsItsFragments in a child process, which it kills.
TEST(RecordingWriterChild, DISABLED_WritesInRealTimeUntilKilled) {
    const QString path = qEnvironmentVariable("VISTREL_KILLED_TAKE");
    ASSERT_FALSE(path.isEmpty());
    RecordingWriter writer(path, roomy());
    writer.configureVideo(kSize.width(), kSize.height(), RecordingWriter::VideoCodec::h264, 30);
    std::printf("recording\n");
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 30 * 60; ++frame) {
        std::this_thread::sleep_until(start + std::chrono::microseconds(frame * 1'000'000 / 30));
        writer.appendVideo(testPattern(kSize, frame), at(frame / 30.0));
    }
}

TEST(RecordingWriterTest, AKilledTakeKeepsItsFragments) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.mov"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VISTREL_KILLED_TAKE"), path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=RecordingWriterChild.*"), QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted());
    // Counted from the child's first frame, not from its start-up.
    QByteArray output;
    while (!(output += child.readAllStandardOutput()).contains("\nrecording\n"))
        ASSERT_TRUE(child.waitForReadyRead(30000)) << "the child never began recording";
    std::this_thread::sleep_for(std::chrono::milliseconds(3300));
    ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardOutput().toStdString();
    child.kill(); // SIGKILL
    child.waitForFinished();

    const std::optional<MediaProbe> probe = MediaProbe::read(path);
    ASSERT_TRUE(probe);
    const MediaProbe::Stream* video = probe->stream(QStringLiteral("video"));
    ASSERT_TRUE(video);
    EXPECT_GE(probe->durationSeconds, 1.99);
    EXPECT_GE(video->frames, 60);

    // Recovery's rewrite keeps every whole fragment, also when the last one is torn mid-write.
    for (const qint64 tornBytes : {qint64(0), qint64(1500)}) {
        const QString copy = folder.filePath(QStringLiteral("torn-%1.mov").arg(tornBytes));
        ASSERT_TRUE(QFile::copy(path, copy));
        ASSERT_TRUE(QFile::resize(copy, QFileInfo(copy).size() - tornBytes));
        EXPECT_TRUE(rewriteAsFastStart(copy)) << tornBytes;
        const std::optional<MediaProbe> rewritten = MediaProbe::read(copy);
        ASSERT_TRUE(rewritten) << tornBytes;
        EXPECT_GE(rewritten->durationSeconds, probe->durationSeconds - RecordingWriter::kFragmentSeconds - 0.05)
            << "torn by " << tornBytes << " bytes";
    }
}

// Recovery rewrites a killed take's files; a file it cannot read is left byte for byte as it was,
// with nothing beside it.
TEST(RecordingWriterTest, ARewriteThatFailsLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not a movie", QByteArray("just some text, no boxes at all\n").repeated(64)},
        {"a movie's header torn off", QByteArray("\0\0\0\x18" "ftypqt  ", 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("screen.mov"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        EXPECT_FALSE(rewriteAsFastStart(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == c.bytes);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("screen.mov")});
    }
}

} // namespace
} // namespace vistrel
