#include "Render/media/MediaWriter.h"

#include "Render/media/EncoderPicture.h"
#include "Render/media/HardwareVideoEncoding.h"

#include "Render/media/MediaError.h"
#include "tests/render/media/FFprobe.h"
#include "tests/render/support/MediaFixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sched.h>

#include <cmath>
#include <future>
#include <numbers>
#include <thread>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

constexpr int kRate = MediaWriter::kAudioSampleRate;

MediaTime ticks(std::int64_t value) {
    return MediaTime::fromTicks(value);
}

QImage picture(int width, int height, int index) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsv((index * 7) % 360, 200, 220));
    QPainter(&image).fillRect(index % width, 0, 16, height, Qt::white);
    return image;
}

// Stereo: a quiet tone, and a loud burst of 10 ms from `burstAt` seconds.
std::vector<float> tone(double seconds, double burstAt = -1) {
    const auto frames = std::size_t(std::lround(seconds * kRate));
    std::vector<float> samples(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        const bool burst = burstAt >= 0 && t >= burstAt && t < burstAt + 0.01;
        const float value = float((burst ? 0.9 : 0.05) * std::sin(2 * std::numbers::pi * 1000 * t));
        samples[2 * i] = samples[2 * i + 1] = value;
    }
    return samples;
}

MediaWriter::Settings clipSettings(MediaWriter::Container container, MediaWriter::VideoCodec codec) {
    MediaWriter::Settings settings;
    settings.container = container;
    settings.video = MediaWriter::VideoSettings{.width = 320, .height = 240, .codec = codec, .frameRate = 30};
    settings.audio = MediaWriter::AudioSettings{};
    settings.metadata = {.title = QStringLiteral("Größe & Maß"),
                         .description = QStringLiteral("Two seconds.")};
    return settings;
}

// 2 s at 30 frames a second with sound, in the calling order of a renderer: each frame, then the
// sound up to the next frame.
void writeClip(const QString& path, const MediaWriter::Settings& settings, double burstAt = -1) {
    MediaWriter writer(path, settings);
    const std::vector<float> sound = tone(2, burstAt);
    const std::size_t perFrame = kRate / 30 * 2;
    for (int i = 0; i < 60; ++i) {
        EXPECT_TRUE(writer.writeVideoFrame(picture(320, 240, i), ticks(i * 200)));
        writer.writeAudio(std::span(sound).subspan(std::size_t(i) * perFrame, perFrame));
    }
    writer.finish();
}

double number(const QJsonObject& object, const char* key) {
    return object.value(key).toString().toDouble();
}

class MediaWriterFiles : public ::testing::Test {
protected:
    void SetUp() override {
        if (!hasFfprobeCommand()) GTEST_SKIP() << "ffprobe is not installed";
        ASSERT_TRUE(folder.isValid());
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    // The file decoded by the ffmpeg command with `arguments` into a raw file, read back.
    QByteArray decoded(const QString& name, const QStringList& arguments) const {
        const QString output = path("decoded.raw");
        if (!runFfmpeg(QStringList{"-i", path(name)} + arguments + QStringList{output})) return {};
        QFile file(output);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(MediaWriterFiles, ClipsHoldTheAskedStreamsTagsAndIndexPlacement) {
    const struct {
        MediaWriter::Container container;
        MediaWriter::VideoCodec codec;
        const char* fileName;
        const char* codecName;
        const char* codecTag;
        const char* brand;
        const char* descriptionKey; // QuickTime keeps it as the comment
    } cases[] = {
        {MediaWriter::Container::mp4, MediaWriter::VideoCodec::h264, "clip.mp4", "h264", "avc1", "isom",
         "description"},
        {MediaWriter::Container::quickTime, MediaWriter::VideoCodec::hevc, "clip.mov", "hevc", "hvc1", "qt  ",
         "comment"},
        {MediaWriter::Container::mp4, MediaWriter::VideoCodec::hevc, "hevc.mp4", "hevc", "hvc1", "isom",
         "description"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        writeClip(path(c.fileName), clipSettings(c.container, c.codec));
        const QJsonObject probed = probe(path(c.fileName), {"-count_frames"});
        const QJsonObject video = streamOfType(probed, "video");
        EXPECT_EQ(video.value("codec_name").toString(), c.codecName);
        EXPECT_EQ(video.value("codec_tag_string").toString(), c.codecTag);
        EXPECT_EQ(video.value("width").toInt(), 320);
        EXPECT_EQ(video.value("height").toInt(), 240);
        EXPECT_EQ(video.value("pix_fmt").toString(), "yuv420p");
        EXPECT_EQ(video.value("r_frame_rate").toString(), "30/1");
        EXPECT_EQ(video.value("avg_frame_rate").toString(), "30/1");
        EXPECT_EQ(video.value("nb_read_frames").toString(), "60");
        EXPECT_EQ(video.value("color_range").toString(), "tv");
        EXPECT_EQ(video.value("color_space").toString(), "bt709");
        EXPECT_EQ(video.value("color_primaries").toString(), "bt709");
        EXPECT_EQ(video.value("color_transfer").toString(), "bt709");
        EXPECT_NEAR(number(video, "duration"), 2.0, 0.001);

        const QJsonObject audio = streamOfType(probed, "audio");
        EXPECT_EQ(audio.value("codec_name").toString(), "aac");
        EXPECT_EQ(audio.value("sample_rate").toString(), "48000");
        EXPECT_EQ(audio.value("channels").toInt(), 2);
        EXPECT_NEAR(number(audio, "start_time"), 0.0, 0.0001);
        EXPECT_NEAR(number(audio, "duration"), 2.0, 0.001);

        const QJsonObject tags = probed.value("format").toObject().value("tags").toObject();
        EXPECT_EQ(tags.value("major_brand").toString(), c.brand);
        EXPECT_EQ(tags.value("title").toString(), QStringLiteral("Größe & Maß"));
        EXPECT_EQ(tags.value(c.descriptionKey).toString(), "Two seconds.");
        EXPECT_EQ(tags.value("encoder").toString(), MediaWriter::softwareName);

        const auto boxes = topLevelBoxes(path(c.fileName));
        const auto moov = std::find(boxes.begin(), boxes.end(), "moov");
        const auto mdat = std::find(boxes.begin(), boxes.end(), "mdat");
        ASSERT_NE(moov, boxes.end());
        ASSERT_NE(mdat, boxes.end());
        EXPECT_LT(moov, mdat);
    }
}

TEST_F(MediaWriterFiles, LiveCaptureTakesTheHardwareEncoderWhereItOpensAndSoftwareElsewhere) {
    for (const MediaWriter::VideoCodec codec : {MediaWriter::VideoCodec::h264, MediaWriter::VideoCodec::hevc}) {
        const bool hevc = codec == MediaWriter::VideoCodec::hevc;
        SCOPED_TRACE(hevc ? "hevc" : "h264");
        MediaWriter::Settings settings = clipSettings(MediaWriter::Container::quickTime, codec);
        settings.video->encoder = MediaWriter::VideoSettings::Encoder::hardwareWhenAvailable;
        settings.video->frameReordering = false;
        const QString file = path(hevc ? "live-hevc.mov" : "live-h264.mov");
        {
            MediaWriter writer(file, settings);
            const QString software = hevc ? "libx265" : "libx264";
            const QString hardware = hevc ? "hevc_vaapi" : "h264_vaapi";
            EXPECT_EQ(writer.videoEncoderName(), HardwareVideoEncoding::canEncode(codec) ? hardware : software);
            for (int i = 0; i < 30; ++i) EXPECT_TRUE(writer.writeVideoFrame(picture(320, 240, i), ticks(i * 200)));
            writer.finish();
        }
        const QJsonObject video = streamOfType(probe(file, {"-count_frames"}), "video");
        EXPECT_EQ(video.value("codec_name").toString(), hevc ? "hevc" : "h264");
        EXPECT_EQ(video.value("nb_read_frames").toString(), "30");
    }
}

TEST_F(MediaWriterFiles, FragmentedFilesPutAnEmptyIndexFirstAndStayReadable) {
    MediaWriter::Settings settings =
        clipSettings(MediaWriter::Container::quickTime, MediaWriter::VideoCodec::h264);
    settings.fragmentDuration = MediaTime::fromTicks(6000);
    settings.video->frameReordering = false;
    writeClip(path("take.mov"), settings);

    const auto boxes = topLevelBoxes(path("take.mov"));
    EXPECT_GE(std::count(boxes.begin(), boxes.end(), "moof"), 2) << "a fragment a second at least";
    EXPECT_LT(std::find(boxes.begin(), boxes.end(), "moov"), std::find(boxes.begin(), boxes.end(), "moof"));
    const QJsonObject video = streamOfType(probe(path("take.mov"), {"-count_frames"}), "video");
    EXPECT_EQ(video.value("nb_read_frames").toString(), "60");
    EXPECT_EQ(video.value("has_b_frames").toInt(), 0);
}

TEST_F(MediaWriterFiles, FramesKeepTheirOwnTimesAndLateFramesAreDropped) {
    MediaWriter::Settings settings;
    settings.video = MediaWriter::VideoSettings{.width = 64, .height = 48};
    {
        MediaWriter writer(path("vfr.mp4"), settings);
        const struct {
            std::int64_t ticks;
            bool taken;
        } frames[] = {{0, true},     {100, true},  {100, false}, {50, false},
                      {-200, false}, {1234, true}, {6000, true}};
        for (std::size_t i = 0; i < std::size(frames); ++i)
            EXPECT_EQ(writer.writeVideoFrame(picture(64, 48, int(i)), ticks(frames[i].ticks)),
                      frames[i].taken)
                << i;
        EXPECT_EQ(writer.droppedVideoFrames(), 3);
        writer.finish();
    }
    const QJsonObject frames =
        probe(path("vfr.mp4"), {"-show_frames", "-show_entries", "frame=best_effort_timestamp_time"});
    std::vector<double> times;
    for (const QJsonValue& frame : frames.value("frames").toArray())
        times.push_back(frame.toObject().value("best_effort_timestamp_time").toString().toDouble());
    ASSERT_EQ(times.size(), 4u);
    const double expected[] = {0, 100 / 6000.0, 1234 / 6000.0, 1.0};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(times[i], expected[i], 0.0001) << i;
}

TEST_F(MediaWriterFiles, AtAConstantRateEveryFrameLastsOneFrameAtRatesTheTickDoesNotDivide) {
    for (const int fps : {90, 7, 30}) {
        MediaWriter::Settings settings;
        settings.video = MediaWriter::VideoSettings{
            .width = 64, .height = 48, .frameRate = fps, .timing = MediaWriter::VideoSettings::Timing::constantRate};
        {
            MediaWriter writer(path("cfr.mp4"), settings);
            for (int i = 0; i < 12; ++i)
                ASSERT_TRUE(writer.writeVideoFrame(picture(64, 48, i), ticks(std::llround(i * 6000.0 / fps))));
            writer.finish();
        }
        const QJsonObject frames = probe(path("cfr.mp4"), {"-show_frames", "-show_entries", "frame=pts"});
        std::vector<qint64> pts;
        for (const QJsonValue& frame : frames.value("frames").toArray()) pts.push_back(frame.toObject().value("pts").toInteger());
        ASSERT_EQ(pts.size(), 12u) << fps;
        for (std::size_t i = 2; i < pts.size(); ++i)
            EXPECT_EQ(pts[i] - pts[i - 1], pts[1] - pts[0]) << fps << " fps, frame " << i;
        const QJsonObject video = streamOfType(probe(path("cfr.mp4")), "video");
        EXPECT_EQ(video.value("r_frame_rate").toString(), QStringLiteral("%1/1").arg(fps));
        EXPECT_EQ(video.value("avg_frame_rate").toString(), QStringLiteral("%1/1").arg(fps));
        QFile::remove(path("cfr.mp4"));
    }
}

TEST_F(MediaWriterFiles, PicturesMadeOnOtherThreadsEncodeExactlyAsTheirDrawings) {
    SKIP_WITHOUT_FFMPEG();
    MediaWriter::Settings settings;
    settings.video = MediaWriter::VideoSettings{.width = 96, .height = 64};
    const auto drawing = [](int i) { return picture(i % 2 ? 48 : 96, i % 2 ? 32 : 64, i); }; // some scaled
    {
        MediaWriter writer(path("drawings.mp4"), settings);
        for (int i = 0; i < 12; ++i)
            writer.writeVideoFrame(drawing(i), ticks(i * 200));
        writer.finish();
    }
    {
        const EncoderPictureMaker maker(*settings.video);
        std::vector<std::future<EncoderPicture>> made;
        for (int i = 0; i < 12; ++i)
            made.push_back(
                std::async(std::launch::async, [&maker, &drawing, i] { return maker.make(drawing(i)); }));
        MediaWriter writer(path("pictures.mp4"), settings);
        for (int i = 0; i < 12; ++i) {
            const EncoderPicture picture = made[std::size_t(i)].get();
            EXPECT_EQ(picture.size(), QSize(96, 64));
            EXPECT_TRUE(writer.writeVideoFrame(picture, ticks(i * 200)));
        }
        EXPECT_FALSE(writer.writeVideoFrame(maker.make(QImage()), ticks(3000)));
        EXPECT_EQ(writer.droppedVideoFrames(), 1);
        writer.finish();
    }
    {
        MediaWriter writer(path("other-size.mp4"), settings);
        const EncoderPictureMaker otherSize(MediaWriter::VideoSettings{.width = 64, .height = 64});
        EXPECT_THROW(writer.writeVideoFrame(otherSize.make(drawing(0)), MediaTime()), MediaError);
    }
    const QByteArray expected = decoded("drawings.mp4", {"-f", "rawvideo"});
    ASSERT_EQ(expected.size(), 12 * 96 * 64 * 3 / 2);
    EXPECT_TRUE(decoded("pictures.mp4", {"-f", "rawvideo"}) == expected);
}

TEST_F(MediaWriterFiles, ColoursAreConvertedWithTheBt709MatrixInLimitedRange) {
    SKIP_WITHOUT_FFMPEG();
    const struct {
        QRgb rgb;
        int y, cb, cr; // BT.709, limited range
    } cases[] = {
        {qRgb(255, 255, 255), 235, 128, 128},
        {qRgb(0, 0, 0), 16, 128, 128},
        {qRgb(255, 0, 0), 63, 102, 240}, // BT.601 would give Y 81
        {qRgb(0, 0, 255), 32, 240, 118},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::number(c.rgb, 16).toStdString());
        MediaWriter::Settings settings;
        settings.video = MediaWriter::VideoSettings{.width = 64, .height = 64, .quality = 0};
        {
            MediaWriter writer(path("colour.mp4"), settings);
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(c.rgb);
            writer.writeVideoFrame(image, MediaTime());
            writer.finish();
        }
        // Decoded without any conversion: the stored planes as they are.
        const QByteArray raw = decoded("colour.mp4", {"-frames:v", "1", "-f", "rawvideo"});
        ASSERT_EQ(raw.size(), 64 * 64 * 3 / 2);
        const auto at = [&](int offset) { return int(quint8(raw.at(offset))); };
        EXPECT_NEAR(at(32 * 64 + 32), c.y, 1);
        EXPECT_NEAR(at(64 * 64 + 16 * 32 + 16), c.cb, 1);
        EXPECT_NEAR(at(64 * 64 + 32 * 32 + 16 * 32 + 16), c.cr, 1);
    }
}

TEST_F(MediaWriterFiles, TheEncodersPrimingDoesNotDelayTheSound) {
    SKIP_WITHOUT_FFMPEG();
    writeClip(path("sync.mp4"), clipSettings(MediaWriter::Container::mp4, MediaWriter::VideoCodec::h264),
              1.0);
    const QByteArray raw = decoded("sync.mp4", {"-map", "0:a", "-ac", "1", "-f", "f32le"});
    const auto* samples = reinterpret_cast<const float*>(raw.constData());
    const auto count = std::size_t(raw.size()) / sizeof(float);
    // All the sound, and at most the padding of the encoder's last block after it.
    EXPECT_GE(count, std::size_t(2 * kRate));
    EXPECT_LT(count, std::size_t(2 * kRate + 1024));
    std::size_t first = 0;
    while (first < count && std::abs(samples[first]) < 0.45)
        ++first;
    // The burst starts at sample 48,000; the codec smears it by well under a millisecond.
    EXPECT_NEAR(double(first), 1.0 * kRate, 48);
}

TEST_F(MediaWriterFiles, WrongUseIsRefusedWithAMediaError) {
    MediaWriter::Settings odd;
    odd.video = MediaWriter::VideoSettings{.width = 321, .height = 240};
    EXPECT_THROW(MediaWriter(path("odd.mp4"), odd), MediaError);
    EXPECT_THROW(MediaWriter(path("empty.mp4"), MediaWriter::Settings{}), MediaError);
    MediaWriter::Settings sound;
    sound.audio = MediaWriter::AudioSettings{.channels = 2};
    EXPECT_THROW(MediaWriter(path("missing/folder/a.mp4"), sound), MediaError);

    MediaWriter writer(path("sound.m4a"), sound);
    EXPECT_THROW(writer.writeVideoFrame(picture(64, 48, 0), MediaTime()), MediaError);
    // Once failed, the writer takes nothing more, even what would have been fine.
    const std::vector<float> stereo(2 * 100, 0.0f);
    EXPECT_THROW(writer.writeAudio(stereo), MediaError);
}

// A full disk stops the writer at the first write it refuses, not when the file is finished.
TEST_F(MediaWriterFiles, AFullDiskFailsTheFirstWriteItRefuses) {
    if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    MediaWriter::Settings settings;
    settings.video = MediaWriter::VideoSettings{.width = 320, .height = 240, .keyFrameIntervalSeconds = 0.1};
    constexpr int kFrames = 900;
    int written = 0;
    try {
        MediaWriter writer("/dev/full", settings); // the header alone may already be refused
        for (; written < kFrames; ++written)
            writer.writeVideoFrame(picture(320, 240, written), ticks(written * 200));
        writer.finish();
        FAIL() << "a full disk took the whole file";
    } catch (const MediaError&) {
    }
    EXPECT_LT(written, kFrames / 3);
}

TEST_F(MediaWriterFiles, AudioAloneAndOddSampleCounts) {
    MediaWriter::Settings settings;
    settings.audio = MediaWriter::AudioSettings{.channels = 1};
    {
        MediaWriter writer(path("mono.mp4"), settings);
        // Pieces that never line up with the encoder's blocks, and a sample that is not a number.
        std::vector<float> piece(777, 0.1f);
        piece[5] = std::nanf("");
        for (int i = 0; i < 10; ++i)
            writer.writeAudio(piece);
        writer.finish();
        writer.finish();
    }
    const QJsonObject audio = streamOfType(probe(path("mono.mp4")), "audio");
    EXPECT_EQ(audio.value("channels").toInt(), 1);
    EXPECT_EQ(audio.value("bit_rate").toString().toInt() > 0, true);
    EXPECT_NEAR(number(audio, "duration"), 7770.0 / kRate, 0.001); // the edit list counts milliseconds
}

// Pictures share buffers once the ones before are let go: a reused buffer holds only the picture
// made into it, and pictures outlive the maker that made them.
TEST_F(MediaWriterFiles, PicturesOnReusedBuffersOutliveTheirMaker) {
    SKIP_WITHOUT_FFMPEG();
    MediaWriter::Settings settings;
    settings.video = MediaWriter::VideoSettings{.width = 96, .height = 64};
    {
        MediaWriter writer(path("drawings.mp4"), settings);
        for (int i = 1; i <= 2; ++i)
            writer.writeVideoFrame(picture(96, 64, i), ticks(i * 200));
        writer.finish();
    }
    std::vector<EncoderPicture> kept;
    {
        const EncoderPictureMaker maker(*settings.video);
        maker.make(picture(96, 64, 0)); // let go at once, so the next picture takes its buffer
        for (int i = 1; i <= 2; ++i)
            kept.push_back(maker.make(picture(96, 64, i)));
    }
    {
        MediaWriter writer(path("pictures.mp4"), settings);
        for (int i = 1; i <= 2; ++i)
            EXPECT_TRUE(writer.writeVideoFrame(kept[std::size_t(i - 1)], ticks(i * 200)));
        writer.finish();
    }
    EXPECT_TRUE(decoded("pictures.mp4", {"-f", "rawvideo"}) == decoded("drawings.mp4", {"-f", "rawvideo"}));
}

// An encoder started on a process held to two of the machine's cores (taskset, a container's
// cpuset) gives x264 threads for those two, as the settings it writes into the stream say.
TEST_F(MediaWriterFiles, TheEncoderRunsAsManyFrameThreadsAsTheCoresItMayUse) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &two), ++taken;
    if (CPU_COUNT(&two) < 2) GTEST_SKIP() << "this process may run on one core only";
    MediaWriter::Settings settings;
    settings.video = MediaWriter::VideoSettings{.width = 320, .height = 240};
    // On a thread of its own, so only that thread is held to the two cores.
    std::thread([&] {
        ASSERT_EQ(sched_setaffinity(0, sizeof(two), &two), 0);
        MediaWriter writer(path("two-cores.mp4"), settings);
        for (int i = 0; i < 10; ++i) writer.writeVideoFrame(picture(320, 240, i), ticks(i * 200));
        writer.finish();
    }).join();
    QFile file(path("two-cores.mp4"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString options = QString::fromLatin1(file.readAll());
    const QRegularExpressionMatch threads =
        QRegularExpression(QStringLiteral(" threads=(\\d+) ")).match(options);
    ASSERT_TRUE(threads.hasMatch()) << "x264 wrote no settings";
    EXPECT_EQ(threads.captured(1), QStringLiteral("2"));
    EXPECT_TRUE(options.contains(QStringLiteral(" lookahead_threads=1 ")));
}
