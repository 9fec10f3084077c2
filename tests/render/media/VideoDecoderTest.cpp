#include "Render/media/VideoDecoder.h"
#include "Render/media/MediaError.h"

#include "render/support/MediaFixtures.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

MediaTime at(double s) {
    return *MediaTime::fromSeconds(s);
}

std::optional<FrameMark> markAt(VideoDecoder& decoder, double seconds) {
    const auto frame = decoder.frameAt(at(seconds));
    if (!frame) return std::nullopt;
    return frameMark(frame->image());
}

} // namespace

TEST(VideoDecoder, AnswersTheFrameCoveringEachTimeInAnyOrder) {
    SKIP_WITHOUT_FFMPEG();
    // Key frames every second, so going back and jumping ahead both seek.
    VideoDecoder decoder(countingVideo("decode-10s.mov", 10, 30, {}, {"-g", "30"}));
    const double times[] = {0,   0.01, 1.0 / 30, 0.5,  0.51, 2.999, 3.0, 7.25,
                            7.3, 1.2,  0.0,      9.99, 4.5,  4.4,   9.0};
    for (const double t : times)
        EXPECT_EQ(markAt(decoder, t), expectedMark(t)) << "at " << t;
}

TEST(VideoDecoder, TimesOutsideTheStreamGetItsFirstOrLastFrame) {
    SKIP_WITHOUT_FFMPEG();
    VideoDecoder decoder(countingVideo("decode-2s.mov", 2));
    const struct {
        double time;
        FrameMark mark;
    } cases[] = {{-1, {0, 0}}, {5, {1, 29}}, {-0.5, {0, 0}}, {2.0, {1, 29}}, {100, {1, 29}}, {1.0, {1, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(markAt(decoder, c.time), c.mark) << "at " << c.time;
}

TEST(VideoDecoder, AVariableFrameRateHoldsTheLastFrameThroughAGap) {
    SKIP_WITHOUT_FFMPEG();
    // No frames between 2 s and 3 s.
    VideoDecoder decoder(
        countingVideo("decode-vfr.mkv", 4, 30, ",select='not(between(n\\,60\\,89))'", {"-fps_mode", "vfr"}));
    const struct {
        double time;
        FrameMark mark;
    } cases[] = {{1.99, {1, 29}}, {2.0, {1, 29}}, {2.7, {1, 29}},
                 {3.0, {3, 0}},   {2.5, {1, 29}}, {3.5, {3, 15}}};
    for (const auto& c : cases)
        EXPECT_EQ(markAt(decoder, c.time), c.mark) << "at " << c.time;
}

TEST(VideoDecoder, ConvertsWithTheStreamsOwnMatrixAndRange) {
    SKIP_WITHOUT_FFMPEG();
    const QColor colour(200, 40, 60);
    const struct {
        const char* name;
        const char* matrix;
        const char* range;
        const char* colourspace;
        const char* pixels;
    } cases[] = {
        {"colour-709-tv.mov", "bt709", "tv", "bt709", "yuv420p"},
        {"colour-601-pc.mov", "bt601", "pc", "smpte170m", "yuv420p"},
        {"colour-601-tv.mov", "bt601", "tv", "smpte170m", "yuv420p"},
        // Not 4:2:0, so converted by swscale rather than our own loops.
        {"colour-709-tv-444.mov", "bt709", "tv", "bt709", "yuv444p"},
    };
    for (const auto& c : cases) {
        const QString path = QDir(fixtureFolder()).filePath(c.name);
        ASSERT_TRUE(runFfmpeg(
            {"-f", "lavfi", "-i",
             QStringLiteral(
                 "color=c=0x%1:s=320x180:d=0.2,format=rgb24,scale=out_color_matrix=%2:out_range=%3,"
                 "format=%4")
                 .arg(colour.name().mid(1), c.matrix, c.range, c.pixels),
             "-c:v", "libx264", "-qp", "0", "-colorspace", c.colourspace, "-color_range", c.range, path}));
        VideoDecoder decoder(path);
        const auto frame = decoder.frameAt(MediaTime());
        ASSERT_TRUE(frame);
        const QImage image = frame->image();
        // Opaque, and said to be so by its format.
        EXPECT_EQ(image.format(), QImage::Format_RGB32) << c.name;
        const QColor decoded = image.pixelColor(160, 90);
        EXPECT_NEAR(decoded.red(), colour.red(), 3) << c.name;
        EXPECT_NEAR(decoded.green(), colour.green(), 3) << c.name;
        EXPECT_NEAR(decoded.blue(), colour.blue(), 3) << c.name;
        EXPECT_EQ(qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(90))[160]), 255) << c.name;
    }
}

TEST(VideoDecoder, AFileWithoutVideoFailsToOpen) {
    SKIP_WITHOUT_FFMPEG();
    EXPECT_THROW(VideoDecoder(tone("only-sound.mov", 1)), MediaError);
}

// Frames that repeat the pixels of the one before (a screen that did not change) answer the very
// picture it converted, so caches keyed on the picture serve them; a changed frame gets its own.
TEST(VideoDecoder, AFrameThatRepeatsThePixelsBeforeItSharesTheirPicture) {
    SKIP_WITHOUT_FFMPEG();
    // Every frame of a tenth of a second shown three times.
    VideoDecoder decoder(countingVideo("decode-held.mov", 1, 30, ",fps=10,fps=30"));
    std::vector<qint64> keys;
    for (int frame = 0; frame < 9; ++frame) {
        const auto decoded = decoder.frameAt(*MediaTime::fromSeconds(frame / 30.0));
        ASSERT_TRUE(decoded);
        keys.push_back(decoded->image().cacheKey());
    }
    for (int frame = 0; frame < 9; ++frame)
        EXPECT_EQ(keys[std::size_t(frame)], keys[std::size_t(frame / 3 * 3)]) << frame;
    EXPECT_NE(keys[0], keys[3]);
    EXPECT_NE(keys[3], keys[6]);
}

namespace {

// Key frames every second and three B-frames between the others, as imported recordings often
// have: the file's index then holds decoding times, two frames ahead of the shown ones. (x264
// makes no B-frames losslessly, hence the quantiser of 1.)
QString reorderedVideo() {
    return countingVideo(
        "decode-reordered.mov", 6, 30, {},
        {"-g", "30", "-qp", "1", "-x264-params", "bframes=3:b-adapt=0:b-pyramid=normal:scenecut=0"});
}

} // namespace

// Times just before a key frame are covered by the frames before it, which a seek by the index's
// decoding times would pass over; stepping on every other frame must not seek at each key frame.
TEST(VideoDecoder, AStreamWithReorderedFramesAnswersEveryTimeAroundItsKeyFrames) {
    SKIP_WITHOUT_FFMPEG();
    VideoDecoder decoder(reorderedVideo());
    const double times[] = {0.95, 0.97, 1.0, 1.97, 0.5, 1.96, 2.99, 3.95, 3.0, 5.97, 2.97};
    for (const double t : times)
        EXPECT_EQ(markAt(decoder, t), expectedMark(t)) << "at " << t;
    VideoDecoder stepping(reorderedVideo());
    for (int frame = 0; frame < 180; frame += 2)
        EXPECT_EQ(markAt(stepping, frame / 30.0), expectedMark(frame / 30.0)) << "frame " << frame;
    std::vector<MediaTime> seconds;
    for (int s = 1; s < 6; ++s)
        seconds.push_back(at(s));
    EXPECT_EQ(decoder.keyFrames({at(0.5), at(5.5)}), seconds);
}

// A decoder skipping the frames nothing refers to answers a time with the whole frame before it,
// never a later one, and never a broken picture; once it stops, it answers exactly again.
TEST(VideoDecoder, SkippingUnreferencedFramesGivesOnlyWholeEarlierFrames) {
    SKIP_WITHOUT_FFMPEG();
    VideoDecoder decoder(reorderedVideo());
    decoder.setSkippingUnreferenced(true);
    int earlier = 0;
    double lastShown = -1;
    for (int frame = 0; frame < 90; ++frame) {
        const auto decoded = decoder.frameAt(at(frame / 30.0));
        ASSERT_TRUE(decoded);
        const std::optional<FrameMark> mark = frameMark(decoded->image());
        ASSERT_TRUE(mark) << "frame " << frame; // a whole flat picture, not a broken one
        const double shown = mark->second + mark->frame / 30.0;
        EXPECT_LE(shown, frame / 30.0 + 1e-9) << "frame " << frame;
        EXPECT_GE(shown, lastShown) << "frame " << frame;
        EXPECT_NEAR(decoded->time().seconds(), shown, 1e-3);
        if (!(*mark == expectedMark(frame / 30.0))) ++earlier;
        lastShown = shown;
    }
    EXPECT_GT(earlier, 20); // two frames in four are B-frames nothing refers to
    decoder.setSkippingUnreferenced(false);
    // Frames handed to the decoder's threads before the change may still be left out.
    for (int frame = 120; frame < 180; ++frame)
        EXPECT_EQ(markAt(decoder, frame / 30.0), expectedMark(frame / 30.0)) << "frame " << frame;
}
