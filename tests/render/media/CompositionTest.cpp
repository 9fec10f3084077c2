#include "Render/media/Composition.h"
#include "Render/media/MediaError.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

MediaTime t(std::int64_t ticks) {
    return MediaTime::fromTicks(ticks);
}
MediaTimeRange r(std::int64_t start, std::int64_t duration) {
    return {t(start), t(duration)};
}
const MediaTrackRef kSource{"/media/a.mov", 0};

// Each segment as (output start, output length, source start or -1 for empty, source length).
std::vector<std::array<std::int64_t, 4>> layout(const CompositionTrack& track) {
    std::vector<std::array<std::int64_t, 4>> result;
    for (const CompositionSegment& s : track.segments())
        result.push_back({s.outputRange.start.ticks(), s.outputRange.duration.ticks(),
                          s.isEmpty() ? -1 : s.sourceRange.start.ticks(), s.sourceRange.duration.ticks()});
    return result;
}

} // namespace

TEST(CompositionTrack, InsertionsPadGapsAndPushLaterMediaOn) {
    CompositionTrack track(1, MediaKind::video);
    track.insertTimeRange(r(600, 300), kSource, t(100)); // a gap before it becomes empty time
    track.insertEmptyTimeRange(r(400, 50));
    track.insertTimeRange(r(0, 40), kSource, t(150)); // splits the media at 150
    track.insertTimeRange(r(0, 0), kSource, t(0));    // nothing
    using Row = std::array<std::int64_t, 4>;
    EXPECT_EQ(layout(track), (std::vector<Row>{
                                 {0, 100, -1, 0},
                                 {100, 50, 600, 50},
                                 {150, 40, 0, 40},
                                 {190, 250, 650, 250},
                                 {440, 50, -1, 0},
                             }));
    EXPECT_EQ(track.end(), t(490));
    EXPECT_THROW(track.insertTimeRange(r(0, 10), kSource, t(-1)), MediaError);
}

TEST(CompositionTrack, ScalingRetimesOnlyTheRangeAndMovesWhatFollows) {
    CompositionTrack track(1, MediaKind::video);
    track.insertTimeRange(r(0, 600), kSource, t(0));
    track.insertTimeRange(r(1000, 600), kSource, t(600));
    track.scaleTimeRange(r(300, 600), t(300)); // half of each piece, played twice as fast
    using Row = std::array<std::int64_t, 4>;
    EXPECT_EQ(layout(track), (std::vector<Row>{
                                 {0, 300, 0, 300},
                                 {300, 150, 300, 300},
                                 {450, 150, 1000, 300},
                                 {600, 300, 1300, 300},
                             }));
    // A range beyond the end and a negative length change nothing; a zero length removes.
    const auto before = layout(track);
    track.scaleTimeRange(r(900, 100), t(50));
    track.scaleTimeRange(r(0, 100), t(-5));
    EXPECT_EQ(layout(track), before);
    track.scaleTimeRange(r(400, 100), t(0));
    EXPECT_EQ(layout(track), (std::vector<Row>{
                                 {0, 300, 0, 300},
                                 {300, 100, 300, 200},
                                 {400, 100, 1100, 200},
                                 {500, 300, 1300, 300},
                             }));
}

TEST(CompositionTrack, LooksUpSegmentsAndMapsOutputTimeIntoTheSource) {
    CompositionTrack track(1, MediaKind::video);
    track.insertEmptyTimeRange(r(0, 100));
    track.insertTimeRange(r(1000, 200), kSource, t(100));
    track.insertTimeRange(r(5000, 10), kSource, t(300)); // one frame...
    track.scaleTimeRange(r(300, 10), t(6000));           // ...frozen for a second
    const struct {
        std::int64_t output;
        std::optional<std::int64_t> source; // -1: empty time
    } cases[] = {
        {-1, std::nullopt}, {0, -1},      {99, -1},     {100, 1000},          {299, 1199},
        {300, 5000},        {3300, 5005}, {6299, 5009}, {6300, std::nullopt},
    };
    for (const auto& c : cases) {
        const CompositionSegment* segment = track.segmentAt(t(c.output));
        ASSERT_EQ(segment != nullptr, c.source.has_value()) << c.output;
        if (!segment) continue;
        if (*c.source == -1) {
            EXPECT_TRUE(segment->isEmpty()) << c.output;
        } else {
            EXPECT_EQ(segment->sourceTime(t(c.output)), t(*c.source)) << c.output;
        }
    }
}

TEST(Composition, ChoosesFreeTrackIDsAndScalesEveryTrack) {
    Composition composition;
    ASSERT_TRUE(composition.addTrack(MediaKind::video, 1));
    EXPECT_FALSE(composition.addTrack(MediaKind::video, 1));
    ASSERT_TRUE(composition.addTrack(MediaKind::video, 2));
    EXPECT_EQ(composition.addTrack(MediaKind::audio, 0)->trackID(), 3);
    composition.track(1)->insertTimeRange(r(0, 600), kSource, t(0));
    composition.track(3)->insertTimeRange(r(0, 600), kSource, t(0));
    composition.scaleTimeRange(r(0, 600), t(1200));
    EXPECT_EQ(composition.track(1)->end(), t(1200));
    EXPECT_EQ(composition.track(3)->end(), t(1200));
    EXPECT_EQ(composition.duration(), t(1200));
    composition.removeTrack(2);
    EXPECT_EQ(composition.track(2), nullptr);
    EXPECT_EQ(composition.addTrack(MediaKind::audio, 0)->trackID(), 2);
}
