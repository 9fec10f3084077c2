#include "Render/export/Exporter.h"
#include "Render/export/VideoExporter.h"

#include "Render/export/ExportError.h"
#include "Render/export/MovieFrames.h"
#include "Render/media/AudioDecoder.h"
#include "Render/media/MediaError.h"
#include "VistrelCore/support/CancellationError.h"

#include "render/media/FFprobe.h"
#include "render/support/MediaFixtures.h"
#include "render/support/PackageFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

class VideoExporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_FFMPEG();
        if (!hasFfprobeCommand()) GTEST_SKIP() << "the ffprobe command is not installed";
        ASSERT_TRUE(fixture.add(countingVideo("screen-4s.mov", 4), "screen.mov"));
        ASSERT_TRUE(fixture.add(tone("mic-4s.mov", 4), "mic.mov"));
        fixture.project.media.microphone = QStringLiteral("mic.mov");
        fixture.project.sourceDuration = 4;
        fixture.project.capture.frameRate = 30;
    }

    QString destination(const QString& name) const { return QDir(output.path()).filePath(name); }

    ExportResult exportTo(const QString& path, const ExportSettings& settings) {
        ExportProgress progress([this](double fraction) { reported.push_back(fraction); });
        return Exporter::exportProject(fixture.project, fixture.package, settings, path, progress);
    }

    // Files in the output folder, hidden ones too.
    QStringList outputFiles() const {
        return QDir(output.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    static ExportSettings small(ExportSettings::Format format = ExportSettings::Format::mp4,
                                ExportSettings::Codec codec = ExportSettings::Codec::h264) {
        return ExportSettings(format, codec, 144, 30);
    }

    static double duration(const QJsonObject& probed, const QString& type) {
        return streamOfType(probed, type)[QStringLiteral("duration")].toString().toDouble();
    }

    PackageFixture fixture;
    QTemporaryDir output;
    std::vector<double> reported;
};

// While it lives, every file this process writes takes at most `bytes`: a write past that fails
// as a full disk's would (with EFBIG, "File too large"), the signal it would raise ignored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*previous_)(int) = SIG_DFL;
};

} // namespace

TEST_F(VideoExporterTest, ADefaultProjectExportsFullHDH264WithSoundAndTheIndexFirst) {
    fixture.project.sourceDuration = 2;
    fixture.project.meta.description = QStringLiteral("A short walkthrough");
    const QString path = destination(QStringLiteral("Demo.mp4"));
    const ExportResult result = exportTo(path, ExportSettings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 1080, 30));
    EXPECT_EQ(result.path, path);
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("Demo.mp4")});

    const QJsonObject probed = probe(path);
    const QJsonObject video = streamOfType(probed, QStringLiteral("video"));
    EXPECT_EQ(video[QStringLiteral("codec_name")].toString(), QStringLiteral("h264"));
    EXPECT_EQ(video[QStringLiteral("width")].toInt(), 1920);
    EXPECT_EQ(video[QStringLiteral("height")].toInt(), 1080);
    EXPECT_EQ(video[QStringLiteral("pix_fmt")].toString(), QStringLiteral("yuv420p"));
    EXPECT_EQ(video[QStringLiteral("r_frame_rate")].toString(), QStringLiteral("30/1"));
    for (const char* tag : {"color_primaries", "color_transfer", "color_space"})
        EXPECT_EQ(video[QLatin1String(tag)].toString(), QStringLiteral("bt709")) << tag;
    EXPECT_NEAR(duration(probed, QStringLiteral("video")), 2, 0.05);

    const QJsonObject audio = streamOfType(probed, QStringLiteral("audio"));
    EXPECT_EQ(audio[QStringLiteral("codec_name")].toString(), QStringLiteral("aac"));
    EXPECT_EQ(audio[QStringLiteral("sample_rate")].toString(), QStringLiteral("48000"));
    // The encoder's priming is hidden: the sound starts with the pictures and lasts as long.
    EXPECT_NEAR(audio[QStringLiteral("start_time")].toString().toDouble(), 0, 0.001);
    EXPECT_NEAR(duration(probed, QStringLiteral("audio")), 2, 0.03);

    const QJsonObject tags = probed[QStringLiteral("format")].toObject()[QStringLiteral("tags")].toObject();
    EXPECT_EQ(tags[QStringLiteral("title")].toString(), QStringLiteral("Fixture"));
    EXPECT_EQ(tags[QStringLiteral("description")].toString(), QStringLiteral("A short walkthrough"));

    const std::vector<QByteArray> boxes = topLevelBoxes(path);
    const auto moov = std::find(boxes.begin(), boxes.end(), "moov");
    const auto mdat = std::find(boxes.begin(), boxes.end(), "mdat");
    ASSERT_NE(moov, boxes.end());
    ASSERT_NE(mdat, boxes.end());
    EXPECT_LT(moov, mdat);

    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(std::count(reported.begin(), reported.end(), 1.0), 1);
}

TEST_F(VideoExporterTest, ContainerCodecAndCutsShapeTheFile) {
    const struct {
        const char* name;
        ExportSettings settings;
        std::vector<Cut> cuts;
        const char* codecTag;
        double seconds;
    } cases[] = {
        {"cut.mp4", small(), {Cut({1, 3}, Cut::Reason::manual)}, "avc1", 2},
        {"hevc.mov", small(ExportSettings::Format::mov, ExportSettings::Codec::hevc), {}, "hvc1", 4},
    };
    for (const auto& c : cases) {
        fixture.project.timeline.cuts = c.cuts;
        const QString path = destination(QLatin1String(c.name));
        exportTo(path, c.settings);
        const QJsonObject probed = probe(path);
        const QJsonObject video = streamOfType(probed, QStringLiteral("video"));
        EXPECT_EQ(video[QStringLiteral("codec_tag_string")].toString(), QLatin1String(c.codecTag)) << c.name;
        EXPECT_EQ(video[QStringLiteral("height")].toInt(), 144) << c.name;
        EXPECT_NEAR(duration(probed, QStringLiteral("video")), c.seconds, 0.05) << c.name;
        EXPECT_NEAR(duration(probed, QStringLiteral("audio")), c.seconds, 0.03) << c.name;
    }
    EXPECT_TRUE(probe(destination(QStringLiteral("hevc.mov")))[QStringLiteral("format")]
                    .toObject()[QStringLiteral("format_name")]
                    .toString()
                    .contains(QStringLiteral("mov")));
}

TEST_F(VideoExporterTest, ClickSoundsReachTheExportedMovie) {
    // No recorded sound at all: whatever the movie plays comes from the click track.
    fixture.project.media.microphone.reset();
    fixture.project.updateLook([](Look& look) { look.cursor.clickSound = true; });
    InputLog log;
    for (const double t : {0.5, 1.5, 2.5})
        log.clicks.push_back(ClickEvent{t, 0.5, 0.5, MouseButton::left, 1, std::nullopt});
    fixture.package.saveInputLog(log, fixture.project);

    const QString path = destination(QStringLiteral("clicks.mp4"));
    exportTo(path, small());
    ASSERT_FALSE(streamOfType(probe(path), QStringLiteral("audio")).isEmpty());

    // Sound right after each click, silence well between them.
    AudioDecoder decoder(path);
    const auto loudness = [&](double from) {
        return rms(decoder.read(*MediaTime::fromSeconds(from), AudioDecoder::kSampleRate / 20));
    };
    for (const double t : {0.5, 1.5, 2.5}) {
        EXPECT_GT(loudness(t), 0.005) << t;
        EXPECT_LT(loudness(t + 0.4), 0.0005) << t;
    }
}

TEST_F(VideoExporterTest, ASpanWritesOnlyItsFramesAndTheirSoundFromTheStartOfTheFile) {
    const struct {
        const char* name;
        Exporter::ExportSpan span;
        int frames;
    } cases[] = {
        {"inside", {30, 45}, 45},
        {"past the end", {100, 1000}, 20}, // the 4 s edit has 120 frames
        {"at the start", {0, 15}, 15},
    };
    for (const auto& c : cases) {
        const QString path = destination(QStringLiteral("span-%1.mp4").arg(QLatin1String(c.name)));
        ExportProgress progress;
        Exporter::exportVideo(fixture.project, fixture.package, small(), path, progress, {}, c.span);
        const QJsonObject probed = probe(path);
        const QJsonObject video = streamOfType(probed, QStringLiteral("video"));
        EXPECT_EQ(video[QStringLiteral("nb_frames")].toString().toInt(), c.frames) << c.name;
        EXPECT_NEAR(video[QStringLiteral("start_time")].toString().toDouble(), 0, 0.001) << c.name;
        EXPECT_NEAR(duration(probed, QStringLiteral("video")), c.frames / 30.0, 0.05) << c.name;
        EXPECT_NEAR(duration(probed, QStringLiteral("audio")), c.frames / 30.0, 0.03) << c.name;
    }
    ExportProgress progress;
    EXPECT_THROW(Exporter::exportVideo(fixture.project, fixture.package, small(), destination(QStringLiteral("none.mp4")),
                                       progress, {}, Exporter::ExportSpan{120, 10}),
                 ExportError);
}

// What the benchmarks hand x264 alone: the pictures the export encodes, drawn the same way.
TEST_F(VideoExporterTest, TheExportsFramesComeInOrderFromTheSpansStartAtTheStreamsSize) {
    Exporter::MovieFrames frames(fixture.project, fixture.package, small(), Exporter::ExportSpan{30, 12});
    EXPECT_EQ(frames.count(), 12);
    EXPECT_FALSE(frames.next()) << "nothing before drawing starts";
    frames.cancel();
    frames.startDrawing();
    std::vector<MediaTime> times;
    while (const std::optional<ComposedFrame> frame = frames.next()) {
        EXPECT_EQ(frame->picture.size(), QSize(frames.video().width, frames.video().height));
        times.push_back(frame->time - frames.fileStart());
    }
    ASSERT_EQ(times.size(), 12u);
    EXPECT_EQ(times.front(), MediaTime());
    EXPECT_NEAR((times.back() - times.front()).seconds(), 11 / 30.0, 0.001);
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()) && std::adjacent_find(times.begin(), times.end()) == times.end());
    EXPECT_THROW(Exporter::MovieFrames(fixture.project, fixture.package, small(), Exporter::ExportSpan{120, 10}),
                 ExportError);
}

TEST_F(VideoExporterTest, FailuresAndStopsLeaveTheDestinationAsItWas) {
    const QString path = destination(QStringLiteral("Existing.mp4"));
    {
        QFile existing(path);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    const auto expectUntouched = [&](const char* what) {
        QFile existing(path);
        ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
        EXPECT_EQ(existing.readAll(), QByteArray("keep me")) << what;
        EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("Existing.mp4")}) << what;
    };

    fixture.project.timeline.cuts = {Cut({0, 4}, Cut::Reason::manual)};
    try {
        exportTo(path, small());
        ADD_FAILURE() << "an empty edit exported";
    } catch (const ExportError& error) {
        EXPECT_EQ(error.description(), QStringLiteral("Nothing to export \u2014 the edit is empty."));
    }
    expectUntouched("empty edit");

    // A stop while encoding (or, on a fast machine, before the move) throws and cleans up.
    fixture.project.timeline.cuts.clear();
    std::stop_source stop;
    ExportProgress progress([&](double) { stop.request_stop(); });
    EXPECT_THROW(Exporter::exportProject(fixture.project, fixture.package, small(), path, progress, stop.get_token()),
                 CancellationError);
    expectUntouched("stopped");

    // The destination can be exported to again at once.
    EXPECT_NO_THROW(exportTo(path, small()));
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("Existing.mp4")});
}

// The disk fills while the file's header, its first frames or its index (written last) goes out.
// Frames are being drawn on the pool meanwhile: the export stops them before the buffers they
// draw into go, says what failed, and leaves the destination as it was, with no partial file.
TEST_F(VideoExporterTest, AWriteFailureAtAnyStageStopsTheExportCleanly) {
    // A noisy screen makes a file many times the writer's buffer, so frames reach the disk while
    // others are still drawn.
    ASSERT_TRUE(fixture.add(countingVideo("noisy-screen-4s.mov", 4, 30, ",noise=alls=90:allf=t"), "noisy.mov"));
    fixture.project.media.screen = QStringLiteral("noisy.mov");
    ExportSettings settings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 720, 30);
    const QString measured = destination(QStringLiteral("Measured.mp4"));
    exportTo(measured, settings);
    const qint64 whole = QFileInfo(measured).size();
    ASSERT_GT(whole, 0);
    ASSERT_TRUE(QFile::remove(measured));

    const QString path = destination(QStringLiteral("Out.mp4"));
    const struct {
        const char* stage;
        qint64 room;
        int runs; // more where drawings are still running when writing fails
    } cases[] = {
        {"header", 0, 1},
        {"first frames", whole / 4, 3},
        {"index", whole - 1, 1}, // every frame fits; the index that completes the file does not
    };
    for (const auto& c : cases) {
        for (int run = 0; run < c.runs; ++run) {
            std::optional<QString> failure;
            {
                const FileSizeLimit limit(rlim_t(c.room));
                try {
                    exportTo(path, settings);
                } catch (const MediaError& error) {
                    failure = error.description();
                }
            }
            ASSERT_TRUE(failure) << c.stage << ": the export succeeded";
            EXPECT_EQ(*failure, QStringLiteral("Writing “Out.mp4” failed: File too large.")) << c.stage;
            EXPECT_EQ(outputFiles(), QStringList()) << c.stage;
        }
    }
    // Nothing of the failures holds the destination: it exports at once.
    EXPECT_NO_THROW(exportTo(path, small()));
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("Out.mp4")});
}

TEST(VideoExporterMetadata, TheTitleFallsBackToTheProjectName) {
    Project project(QStringLiteral("Demo"));
    EXPECT_EQ(Exporter::movieMetadata(project), (MediaWriter::Metadata{QStringLiteral("Demo"), QString()}));
    project.meta.title = QStringLiteral("Title");
    project.meta.description = QStringLiteral("About");
    EXPECT_EQ(Exporter::movieMetadata(project), (MediaWriter::Metadata{QStringLiteral("Title"), QStringLiteral("About")}));
}
