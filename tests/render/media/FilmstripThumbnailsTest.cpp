#include "Render/media/FilmstripThumbnails.h"

#include "render/support/MediaFixtures.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::testing;

TEST(FilmstripThumbnails, ShowsTheFrameAtEachTimeFittedInsideTheStrip) {
    SKIP_WITHOUT_FFMPEG();
    const std::vector<double> times{0.5, 1.0, 2.5};
    const auto made = FilmstripThumbnails::make(countingVideo("strip-counting.mp4", 3), times);
    ASSERT_EQ(made.size(), times.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].first, times[i]);
        EXPECT_EQ(made[i].second.size(), QSize(160, 90));
        EXPECT_EQ(frameMark(made[i].second), expectedMark(times[i])) << times[i];
        made[i].second.save(QDir(fixtureFolder()).filePath(QStringLiteral("strip-%1.png").arg(i)));
    }
}

// Times further apart than the key frames take the key frame before each (one frame decoded a
// picture); times closer together than that take their own frames, so no two pictures repeat.
TEST(FilmstripThumbnails, WideSpacingTakesTheKeyFrameBeforeEachTimeAndNarrowSpacingTheExactFrame) {
    SKIP_WITHOUT_FFMPEG();
    const QString recording = countingVideo("strip-keyframes.mp4", 6, 30, {}, {"-g", "15"});
    struct Case {
        std::vector<double> times;
        std::vector<double> shown;
    };
    const Case cases[] = {
        {{1.2, 3.2, 5.3}, {1.0, 3.0, 5.0}},
        {{0.1, 0.2, 0.3}, {0.1, 0.2, 0.3}},
    };
    for (const Case& c : cases) {
        const auto made = FilmstripThumbnails::make(recording, c.times);
        ASSERT_EQ(made.size(), c.times.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].first, c.times[i]);
            EXPECT_EQ(made[i].second.devicePixelRatio(), 1.0);
            EXPECT_EQ(frameMark(made[i].second), expectedMark(c.shown[i])) << c.times[i];
        }
    }
}

TEST(FilmstripThumbnails, AnUprightPictureForARotatedRecording) {
    SKIP_WITHOUT_FFMPEG();
    const QString rotated = QDir(fixtureFolder()).filePath("strip-rotated.mp4");
    ASSERT_TRUE(runFfmpeg({"-i", countingVideo("strip-counting.mp4", 3), "-c", "copy", "-metadata:s:v:0", "rotate=90",
                           rotated}));
    const auto made = FilmstripThumbnails::make(rotated, {1.0});
    ASSERT_EQ(made.size(), 1u);
    // 320 × 180 turned a quarter: a portrait picture at the strip's full height.
    EXPECT_EQ(made[0].second.height(), 90);
    EXPECT_LT(made[0].second.width(), 60);
}

TEST(FilmstripThumbnails, GivesNothingForAMissingFileOrAStoppedJob) {
    SKIP_WITHOUT_FFMPEG();
    EXPECT_TRUE(FilmstripThumbnails::make(QDir(fixtureFolder()).filePath("strip-missing.mp4"), {1.0}).empty());
    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(FilmstripThumbnails::make(countingVideo("strip-counting.mp4", 3), {0.5, 1.0}, stop.get_token()).empty());
}
