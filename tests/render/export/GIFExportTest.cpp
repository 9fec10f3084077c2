#include "Render/export/ExportError.h"
#include "Render/export/Exporter.h"
#include "Render/export/GIFExporter.h"
#include "Render/export/GIFFrame.h"
#include "Render/export/GIFFrameChange.h"
#include "Render/export/GIFFrameDelays.h"
#include "Render/export/GIFWriter.h"
#include "Render/imageops/PaletteQuantizer.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/VistrelError.h"

#include "render/support/GIFFileInfo.h"
#include "render/support/MediaFixtures.h"
#include "render/support/PackageFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>

#include <numeric>

#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

int sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }

std::vector<int> head(std::vector<int> values, std::size_t count) {
    values.resize(std::min(count, values.size()));
    return values;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Many colours, so the palette has to be reduced, and enough pixels that the coder's table fills
// and restarts several times.
QImage noisyPicture(int seed) {
    QImage image(257, 131, QImage::Format_RGB32);
    std::uint32_t state = std::uint32_t(seed) * 2654435761u + 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, x < 60 ? qRgb(200, 30, 60) : QRgb(state >> 8) | 0xFF000000u);
        }
    return image;
}

} // namespace

TEST(GIFFrameDelays, FollowTheRoundedRunningTime) {
    const struct {
        int count;
        int rate;
        std::vector<int> first;
        int total;
    } cases[] = {
        {30, 15, {7, 6, 7, 7, 6, 7}, 200},
        {48, 24, {4, 4, 5, 4, 4, 4}, 200},
        {60, 30, {3, 4, 3, 3, 4, 3}, 200},
        {21, 30, {3, 4, 3, 3, 4, 3}, 70},
        {100, 50, {2, 2, 2, 2, 2, 2}, 200},
        {1, 15, {7}, 7},
        {0, 15, {7}, 7},   // at least one frame
        {2, 0, {100, 100}, 200}, // a rate below 1 counts as 1
        {3, 200, {1, 1, 1}, 2},  // no frame lasts less than a hundredth
    };
    for (const auto& c : cases) {
        const std::vector<int> delays = Exporter::gifFrameDelays(c.count, c.rate);
        EXPECT_EQ(delays.size(), std::size_t(std::max(1, c.count))) << c.count << " at " << c.rate;
        EXPECT_EQ(head(delays, c.first.size()), c.first) << c.count << " at " << c.rate;
        if (c.rate <= 100) {
            EXPECT_EQ(sum(delays), c.total) << c.count << " at " << c.rate;
        }
    }
}

TEST(GIFWriter, WritesLoopingFramesThatDecodeToTheirPicturesReduced) {
    // Whole changes, a patch, no change at all and one flat colour, each drawn over the last.
    std::vector<QImage> pictures = {noisyPicture(0), noisyPicture(1)};
    QImage patched = pictures.back();
    for (int y = 40; y < 52; ++y)
        for (int x = 100; x < 130; ++x) patched.setPixel(x, y, qRgb(x, y, 7));
    pictures.push_back(patched);
    pictures.push_back(patched);
    QImage flat(257, 131, QImage::Format_RGB32);
    flat.fill(qRgb(12, 34, 56));
    pictures.push_back(flat);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::vector<GIFFrame> frames;
    {
        GIFWriter writer(buffer, 257, 131);
        QImage previous;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            frames.push_back(gifFrameOfChange(previous, pictures[i], int(9 - i)));
            ASSERT_TRUE(writer.addFrame(encodeGIFFrame(frames.back(), QSize(257, 131))));
            previous = pictures[i];
        }
        GIFFrame outside = frames.back();
        outside.area.moveLeft(250);
        EXPECT_FALSE(writer.addFrame(encodeGIFFrame(outside, QSize(257, 131))));
        ASSERT_TRUE(writer.finish());
    }
    EXPECT_EQ(frames[0].area, QRect(0, 0, 257, 131));
    EXPECT_FALSE(frames[0].transparentIndex);
    EXPECT_EQ(frames[2].area, QRect(100, 40, 30, 12));
    EXPECT_EQ(frames[3].area, QRect(0, 0, 1, 1));
    EXPECT_EQ(frames[3].indices, std::vector<std::uint8_t>{*frames[3].transparentIndex});

    const auto info = readGIFFileInfo(buffer.data());
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->complete);
    EXPECT_EQ(info->loopCount, 0); // forever
    EXPECT_EQ(info->delays, (std::vector<int>{9, 8, 7, 6, 5}));
    EXPECT_EQ(info->images, 5);

    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QImage expected(257, 131, QImage::Format_RGB32);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const GIFFrame& frame = frames[i];
        for (int y = 0; y < frame.area.height(); ++y)
            for (int x = 0; x < frame.area.width(); ++x) {
                const std::uint8_t index = frame.indices[std::size_t(y * frame.area.width() + x)];
                if (index != frame.transparentIndex) expected.setPixel(frame.area.topLeft() + QPoint(x, y), frame.palette[index]);
            }
        const QImage decoded = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(decoded.isNull()) << reader.errorString().toStdString();
        int wrong = 0;
        int far = 0;
        for (int y = 0; y < 131; ++y)
            for (int x = 0; x < 257; ++x) {
                wrong += decoded.pixel(x, y) != expected.pixel(x, y);
                const QRgb want = pictures[i].pixel(x, y);
                const QRgb got = decoded.pixel(x, y);
                far += std::max({std::abs(qRed(want) - qRed(got)), std::abs(qGreen(want) - qGreen(got)),
                                 std::abs(qBlue(want) - qBlue(got))}) > 100;
            }
        EXPECT_EQ(wrong, 0) << "frame " << i;
        EXPECT_LT(far, 257 * 131 / 50) << "frame " << i;
    }
    // Few colours are kept exactly where drawn; the rare pixel that was already within a few
    // levels of its new colour keeps the colour it was shown in.
    int off = 0;
    for (int y = 0; y < 131; ++y)
        for (int x = 0; x < 257; ++x) off += expected.pixel(x, y) != flat.pixel(x, y);
    EXPECT_LT(off, 10);
}

TEST(GIFChanges, TheRecordingsFaintNoiseIsNotDrawnAndASlowChangeIsOnceItAddsUp) {
    QImage white(96, 64, QImage::Format_RGB32);
    white.fill(qRgb(255, 255, 255));
    GIFChanges changes;
    EXPECT_TRUE(changes.next(white).whole);

    // A block of white a level or three darker (a decoder's noise) beside a real change.
    QImage next = white;
    for (int y = 16; y < 32; ++y)
        for (int x = 0; x < 16; ++x) next.setPixel(x, y, qRgb(252, 254, 253));
    for (int y = 40; y < 48; ++y)
        for (int x = 60; x < 70; ++x) next.setPixel(x, y, qRgb(20, 20, 20));
    const GIFChanges::Change change = changes.next(next);
    EXPECT_FALSE(change.whole);
    EXPECT_EQ(change.area, QRect(60, 40, 10, 8)) << "the noise is left as it is shown";
    const GIFFrame frame = gifFrameOfChange(next, change, 5);
    EXPECT_EQ(frame.area, change.area);
    EXPECT_FALSE(frame.transparentIndex);

    // The same block going darker by two levels a frame: drawn once it is more than three away
    // from the white it was last drawn from, and then only it.
    QImage drifting = next;
    std::vector<QRect> drawn;
    for (int level = 250; level >= 244; level -= 2) {
        for (int y = 16; y < 32; ++y)
            for (int x = 0; x < 16; ++x) drifting.setPixel(x, y, qRgb(level, level, level));
        drawn.push_back(changes.next(drifting).area);
    }
    EXPECT_EQ(drawn, (std::vector<QRect>{QRect(0, 16, 16, 16), QRect(), QRect(0, 16, 16, 16), QRect()}));
    EXPECT_TRUE(changes.next(drifting).area.isEmpty()) << "nothing changed";
}

TEST(PaletteQuantizer, KeepsFewColoursExactlyAndStaysCloseWithMany) {
    QImage image(64, 64, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 128, 255), qRgb(17, 17, 17), qRgb(250, 250, 250)};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) image.setPixel(x, y, colours[(x / 16 + y / 16) % 4]);
    const auto few = imageops::quantize(image);
    EXPECT_EQ(few.palette.size(), 4u);
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 64; x += 7)
            EXPECT_EQ(few.palette[few.indices[std::size_t(y * 64 + x)]], image.pixel(x, y));

    QImage gradient(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) gradient.setPixel(x, y, qRgb(x, y, (x + y) / 2));
    const auto many = imageops::quantize(gradient, 256);
    EXPECT_EQ(many.palette.size(), 256u);
    int worst = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const QRgb got = many.palette[many.indices[std::size_t(y * 256 + x)]];
            worst = std::max({worst, std::abs(qRed(got) - x), std::abs(qGreen(got) - y)});
        }
    EXPECT_LE(worst, 24);
    EXPECT_TRUE(imageops::quantize(QImage()).isNull());
}

namespace {

class GIFExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_FFMPEG();
        ASSERT_TRUE(fixture.add(countingVideo("screen-3s.mov", 3), "screen.mov"));
        fixture.project.sourceDuration = 3;
        settings.gifWidth = 160;
    }
    QString output(const QString& name) const { return QDir(fixture.folder.path()).filePath(name); }
    void trimTo(double seconds) { fixture.project.timeline.trimEnd = seconds; }

    PackageFixture fixture;
    ExportSettings settings;
};

// Fails the frames whose output time falls in [from, to).
class FailingRenderer : public OutputFrameRenderer {
public:
    FailingRenderer(QSize canvas, double from, double to) : canvas_(canvas), from_(from), to_(to) {}
    QImage render(const QImage&, const CameraPicture*, double seconds) const override {
        if (seconds >= from_ && seconds < to_) throw std::runtime_error("no picture");
        QImage image(canvas_, QImage::Format_ARGB32_Premultiplied);
        image.fill(qRgb(int(seconds * 80) % 256, 90, 40));
        return image;
    }

private:
    QSize canvas_;
    double from_, to_;
};

OutputFrameRendererFactory failingBetween(double from, double to) {
    return [=](const RenderSceneInputs&, QSize canvas) {
        return std::make_shared<FailingRenderer>(canvas, from, to);
    };
}

} // namespace

TEST_F(GIFExportTest, TwoSecondsAtFifteenFramesLastTwoSecondsAndLoop) {
    trimTo(2);
    settings.gifFrameRate = 15;
    std::vector<double> progress;
    const QString path = output("two.gif");
    Exporter::exportGIF(fixture.project, fixture.package, settings, path,
                        [&](double fraction) { progress.push_back(fraction); });

    const auto info = readGIFFileInfo(readAll(path));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->complete);
    EXPECT_EQ(info->loopCount, 0);
    EXPECT_EQ(info->images, 30);
    EXPECT_EQ(sum(info->delays), 200);
    EXPECT_EQ(head(info->delays, 6), (std::vector<int>{7, 6, 7, 7, 6, 7}));
    EXPECT_EQ(info->width, 160);
    EXPECT_EQ(info->height, 90);
    ASSERT_EQ(progress.size(), 30u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_DOUBLE_EQ(progress.back(), 0.99);

    // An independent reader agrees on the running time.
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty()) return;
    QProcess probe;
    probe.start(ffprobe, {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_NEAR(probe.readAllStandardOutput().trimmed().toDouble(), 2.0, 1e-6);
}

TEST_F(GIFExportTest, TheExporterEntryWritesAGIFWithTheLook) {
    trimTo(1);
    settings.format = ExportSettings::Format::gif;
    settings.gifFrameRate = 10;
    fixture.project.updateLook([](Look& look) { look.background = Background::solid(RGBAColor{1, 0, 1, 1}); });
    const QString path = output("entry.gif");
    ExportProgress progress;
    const ExportResult result = Exporter::exportProject(fixture.project, fixture.package, settings, path, progress);
    EXPECT_EQ(result.path, path);
    EXPECT_EQ(QDir(fixture.folder.path()).entryList(QDir::Files | QDir::Hidden).filter(".partial").size(), 0);
    const auto info = readGIFFileInfo(readAll(path));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->images, 10);
    // The first frame has the look's backdrop in its corner, not the screen.
    const QImage first = QImageReader(path, "gif").read();
    ASSERT_FALSE(first.isNull());
    const QColor corner = first.pixelColor(2, 2);
    EXPECT_GT(corner.red(), 230);
    EXPECT_LT(corner.green(), 25);
    EXPECT_GT(corner.blue(), 230);
}

TEST_F(GIFExportTest, ASpanWritesItsFramesWithTheDelaysTheWholeGIFGivesThem) {
    trimTo(2);
    settings.gifFrameRate = 15;
    const QString whole = output("whole.gif");
    Exporter::exportGIF(fixture.project, fixture.package, settings, whole);
    const auto all = readGIFFileInfo(readAll(whole));
    ASSERT_TRUE(all);
    ASSERT_EQ(all->images, 30);
    const struct {
        Exporter::ExportSpan span;
        int images;
    } cases[] = {{{0, 10}, 10}, {{10, 10}, 10}, {{25, 100}, 5}};
    for (const auto& c : cases) {
        const QString path = output(QStringLiteral("span%1.gif").arg(c.span.firstFrame));
        Exporter::exportGIF(fixture.project, fixture.package, settings, path, {}, {}, {}, c.span);
        const auto info = readGIFFileInfo(readAll(path));
        ASSERT_TRUE(info) << c.span.firstFrame;
        EXPECT_EQ(info->images, c.images) << c.span.firstFrame;
        const std::vector<int> expected(all->delays.begin() + c.span.firstFrame,
                                        all->delays.begin() + c.span.firstFrame + c.images);
        EXPECT_EQ(info->delays, expected) << c.span.firstFrame;
    }
    EXPECT_THROW(Exporter::exportGIF(fixture.project, fixture.package, settings, output("none.gif"), {}, {}, {},
                                     Exporter::ExportSpan{30, 5}),
                 ExportError);
}

TEST_F(GIFExportTest, FramesAreCountedOnWholeTicks) {
    trimTo(0.7);
    settings.gifFrameRate = 30;
    const QString path = output("short.gif");
    Exporter::exportGIF(fixture.project, fixture.package, settings, path);
    const auto info = readGIFFileInfo(readAll(path));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->images, 21);
    EXPECT_EQ(sum(info->delays), 70);
}

TEST_F(GIFExportTest, AFrameThatFailsLaterRepeatsTheOneBeforeWithAWarning) {
    trimTo(1);
    settings.gifFrameRate = 10;
    const QString path = output("gap.gif");
    const auto warnings = Exporter::exportGIF(fixture.project, fixture.package, settings, path, {}, {},
                                              failingBetween(0.35, 0.55));
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), "2 GIF frames couldn't be drawn, so they repeat the frame before them.");
    const auto info = readGIFFileInfo(readAll(path));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->images, 10);
    EXPECT_EQ(sum(info->delays), 100);

    QImageReader reader(path, "gif");
    std::vector<QImage> images;
    for (QImage image = reader.read(); !image.isNull(); image = reader.read())
        images.push_back(image.convertToFormat(QImage::Format_RGB32));
    ASSERT_EQ(images.size(), 10u);
    EXPECT_EQ(images[4], images[3]);
    EXPECT_EQ(images[5], images[3]);
    EXPECT_NE(images[6], images[3]);

    EXPECT_THROW(Exporter::exportGIF(fixture.project, fixture.package, settings, output("first.gif"), {}, {},
                                     failingBetween(0, 0.05)),
                 std::runtime_error);
}

TEST_F(GIFExportTest, RefusesEmptyAndOverlongEditsBeforeWritingAndStopsWhenAsked) {
    const QString path = output("refused.gif");
    fixture.project.sourceDuration = 0.05; // shorter than one frame at 15 fps
    trimTo(0.05);
    try {
        Exporter::exportGIF(fixture.project, fixture.package, settings, path);
        ADD_FAILURE() << "an empty edit was exported";
    } catch (const ExportError& error) {
        EXPECT_EQ(error.kind(), ExportError::Kind::emptyEdit);
    }
    EXPECT_FALSE(QFile::exists(path));

    fixture.project.sourceDuration = 61;
    fixture.project.timeline.trimEnd.reset();
    try {
        Exporter::exportGIF(fixture.project, fixture.package, settings, path);
        ADD_FAILURE() << "a 61 s edit was exported";
    } catch (const ExportError& error) {
        EXPECT_EQ(error.kind(), ExportError::Kind::gifTooLong);
    }
    EXPECT_FALSE(QFile::exists(path));

    fixture.project.sourceDuration = 3;
    std::stop_source stop;
    int frames = 0;
    EXPECT_THROW(Exporter::exportGIF(fixture.project, fixture.package, settings, path,
                                     [&](double) {
                                         if (++frames == 3) stop.request_stop();
                                     },
                                     stop.get_token()),
                 CancellationError);
    EXPECT_EQ(frames, 3);
}
