#include "VistrelCore/engine/MotionBaker.h"
#include "VistrelCore/library/ProjectType.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

double lerp(const double& from, const double& to, double fraction) {
    return from + (to - from) * fraction;
}

std::vector<CursorSample> stillCursor(NPoint at) {
    return {{0, at.x, at.y, 0}};
}

// Cursor samples every 1/60 s from `from` to `to` seconds, moving along x from x0 to x1.
std::vector<CursorSample> sweep(double from, double to, double x0, double x1, double y = 0.5) {
    std::vector<CursorSample> samples;
    const int steps = static_cast<int>((to - from) * 60);
    for (int i = 0; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        samples.push_back({from + (to - from) * f, x0 + (x1 - x0) * f, y, 0});
    }
    return samples;
}

ZoomSegment followZoom(double start, double end, double scale) {
    return ZoomSegment(TimeRange(start, end), scale, ZoomSegment::Focus::followCursor(),
                       ZoomSegment::Source::autoClick);
}

constexpr MotionBaker::CameraFlags kClamped{.alwaysFollow = false, .clampToFrame = true};
constexpr MotionBaker::CameraFlags kUnclamped{.alwaysFollow = false, .clampToFrame = false};

CameraState at(const MotionTrack<CameraState>& track, double seconds) {
    return *track.value(seconds);
}

} // namespace

TEST(MotionBaker, SampleCountCoversTheDurationWithinTheCap) {
    const std::size_t capped = static_cast<std::size_t>(MotionBaker::maxBakeSeconds * 120) + 2;
    struct Case {
        double duration;
        std::size_t expected;
    };
    for (const Case& c :
         {Case{0.1, 14}, Case{1, 122}, Case{0, 2}, Case{-5, 2}, Case{kNaN, 2},
          Case{MotionBaker::maxBakeSeconds, capped}, Case{10'000'000, capped}, Case{kInfinity, capped}})
        EXPECT_EQ(MotionBaker::sampleCount(c.duration), c.expected) << c.duration;
}

TEST(MotionTrack, ValueInterpolatesAndHoldsTheEnds) {
    const MotionTrack<double> track{120, {0, 10, 20}, &lerp};
    struct Case {
        double seconds;
        double expected;
    };
    for (const Case& c : {Case{-1, 0}, Case{kNaN, 0}, Case{0, 0}, Case{1.0 / 240, 5}, Case{1.5 / 120, 15},
                          Case{2.0 / 120, 20}, Case{100, 20}, Case{1e300, 20}, Case{kInfinity, 20}})
        EXPECT_DOUBLE_EQ(*track.value(c.seconds), c.expected) << c.seconds;
    EXPECT_EQ((MotionTrack<double>{120, {}, &lerp}.value(1)), std::nullopt);
}

TEST(MotionBaker, SpringSettlesWithoutOvershoot) {
    MotionBaker::Spring spring{0, 0, 1, 2 * 3.141592653589793 / 0.55};
    double highest = 0;
    for (int i = 0; i < 240; ++i) {
        MotionBaker::stepSpring(spring, 1.0 / 120);
        highest = std::max(highest, spring.value);
        if (i == 65) {
            EXPECT_GT(spring.value, 0.9) << "most of the way after one response time";
        }
    }
    EXPECT_LE(highest, 1.0);
    EXPECT_NEAR(spring.value, 1, 1e-3);
}

TEST(MotionBaker, CameraStaysOnTheWholeFrameWithoutZooms) {
    const auto track =
        MotionBaker::bakeCamera({}, sweep(0, 3, 0.1, 0.9), std::nullopt, ZoomFollow::calm, 3, kClamped);
    EXPECT_EQ(track.rate, 120);
    ASSERT_EQ(track.values.size(), MotionBaker::sampleCount(3));
    for (const CameraState& state : track.values)
        EXPECT_EQ(state, CameraState::identity);
}

TEST(MotionBaker, CameraZoomsTowardsTheCursorAndStaysInsideTheFrame) {
    const std::vector<ZoomSegment> zooms = {followZoom(2, 4, 2)};
    const auto track =
        MotionBaker::bakeCamera(zooms, stillCursor({0.8, 0.5}), std::nullopt, ZoomFollow::calm, 8, kClamped);

    EXPECT_EQ(at(track, 1.99), CameraState::identity);
    EXPECT_GT(at(track, 2.2).scale, 1.3);
    EXPECT_LT(at(track, 2.2).scale, 1.9);
    EXPECT_NEAR(at(track, 3.9).scale, 2, 0.01);
    EXPECT_NEAR(at(track, 3.9).center.x, 0.75, 0.005) << "held at 1 - 0.5 / s, short of the cursor";
    EXPECT_DOUBLE_EQ(at(track, 3.9).center.y, 0.5);
    EXPECT_LT(at(track, 5).scale, 1.2);
    EXPECT_NEAR(at(track, 8).scale, 1, 0.001);
    EXPECT_NEAR(at(track, 8).center.x, 0.5, 0.001);
    for (const CameraState& state : track.values) {
        EXPECT_GE(state.scale, 1);
        EXPECT_LE(state.center.x, 1 - 0.5 / state.scale + 1e-12);
    }

    const auto unclamped = MotionBaker::bakeCamera(zooms, stillCursor({0.8, 0.5}), std::nullopt,
                                                   ZoomFollow::calm, 8, kUnclamped);
    EXPECT_NEAR(at(unclamped, 3.9).center.x, 0.8, 0.005);
}

TEST(MotionBaker, DeadZoneIgnoresSmallCursorMoves) {
    const std::vector<ZoomSegment> zooms = {followZoom(2, 6, 2)};
    const auto bake = [&](double movedX, ZoomFollow follow) {
        std::vector<CursorSample> cursor = {{0, 0.8, 0.5, 0}, {3.5, 0.8, 0.5, 0}, {3.6, movedX, 0.5, 0}};
        return MotionBaker::bakeCamera(zooms, cursor, std::nullopt, follow, 8, kUnclamped);
    };
    const auto still = bake(0.8, ZoomFollow::calm);
    EXPECT_EQ(bake(0.85, ZoomFollow::calm), still) << "0.05 is inside the calm dead zone of about 0.1375";
    EXPECT_NE(bake(0.6, ZoomFollow::calm), still);
    EXPECT_EQ(bake(0.9, ZoomFollow::calm), still);
    EXPECT_NE(bake(0.9, ZoomFollow::snappy), bake(0.8, ZoomFollow::snappy))
        << "0.1 leaves the snappy zone of 0.075";
}

// A zoom on the pointer hands over to a typing zoom looking at a point close by, inside the
// pointer's dead zone: the camera still goes all the way to that point.
TEST(MotionBaker, AFixedFocusAfterAFollowedZoomIsReachedWithinTheDeadZone) {
    const std::vector<ZoomSegment> zooms = {
        followZoom(1, 3, 2),
        ZoomSegment(TimeRange(3, 7), 2, ZoomSegment::Focus::fixed({0.55, 0.45}), ZoomSegment::Source::autoTyping)};
    const auto camera =
        MotionBaker::bakeCamera(zooms, stillCursor({0.5, 0.5}), std::nullopt, ZoomFollow::calm, 8, kUnclamped);
    EXPECT_NEAR(at(camera, 2.9).center.x, 0.5, 0.005);
    EXPECT_NEAR(at(camera, 6.5).center.x, 0.55, 0.005);
    EXPECT_NEAR(at(camera, 6.5).center.y, 0.45, 0.005);
    EXPECT_NEAR(at(camera, 6.5).scale, 2, 0.01) << "no zooming out between the two";
}

TEST(MotionBaker, CameraPointSources) {
    const ZoomSegment fixed(TimeRange(1, 5), 2, ZoomSegment::Focus::fixed({0.3, 0.3}),
                            ZoomSegment::Source::autoTyping);
    const std::vector<ZoomSegment> fixedZooms = {fixed};
    const auto left = MotionBaker::bakeCamera(fixedZooms, stillCursor({0.1, 0.9}), std::nullopt,
                                              ZoomFollow::calm, 6, kUnclamped);
    const auto right = MotionBaker::bakeCamera(fixedZooms, sweep(0, 6, 0.9, 0.6), std::nullopt,
                                               ZoomFollow::calm, 6, kUnclamped);
    EXPECT_EQ(left, right) << "a fixed focus ignores the cursor";
    EXPECT_NEAR(at(left, 4.9).center.x, 0.3, 0.005);

    const std::vector<ZoomSegment> follow = {followZoom(1, 5, 2)};
    const MotionTrack<NPoint> smoothed{120, {{0.2, 0.7}}, nullptr};
    const auto fromTrack =
        MotionBaker::bakeCamera(follow, stillCursor({0.9, 0.1}), smoothed, ZoomFollow::calm, 6, kUnclamped);
    EXPECT_NEAR(at(fromTrack, 4.9).center.x, 0.2, 0.005) << "the smoothed track wins over the raw samples";
    EXPECT_NEAR(at(fromTrack, 4.9).center.y, 0.7, 0.005);

    const MotionTrack<NPoint> empty{120, {}, nullptr};
    EXPECT_EQ(
        MotionBaker::bakeCamera(follow, stillCursor({0.9, 0.1}), empty, ZoomFollow::calm, 6, kUnclamped),
        MotionBaker::bakeCamera(follow, stillCursor({0.9, 0.1}), std::nullopt, ZoomFollow::calm, 6,
                                kUnclamped));

    const auto noCursor = MotionBaker::bakeCamera(follow, {}, std::nullopt, ZoomFollow::calm, 6, kUnclamped);
    EXPECT_NEAR(at(noCursor, 4.9).center.x, 0.5, 1e-9);
}

TEST(MotionBaker, AlwaysFollowTracksTheCursorOutsideZooms) {
    const auto track = MotionBaker::bakeCamera({}, stillCursor({0.9, 0.2}), std::nullopt, ZoomFollow::snappy,
                                               3, {.alwaysFollow = true, .clampToFrame = false});
    EXPECT_EQ(at(track, 3).scale, 1);
    EXPECT_NEAR(at(track, 3).center.x, 0.9, 0.005);
    EXPECT_NEAR(at(track, 3).center.y, 0.2, 0.005);
}

// A portrait frame shows a third of a landscape recording: its dead zone is a share of that
// slice, so the camera follows a cursor that would leave the slice, and it turns to each click
// ahead of time, so the clicked control is in the middle of the view when it is pressed.
TEST(MotionBaker, APortraitSliceFollowsTheCursorAndTurnsToClicks) {
    const MotionBaker::CameraFlags portrait{
        .alwaysFollow = true, .clampToFrame = false, .viewWidth = 0.32, .viewHeight = 1, .zoomShare = 0.5};
    const auto drift = sweep(0, 1, 0.5, 0.7);
    const auto followed = MotionBaker::bakeCamera({}, drift, std::nullopt, ZoomFollow::calm, 3, portrait);
    EXPECT_GT(at(followed, 3).center.x, 0.7 - 0.16 * 0.55) << "the cursor stays in the slice";

    ClickEvent press;
    press.t = 2;
    press.x = 0.58;
    press.y = 0.35;
    const std::vector<ClickEvent> clicks = {press};
    const auto turned = MotionBaker::bakeCamera({}, stillCursor({0.55, 0.45}), std::nullopt, ZoomFollow::calm,
                                                4, portrait, clicks);
    EXPECT_NEAR(at(turned, 2).center.x, 0.58, 0.005);
    EXPECT_NEAR(at(turned, 2).center.y, 0.35, 0.005);
    EXPECT_NEAR(at(turned, 0).center.x, 0.58, 0.005) << "the first frame is on the first action";
    EXPECT_NEAR(at(turned, 1).center.x, 0.58, 0.005);
}

// Typed text and a scrolled page lead a portrait slice while they go on, the cursor between them.
TEST(MotionBaker, APortraitSliceFollowsTheTypingAndTheScrolledContent) {
    const MotionBaker::CameraFlags portrait{
        .alwaysFollow = true, .clampToFrame = false, .viewWidth = 0.32, .viewHeight = 1, .zoomShare = 0.5};
    const std::vector<MotionBaker::ActionCue> actions = {
        {1.0, 3.0, {0.1, 0.1, 0.1, 0.04}, {0.2, 0.12}}, // a line typed at the top left
        {5.0, 8.0, {0.0, 0.1, 0.6, 0.8}, {0.0, 0.5}},   // the page's text as it scrolls, wider than the slice
    };
    const auto track = MotionBaker::bakeCamera({}, stillCursor({0.9, 0.8}), std::nullopt, ZoomFollow::calm, 12,
                                               portrait, {}, actions);
    const struct {
        double t;
        double x;
        const char* what;
    } cases[] = {{0, 0.15, "opens on the first action"}, {2.9, 0.15, "the typing"},
                 {7.9, 0.12, "where the scrolled lines begin"}, {11.9, 0.9, "the cursor after them"}};
    for (const auto& c : cases) EXPECT_NEAR(at(track, c.t).center.x, c.x, 0.16 * 0.55) << c.what;
}

// A zoom that follows the cursor looks at its click from its first frame, however the pointer
// came there: no pan across the screen as it settles.
TEST(MotionBaker, AZoomLooksWhereItsClickIsFromItsStart) {
    std::vector<CursorSample> late = {{0, 0.1, 0.1, 0}, {1.85, 0.1, 0.1, 0}, {1.95, 0.8, 0.7, 0}};
    ClickEvent press;
    press.t = 2;
    press.x = 0.8;
    press.y = 0.7;
    const std::vector<ClickEvent> clicks = {press};
    const std::vector<ZoomSegment> zooms = {followZoom(1.4, 3.6, 2)};
    const auto track = MotionBaker::bakeCamera(zooms, late, std::nullopt, ZoomFollow::calm, 5,
                                               kClamped, clicks);
    double previous = at(track, 1.4).center.x;
    for (double t = 1.4 + 1.0 / 60; t <= 2.0; t += 1.0 / 60) {
        const double x = at(track, t).center.x;
        EXPECT_GE(x, previous - 1e-9) << "never toward the old pointer place, at " << t;
        previous = x;
    }
    EXPECT_NEAR(at(track, 2).center.x, 0.75, 0.01) << "settled on the click (kept inside the frame)";
}

// A stretch cut from the video holds the camera still, so the shot after the cut starts where
// the one before it ended and a zoom starting in the cut moves in from there.
TEST(MotionBaker, TheCameraHoldsStillOverACut) {
    const ZoomSegment zoom(TimeRange(19.46, 22), 2, ZoomSegment::Focus::fixed({0.7, 0.7}),
                           ZoomSegment::Source::autoClick);
    const std::vector<TimeRange> removed = {{19.18, 19.61}};
    const std::vector<ZoomSegment> zooms = {zoom};
    const auto track = MotionBaker::bakeCamera(zooms, stillCursor({0.5, 0.5}), std::nullopt, ZoomFollow::calm, 25,
                                               kClamped, {}, {}, removed);
    EXPECT_NEAR(at(track, 19.611).scale, at(track, 19.17).scale, 0.005) << "no jump at the cut";
    EXPECT_NEAR(at(track, 19.611).scale, 1, 0.005);
    EXPECT_GT(at(track, 20.5).scale, 1.9) << "it zooms in after the cut";
}

TEST(MotionBaker, AbsurdDurationsBakeABoundedTrackThatHoldsItsLastValue) {
    InputLog log;
    log.cursor = sweep(0, 2, 0.2, 0.6);
    for (const double duration : {kInfinity, 10'000'000.0}) {
        const auto path = MotionBaker::bakePath(log, duration, 0.5);
        ASSERT_TRUE(path);
        EXPECT_EQ(path->values.size(), MotionBaker::sampleCount(MotionBaker::maxBakeSeconds));
        EXPECT_EQ(path->value(9'000'000), path->values.back());
    }
    EXPECT_EQ(MotionBaker::bakePath(log, kNaN, 0.5)->values.size(), 2u);
    EXPECT_EQ(
        MotionBaker::bakeCamera({}, log.cursor, std::nullopt, ZoomFollow::calm, kNaN, kClamped).values.size(),
        2u);
}

TEST(MotionBaker, AFiveHourTakeKeepsItsCursorAndZoomsToTheEnd) {
    static_assert(MotionBaker::maxBakeSeconds >= ProjectType::kMaxDuration, "every allowed take is baked whole");
    constexpr double kHours = 3600;
    InputLog log;
    log.cursor = sweep(4.5 * kHours - 2, 4.5 * kHours + 2, 0.2, 0.8);
    log.cursor.insert(log.cursor.begin(), {0, 0.2, 0.5, 0});
    const double duration = 5 * kHours;

    const auto path = MotionBaker::bakePath(log, duration, 0.5);
    ASSERT_TRUE(path);
    EXPECT_LT(path->value(4.5 * kHours - 1)->x, path->value(4.5 * kHours + 1)->x - 0.1) << "the cursor moves";

    const std::vector<ZoomSegment> zooms = {followZoom(4.5 * kHours, 4.5 * kHours + 3, 2)};
    const auto camera = MotionBaker::bakeCamera(zooms, log.cursor, path, ZoomFollow::calm, duration, kClamped);
    EXPECT_EQ(at(camera, 4.5 * kHours - 0.01), CameraState::identity);
    EXPECT_NEAR(at(camera, 4.5 * kHours + 2.9).scale, 2, 0.01) << "the zoom at 4:30 shows";
}

TEST(MotionBaker, CursorPathSmoothsAndLandsOnClicks) {
    InputLog log;
    EXPECT_EQ(MotionBaker::bakePath(log, 2, 0.5), std::nullopt);

    log.cursor = sweep(0, 2, 0.1, 0.9);
    ClickEvent click;
    click.t = 1.0;
    log.clicks = {click};
    const auto path = MotionBaker::bakePath(log, 2, 0.5);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->rate, 120);
    EXPECT_EQ(path->values.front(), (NPoint{0.1, 0.5})) << "the springs start on the first sample";
    const NPoint raw = *log.cursorPosition(1.0);
    EXPECT_DOUBLE_EQ(path->values[120].x, raw.x) << "on the pointer at the click instant";
    EXPECT_DOUBLE_EQ(path->values[120].y, raw.y);
    EXPECT_LT(path->value(0.5)->x, log.cursorPosition(0.5)->x) << "lags a moving pointer away from clicks";

    const double lagSmooth = log.cursorPosition(0.5)->x - MotionBaker::bakePath(log, 2, 1)->value(0.5)->x;
    const double lagRaw = log.cursorPosition(0.5)->x - MotionBaker::bakePath(log, 2, 0)->value(0.5)->x;
    EXPECT_GT(lagSmooth, lagRaw * 3);
}

TEST(MotionBaker, CursorOpacityFadesAnIdleCursor) {
    // Moving until 10 s, then resting; samples every half second up to 20 s.
    std::vector<CursorSample> samples;
    for (int i = 0; i <= 40; ++i) {
        const double t = i * 0.5;
        samples.push_back({t, 0.1 + std::min(t, 10.0) * 0.01, 0.5, 0});
    }
    CursorStyle style;
    style.hideWhenIdle = true;
    style.idleDelay = 2;
    const std::vector<ClickEvent> noClicks;
    ClickEvent click;
    click.t = 11;
    const std::vector<ClickEvent> clicks = {click};

    struct Case {
        double seconds;
        double withoutClick;
        double withClickAt11;
    };
    for (const Case& c : {Case{9, 1, 1}, Case{12, 1, 1}, Case{12.2, 0.5, 1}, Case{12.4, 0, 1}, Case{13, 0, 1},
                          Case{13.2, 0, 0.5}, Case{20, 0, 0}, Case{25, 0, 0}}) {
        EXPECT_NEAR(MotionBaker::cursorOpacity(c.seconds, samples, noClicks, style), c.withoutClick, 1e-9)
            << c.seconds;
        EXPECT_NEAR(MotionBaker::cursorOpacity(c.seconds, samples, clicks, style), c.withClickAt11, 1e-9)
            << c.seconds;
        const MotionBaker::LatestClickLookup lookup = [](double t) {
            return t >= 11 ? std::optional<double>(11) : std::nullopt;
        };
        EXPECT_NEAR(MotionBaker::cursorOpacity(c.seconds, samples, lookup, style), c.withClickAt11, 1e-9)
            << c.seconds;
    }

    CursorStyle hidden = style;
    hidden.visible = false;
    CursorStyle alwaysShown = style;
    alwaysShown.hideWhenIdle = false;
    EXPECT_EQ(MotionBaker::cursorOpacity(5, samples, noClicks, hidden), 0);
    EXPECT_EQ(MotionBaker::cursorOpacity(20, samples, noClicks, alwaysShown), 1);
    EXPECT_EQ(MotionBaker::cursorOpacity(20, {}, noClicks, style), 1);
    const std::vector<CursorSample> late = {{30, 0.5, 0.5, 0}, {40, 0.5, 0.5, 0}};
    EXPECT_EQ(MotionBaker::cursorOpacity(29, late, noClicks, style), 1);
}
