#include "EditorFixture.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <limits>

namespace vistrel {
namespace {

class EditorPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.preview->duration = 10;
        model = fixture.open();
    }
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
};

TEST_F(EditorPlaybackTest, SeeksAreClampedAndNonFiniteTimesIgnored) {
    model->session().setStageFocus(true);
    const double inf = std::numeric_limits<double>::infinity();
    for (const double t : {std::nan(""), inf, -inf}) model->playback().seek(t);
    EXPECT_TRUE(model->session().stageFocus());
    EXPECT_TRUE(fixture.preview->seeks.empty());

    const struct {
        double to;
        double expected;
    } cases[] = {{-3, 0}, {4.5, 4.5}, {30, 9.99}};
    for (const auto& c : cases) {
        model->playback().seek(c.to);
        EXPECT_DOUBLE_EQ(model->playback().playhead(), c.expected) << c.to;
        EXPECT_DOUBLE_EQ(fixture.preview->seeks.back().seconds, c.expected);
        EXPECT_EQ(fixture.preview->seeks.back().tolerance, 0);
    }
    EXPECT_FALSE(model->session().stageFocus());
    fixture.preview->duration = 0;
    model->playback().seek(5);
    EXPECT_EQ(model->playback().playhead(), 0);
}

TEST_F(EditorPlaybackTest, ScrubbingSendsOnlyTheNewestPositionOnceTheLastSeekCompleted) {
    auto& seeks = fixture.preview->seeks;
    model->playback().scrub(1);
    ASSERT_EQ(seeks.size(), 1u);
    EXPECT_EQ(seeks[0].tolerance, EditorPlayback::scrubToleranceSeconds);
    model->playback().scrub(2);
    model->playback().scrub(3);
    EXPECT_EQ(seeks.size(), 1u); // one seek in flight
    EXPECT_EQ(model->playback().playhead(), 3);
    fixture.preview->completeSeek();
    ASSERT_TRUE(pumpUntil([&] { return seeks.size() == 2; }));
    EXPECT_EQ(seeks[1].seconds, 3); // 2 was skipped
    fixture.preview->completeSeek();
    pumpUntil([] { return false; }, 50);
    EXPECT_EQ(seeks.size(), 2u); // nothing waits

    // The player's reports do not move a dragged playhead.
    model->playback().playerTimeChanged(7, true);
    EXPECT_EQ(model->playback().playhead(), 3);
    EXPECT_FALSE(model->playback().isPlaying());

    // A completion after the drag ended belongs to an old generation.
    model->playback().scrub(4);
    model->playback().scrub(5);
    ASSERT_EQ(seeks.size(), 3u);
    model->playback().endScrub();
    ASSERT_EQ(seeks.size(), 4u); // the exact seek to the playhead
    EXPECT_EQ(seeks[3].seconds, 5);
    EXPECT_EQ(seeks[3].tolerance, 0);
    fixture.preview->completeSeek();
    pumpUntil([] { return false; }, 50);
    EXPECT_EQ(seeks.size(), 4u);
    EXPECT_FALSE(model->playback().scrubbing());
}

TEST_F(EditorPlaybackTest, PlayRestartsNearTheEndAndEndsAScrub) {
    const struct {
        double playhead;
        double playsFrom;
    } cases[] = {{9.97, 0}, {9.94, 9.94}};
    for (const auto& c : cases) {
        model->playback().seek(c.playhead);
        model->playback().togglePlayback();
        EXPECT_TRUE(model->playback().isPlaying());
        EXPECT_DOUBLE_EQ(fixture.preview->seeks.back().seconds, c.playsFrom) << c.playhead;
        model->playback().togglePlayback();
        EXPECT_FALSE(model->playback().isPlaying());
    }
    model->playback().scrub(2);
    model->playback().togglePlayback();
    EXPECT_FALSE(model->playback().scrubbing());
    EXPECT_EQ(fixture.preview->seeks.back().seconds, 2);
    EXPECT_EQ(fixture.preview->seeks.back().tolerance, 0);
    EXPECT_TRUE(fixture.preview->playing);
}

TEST_F(EditorPlaybackTest, RateAppliesAtOnceOnlyWhilePlaying) {
    model->playback().setPlaybackRate(2);
    EXPECT_FALSE(fixture.preview->playing);
    EXPECT_EQ(fixture.preview->rate, 1);
    model->playback().togglePlayback();
    EXPECT_EQ(fixture.preview->rate, 2);
    model->playback().setPlaybackRate(0.5);
    EXPECT_EQ(fixture.preview->rate, 0.5);
    model->playback().playerTimeChanged(std::nan(""), true);
    EXPECT_EQ(model->playback().playhead(), 0);
}

TEST_F(EditorPlaybackTest, CropEditingShowsTheWholeRecordingAndRebuildsOnce) {
    model->edits().editLook(QStringLiteral("Format"), [](Look& look) {
        look.aspect = AspectRatio::r9x16;
        look.crop = NRect{0.1, 0.1, 0.5, 0.5};
    });
    fixture.clock->advance(1);
    const int builds = fixture.preview->sceneBuilds + fixture.preview->fullBuilds;
    model->session().setCropEditing(true);
    model->session().setCropEditing(true);
    fixture.clock->advance(1);
    EXPECT_EQ(fixture.preview->sceneBuilds + fixture.preview->fullBuilds, builds + 1);
    const Project shown = model->playback().previewProject();
    EXPECT_EQ(shown.look().crop, NRect::unit);
    EXPECT_TRUE(shown.timeline.zooms.empty());
    // The sample is recorded wider than 1.2 : 1, so it keeps its own shape.
    EXPECT_EQ(shown.look().aspect, AspectRatio::source);
    EXPECT_EQ(model->document().project().look().aspect, AspectRatio::r9x16);
}

TEST_F(EditorPlaybackTest, AMissingRecordingKeepsTheOldPreviewAndSaysSo) {
    const int builds = fixture.preview->fullBuilds;
    QFile::remove(fixture.folder + QStringLiteral("/") + model->document().project().media.screen);
    model->playback().schedulePreviewRebuild(true, false);
    fixture.clock->advance(1);
    EXPECT_EQ(fixture.preview->fullBuilds, builds);
    EXPECT_EQ(model->playback().mediaError(),
              QStringLiteral("The screen recording (%1) is missing from this project.").arg(model->document().project().media.screen));
    fixture.preview->observer.built(std::nullopt);
    EXPECT_FALSE(model->playback().mediaError());
}

} // namespace
} // namespace vistrel
