#include "Render/shotimaging/ShotVideo.h"

#include "Render/shotimaging/ShotSampleImage.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/shots/ShotVideoPlan.h"
#include "VistrelCore/support/CancellationError.h"

#include "render/media/FFprobe.h"
#include "render/support/GIFFileInfo.h"
#include "render/support/MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

using Known = ShotAnnotation::Kind::Known;

Shot sampleShot(const QString& title) {
    Shot shot;
    shot.title = title;
    shot.capture = ShotCapture(ShotCaptureMode::window, 1, ShotSampleImage::kSize.width(), ShotSampleImage::kSize.height());
    return shot;
}

// Three shots as the library holds them: marked up with steps, cropped in a look, and plain.
std::vector<Shot> fixtureShots() {
    Shot steps = sampleShot(QStringLiteral("Account: steps"));
    steps.annotations = {ShotAnnotation::step({0.3, 0.3}, RGBAColor::violet()),
                         ShotAnnotation::step({0.7, 0.6}, RGBAColor::violet()),
                         ShotAnnotation::mark(Known::box, {0.2, 0.7, 0.3, 0.1})};
    Shot framed = sampleShot(QStringLiteral("Framed"));
    framed.crop = ShotCrop(NRect{0.1, 0.1, 0.6, 0.7});
    ShotLook look;
    look.background = Background::gradient(RGBAColor::violet(), RGBAColor::coral(), 135);
    look.padding = 0.1;
    look.cornerRadius = 0.02;
    framed.look = look;
    framed.annotations = {ShotAnnotation::mark(Known::highlight, {0.2, 0.3, 0.3, 0.05})};
    return {steps, framed, sampleShot(QString())};
}

double number(const QJsonObject& object, const char* key) { return object[QLatin1String(key)].toString().toDouble(); }

class ShotVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_FFMPEG();
        if (!hasFfprobeCommand()) GTEST_SKIP() << "the ffprobe command is not installed";
        ASSERT_TRUE(folder.isValid());
        original = ShotSampleImage::make();
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QStringList entries(const QString& at) const {
        return QDir(at).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    QImage original;
    std::vector<double> reported;
    ShotVideo::Progress record = [this](double fraction) { reported.push_back(fraction); };
};

TEST_F(ShotVideoTest, ThreeShotsBecomeFullHDMoviesAsLongAsChosen) {
    const std::vector<Shot> shots = fixtureShots();
    const double lengths[] = {5, 6, 5};
    const ShotVideoMotion motions[] = {ShotVideoMotion::steps, ShotVideoMotion::steps, ShotVideoMotion::pan};
    for (size_t i = 0; i < shots.size(); ++i) {
        reported.clear();
        const ShotVideoOptions options{lengths[i], motions[i], ShotVideoAspect::r16x9, ShotVideoFormat::mp4};
        const QString movie = path(QStringLiteral("shot-%1.mp4").arg(i));
        const ExportResult result =
            ShotVideo::exportVideo(shots[i], std::nullopt, original, options, movie, path("work"), record);
        EXPECT_EQ(result.path, movie);
        const QJsonObject video = streamOfType(probe(movie, {"-count_frames"}), QStringLiteral("video"));
        EXPECT_EQ(video["codec_name"].toString(), "h264") << i;
        EXPECT_EQ(video["width"].toInt(), 1920) << i;
        EXPECT_EQ(video["height"].toInt(), 1080) << i;
        EXPECT_EQ(video["r_frame_rate"].toString(), "30/1") << i;
        EXPECT_EQ(video["nb_read_frames"].toString().toInt(), int(lengths[i] * 30)) << i;
        EXPECT_NEAR(number(video, "duration"), lengths[i], 0.05) << i;
        EXPECT_NEAR(reported.front(), 0.06, 1e-9) << i; // the shot drawn, in the first fifth
        EXPECT_EQ(reported.back(), 1.0) << i;
        EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end())) << i;
        EXPECT_TRUE(entries(path("work")).isEmpty()) << i; // the project built on the way is gone
    }
}

TEST_F(ShotVideoTest, GIFsTakeTheShapesWidthAtFifteenFramesASecond) {
    const struct {
        ShotVideoAspect aspect;
        int width;
        int height;
    } cases[] = {{ShotVideoAspect::r1x1, 600, 600}, {ShotVideoAspect::r9x16, 450, 800}};
    const Shot shot = fixtureShots().front();
    for (const auto& c : cases) {
        const QString gif = path(QStringLiteral("shot-%1.gif").arg(c.width));
        ShotVideo::exportVideo(shot, std::nullopt, original, {5, ShotVideoMotion::steps, c.aspect, ShotVideoFormat::gif},
                               gif, path("work"), {});
        QFile file(gif);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<GIFFileInfo> info = readGIFFileInfo(file.readAll());
        ASSERT_TRUE(info && info->complete) << c.width;
        EXPECT_EQ(info->width, c.width);
        EXPECT_NEAR(info->height, c.height, 2);
        // Every frame ends on a tick of a 15-per-second clock (unchanged frames are merged), and
        // the ticks add up to the length.
        int elapsed = 0;
        for (const int delay : info->delays) {
            elapsed += delay;
            const long tick = std::lround(elapsed * 15 / 100.0);
            EXPECT_EQ(std::lround(tick * 100 / 15.0), elapsed) << c.width;
        }
        EXPECT_EQ(elapsed, 500) << c.width;
    }
}

TEST_F(ShotVideoTest, AProjectHoldsTheStillVideoTheLookAndTheCameraMoves) {
    const Shot shot = fixtureShots().front();
    const ShotVideoOptions options{7, ShotVideoMotion::steps, ShotVideoAspect::r1x1, ShotVideoFormat::mp4};
    const ShotVideo::MadeProject made =
        ShotVideo::makeProject(shot, std::nullopt, original, options, path("Projects"), record);
    EXPECT_EQ(QFileInfo(made.package.url).fileName(), "Account. steps.vistrel");
    EXPECT_EQ(reported, (std::vector<double>{0.3, 0.9, 1}));
    const Project saved = made.package.load();
    EXPECT_EQ(saved.tags, QStringList{"shot"});
    EXPECT_EQ(saved.meta.title, shot.title);
    EXPECT_DOUBLE_EQ(saved.sourceDuration, 7);
    EXPECT_FALSE(saved.autoZoom.enabled);
    EXPECT_EQ(saved.look().aspect, AspectRatio::r1x1);
    EXPECT_EQ(saved.timeline.zooms.size(),
              ShotVideoPlan::zoomSegments(shot, options.aspect, options.motion, options.duration).size());
    EXPECT_EQ(saved.timeline.zooms.size(), 2u);
    const QJsonObject still = streamOfType(probe(made.package.fileURL(saved.media.screen), {"-count_frames"}), "video");
    EXPECT_EQ(still["nb_read_frames"].toString().toInt(), 35); // ⌈5 × 7⌉
    EXPECT_EQ(still["r_frame_rate"].toString(), "5/1");
    EXPECT_EQ(still["width"].toInt(), saved.capture.pixelWidth);
    EXPECT_EQ(saved.capture.pixelWidth % 2, 0);
    EXPECT_EQ(saved.capture.pixelHeight % 2, 0);
    EXPECT_TRUE(QFile::exists(made.package.fileURL(saved.media.inputLog)));
}

TEST_F(ShotVideoTest, AStopOrAFailureLeavesNothingBehind) {
    const Shot shot = fixtureShots().front();
    const ShotVideoOptions options{5, ShotVideoMotion::steps, ShotVideoAspect::r16x9, ShotVideoFormat::mp4};
    std::stop_source stopping;
    const ShotVideo::Progress stopAfterDrawing = [&](double) { stopping.request_stop(); };
    EXPECT_THROW(ShotVideo::exportVideo(shot, std::nullopt, original, options, path("out.mp4"), path("work"),
                                        stopAfterDrawing, stopping.get_token()),
                 CancellationError);
    EXPECT_THROW(ShotVideo::makeProject(shot, std::nullopt, original, options, path("Projects"), {}, stopping.get_token()),
                 CancellationError);
    try {
        ShotVideo::makeProject(shot, std::nullopt, QImage(), options, path("Projects"), {});
        ADD_FAILURE() << "a shot without its picture was drawn";
    } catch (const ShotVideoFailure& failure) {
        EXPECT_EQ(failure.description(), "Couldn't draw the shot.");
    }
    EXPECT_FALSE(QFile::exists(path("out.mp4")));
    EXPECT_TRUE(entries(path("work")).isEmpty());
    EXPECT_TRUE(entries(path("Projects")).isEmpty());
}

} // namespace
