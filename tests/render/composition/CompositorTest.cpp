#include "Render/composition/Compositor.h"
#include "Render/composition/CompositionBuilder.h"
#include "Render/composition/CompositorError.h"

#include "render/support/MediaFixtures.h"

#include <gtest/gtest.h>

#include <QThreadPool>

#include <atomic>
#include <cmath>
#include <future>
#include <thread>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

MediaTime at(double s) {
    return *MediaTime::fromSeconds(s);
}

// Paints the screen picture's centre colour over a small canvas, marks in the top left pixel
// whether a camera picture came, and writes the output time in tenths of a second into the red
// channel of the bottom right pixel.
class ProbeRenderer : public OutputFrameRenderer {
public:
    QImage render(const QImage& screen, const CameraPicture* camera, double outputSeconds) const override {
        ++calls;
        std::this_thread::sleep_for(slowness);
        QImage frame(8, 8, QImage::Format_ARGB32_Premultiplied);
        frame.fill(screen.pixelColor(screen.width() / 2, screen.height() / 2));
        frame.setPixelColor(0, 0, camera ? Qt::white : Qt::black);
        if (camera && camera->personMask) ++masked;
        frame.setPixelColor(7, 7, QColor(int(std::lround(outputSeconds * 10)), 0, 0));
        lastScreenSize = screen.size();
        return frame;
    }
    bool needsPersonMasks() const override { return drawsPeople; }
    bool drawsAlike(double one, double other) const override {
        return alike || std::abs(one - other) <= alikeWithin;
    }
    mutable std::atomic<int> calls = 0;
    mutable std::atomic<int> masked = 0; // camera pictures that came with a person mask
    bool drawsPeople = false;            // what needsPersonMasks answers
    mutable QSize lastScreenSize;
    bool alike = false; // what drawsAlike answers for any two frames
    double alikeWithin = -1; // or frames at most this many seconds apart draw alike
    std::chrono::milliseconds slowness{0}; // how long each frame takes to draw
};

struct Fixture {
    Composition composition;
    VideoComposition video;
    std::shared_ptr<ProbeRenderer> renderer = std::make_shared<ProbeRenderer>();
};

// The counting video on track 1 from 0 to `seconds`, optionally on track 2 as well; `held`
// shows each frame of a tenth of a second three times.
Fixture countingComposition(double seconds, bool camera, bool held = false) {
    Fixture fixture;
    const MediaTrackRef source{held ? countingVideo("compositor-held-4s.mov", 4, 30, ",fps=10,fps=30")
                                    : countingVideo("compositor-4s.mov", 4),
                               0};
    for (const int id : camera ? std::vector<int>{1, 2} : std::vector<int>{1})
        fixture.composition.addTrack(MediaKind::video, id)
            ->insertTimeRange({at(0), at(seconds)}, source, at(0));
    RenderSceneInputs scene;
    scene.project.capture.pixelWidth = 64;
    scene.project.capture.pixelHeight = 0;
    fixture.video = CompositionBuilder::makeVideoComposition(
        scene, at(seconds), 8, 8, 30, camera,
        [&](const RenderSceneInputs&, QSize) { return fixture.renderer; });
    return fixture;
}

std::vector<MediaTime> frameTimes(const VideoComposition& video, MediaTime duration) {
    std::vector<MediaTime> times;
    for (std::int64_t index = 0; index < video.frameCount(duration); ++index)
        times.push_back(video.frameTime(index));
    return times;
}

} // namespace

TEST(Compositor, DrawsFramesInParallelAndReturnsThemInOrder) {
    SKIP_WITHOUT_FFMPEG();
    Fixture fixture = countingComposition(4, false);
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    Compositor compositor(fixture.composition, fixture.video, &pool);
    const std::vector<MediaTime> times = frameTimes(fixture.video, at(4));
    ASSERT_EQ(times.size(), 120u);
    compositor.start(times);
    for (std::size_t index = 0; index < times.size(); ++index) {
        const auto frame = compositor.next();
        ASSERT_TRUE(frame) << index;
        EXPECT_EQ(frame->index, std::int64_t(index));
        EXPECT_EQ(frame->time, times[index]);
        EXPECT_EQ(frameMark(frame->image), expectedMark(times[index].seconds())) << index;
        EXPECT_EQ(frame->colorTags, VideoColorTags{});
    }
    EXPECT_FALSE(compositor.next());
}

TEST(Compositor, CancellingDropsStaleFramesAndTheNextRequestStartsClean) {
    SKIP_WITHOUT_FFMPEG();
    Fixture fixture = countingComposition(4, false);
    Compositor compositor(fixture.composition, fixture.video);
    const std::int64_t before = compositor.generation();
    compositor.start(frameTimes(fixture.video, at(4)));
    ASSERT_TRUE(compositor.next());
    compositor.cancelAll();
    EXPECT_GT(compositor.generation(), before);
    EXPECT_FALSE(compositor.next());

    // A new request sees only its own frames, even with older renders dropped midway.
    compositor.start({at(3.5), at(0.5)});
    compositor.start({at(1.0), at(2.0)});
    const auto first = compositor.next();
    const auto second = compositor.next();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->time, at(1.0));
    EXPECT_EQ(second->time, at(2.0));
    EXPECT_EQ(frameMark(first->image), (FrameMark{1, 0}));
    EXPECT_FALSE(compositor.next());
}

// An export asks for its next frame while the stop it was given cancels the compositor from
// another thread; that frame must end, not wait for ever for frames the cancel drops.
TEST(Compositor, AFrameAskedForWhileACancelIsUnderWayEndsInsteadOfWaiting) {
    SKIP_WITHOUT_FFMPEG();
    Fixture fixture = countingComposition(4, false);
    fixture.renderer->slowness = std::chrono::milliseconds(400);
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    Compositor compositor(fixture.composition, fixture.video, &pool);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int drawnBefore = fixture.renderer->calls;
        compositor.start(frameTimes(fixture.video, at(4)));
        while (fixture.renderer->calls == drawnBefore) std::this_thread::yield();
        std::thread canceller([&] { compositor.cancelAll(); }); // waits for the frame being drawn
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        auto asked = std::async(std::launch::async, [&] { return compositor.next(); });
        const bool ended = asked.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        canceller.join();
        if (!ended) compositor.cancelAll(); // lets the waiting call go before failing
        ASSERT_TRUE(ended) << attempt;
        EXPECT_FALSE(asked.get());
    }
}

TEST(Compositor, MissingSourceFramesAreDrawnBlackOrLeftOut) {
    SKIP_WITHOUT_FFMPEG();
    Fixture fixture = countingComposition(2, true);
    // Track 1 and track 2 run out after 2 s; the instruction covers 3 s.
    fixture.composition.track(1)->insertEmptyTimeRange({at(2), at(1)});
    fixture.video.instruction.timeRange = {at(0), at(3)};
    Compositor compositor(fixture.composition, fixture.video);

    const ComposedFrame withCamera = compositor.renderFrame(at(1));
    EXPECT_EQ(withCamera.image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(fixture.renderer->lastScreenSize, QSize(320, 180));

    const ComposedFrame gap = compositor.renderFrame(at(2.5));
    EXPECT_EQ(gap.image.pixelColor(0, 0), QColor(Qt::black)); // no camera frame
    EXPECT_EQ(gap.image.pixelColor(4, 4), QColor(Qt::black)); // a black screen
    // Of the recorded screen's size, each side at least 2 pixels.
    EXPECT_EQ(fixture.renderer->lastScreenSize, QSize(64, 2));
    // The renderer is given the output time.
    EXPECT_EQ(gap.image.pixelColor(7, 7).red(), 25);
}

TEST(Compositor, FramesOutsideTheInstructionFailAndLaterFramesStillRender) {
    SKIP_WITHOUT_FFMPEG();
    Fixture fixture = countingComposition(2, false);
    Compositor compositor(fixture.composition, fixture.video);
    try {
        compositor.renderFrame(at(2));
        ADD_FAILURE() << "a frame at the end has no instruction";
    } catch (const CompositorError& error) {
        EXPECT_EQ(error.code(), 1);
        EXPECT_EQ(error.description(), "The video composition has no Vistrel instruction for this frame.");
    }
    compositor.start({at(0.5), at(-1), at(1)});
    EXPECT_TRUE(compositor.next());
    EXPECT_THROW(compositor.next(), CompositorError);
    EXPECT_FALSE(compositor.next());
    EXPECT_NO_THROW(compositor.renderFrame(at(1)));
}

// A request's finishing step runs on the drawing threads before a frame waits for the consumer;
// a step that throws fails its frame like a drawing that failed.
TEST(Compositor, TheFinishingStepRunsOnTheDrawingThreadsAndItsFailureFailsTheFrame) {
    SKIP_WITHOUT_FFMPEG();
    Fixture fixture = countingComposition(2, false);
    QThreadPool pool;
    pool.setMaxThreadCount(2);
    Compositor compositor(fixture.composition, fixture.video, &pool);
    const std::thread::id consumer = std::this_thread::get_id();
    std::atomic<int> onConsumer = 0;
    compositor.start({at(0.5), at(1), at(1.5)}, [&](ComposedFrame& frame) {
        if (std::this_thread::get_id() == consumer) ++onConsumer;
        if (frame.index == 1) throw CompositorError::noPixelBuffer();
        frame.image = frame.image.scaled(2, 2);
    });
    const auto first = compositor.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->image.size(), QSize(2, 2));
    EXPECT_THROW(compositor.next(), CompositorError);
    EXPECT_FALSE(compositor.next());
    EXPECT_EQ(onConsumer, 0);

    // The next request runs without it.
    compositor.start({at(1)});
    const auto plain = compositor.next();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->image.size(), QSize(8, 8));
}

// A frame the renderer draws alike the one before, from the picture that frame showed, is that
// frame again with its own index and time; one whose picture changed is drawn. A new request
// draws its first frame whatever the request before ended with.
TEST(Compositor, AFrameDrawnAlikeTheOneBeforeIsThatFrameAgain) {
    SKIP_WITHOUT_FFMPEG();
    Fixture fixture = countingComposition(2, false, true);
    fixture.renderer->alike = true;
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    Compositor compositor(fixture.composition, fixture.video, &pool);
    const std::vector<MediaTime> times = frameTimes(fixture.video, at(2));
    ASSERT_EQ(times.size(), 60u);
    std::atomic<int> finished = 0;
    compositor.start(times, [&](ComposedFrame& frame) {
        ++finished;
        frame.image = frame.image.copy(); // a picture of the frame's own
    });
    std::optional<ComposedFrame> shown;
    for (std::size_t index = 0; index < times.size(); ++index) {
        const auto frame = compositor.next();
        ASSERT_TRUE(frame) << index;
        EXPECT_EQ(frame->index, std::int64_t(index));
        EXPECT_EQ(frame->time, times[index]);
        // The time drawn into the frame is that of the first frame showing the picture.
        EXPECT_EQ(frame->image.pixelColor(7, 7).red(), int(std::lround(times[index / 3 * 3].seconds() * 10)))
            << index;
        if (index % 3 != 0) {
            EXPECT_EQ(frame->image.cacheKey(), shown->image.cacheKey()) << index;
        }
        shown = frame;
    }
    EXPECT_FALSE(compositor.next());
    EXPECT_EQ(fixture.renderer->calls, 20);
    EXPECT_EQ(finished, 20);

    compositor.start({at(0), at(0)});
    ASSERT_TRUE(compositor.next());
    ASSERT_TRUE(compositor.next());
    EXPECT_EQ(fixture.renderer->calls, 21);
}

// Each frame a thirtieth of a second from the one before draws alike it, as a creep does; the
// frame two steps on is past the likeness of the frame drawn, and is drawn again.
TEST(Compositor, LikenessIsJudgedAgainstTheFrameDrawnNotTheOneBefore) {
    SKIP_WITHOUT_FFMPEG();
    Fixture fixture = countingComposition(2, false, true);
    fixture.renderer->alikeWithin = 0.04;
    QThreadPool pool;
    pool.setMaxThreadCount(2);
    Compositor compositor(fixture.composition, fixture.video, &pool);
    const std::vector<MediaTime> times = frameTimes(fixture.video, at(2));
    compositor.start(times);
    for (std::size_t index = 0; index < times.size(); ++index) {
        const auto frame = compositor.next();
        ASSERT_TRUE(frame) << index;
        // Of each picture's three frames the first and the third are drawn.
        const std::size_t drawn = index % 3 == 1 ? index - 1 : index;
        EXPECT_EQ(frame->image.pixelColor(7, 7).red(), int(std::lround(times[drawn].seconds() * 10))) << index;
    }
    EXPECT_EQ(fixture.renderer->calls, 40);
}

TEST(Compositor, WithoutACameraTrackInTheInstructionNoCameraFrameIsDrawn) {
    SKIP_WITHOUT_FFMPEG();
    Fixture fixture = countingComposition(2, true);
    fixture.video.instruction.cameraTrackID.reset();
    Compositor compositor(fixture.composition, fixture.video);
    EXPECT_EQ(compositor.renderFrame(at(1)).image.pixelColor(0, 0), QColor(Qt::black));
}

TEST(Compositor, HandsPersonMasksOnlyToARendererThatDrawsThePersonApart) {
    SKIP_WITHOUT_FFMPEG();
    for (const bool drawsPeople : {false, true}) {
        Fixture fixture = countingComposition(2, true);
        fixture.renderer->drawsPeople = drawsPeople;
        Compositor compositor(fixture.composition, fixture.video);
        compositor.start(FrameTimes::regular(0, 10, 30));
        while (compositor.next()) {}
        EXPECT_EQ(fixture.renderer->masked, drawsPeople ? 10 : 0) << (drawsPeople ? "asked" : "not asked");
    }
}

TEST(VideoComposition, SizeFrameRateAndTracksFollowTheArguments) {
    const double nan = std::nan("");
    const struct {
        double width, height;
        int frameRate;
        bool camera;
        QSize size;
        int fps;
        std::vector<int> tracks;
    } cases[] = {
        {1079.6, 1919, 30, false, {1080, 1918}, 30, {1}},
        {1, -5, 0, true, {2, 2}, 1, {1, 2}},
        {nan, 1e9, 1000, false, {2, 1'000'000}, 240, {1}},
        {640.5, 360.49, -3, false, {640, 360}, 1, {1}},
    };
    const RenderSceneInputs scene;
    for (const auto& c : cases) {
        QSize factorySize;
        const VideoComposition video =
            CompositionBuilder::makeVideoComposition(scene, at(5), c.width, c.height, c.frameRate, c.camera,
                                                     [&](const RenderSceneInputs&, QSize size) {
                                                         factorySize = size;
                                                         return std::make_shared<ProbeRenderer>();
                                                     });
        EXPECT_EQ(video.renderSize, c.size) << c.width << "x" << c.height;
        EXPECT_EQ(factorySize, c.size);
        EXPECT_EQ(video.framesPerSecond, c.fps) << c.frameRate;
        EXPECT_EQ(video.instruction.requiredSourceTrackIDs, c.tracks);
        EXPECT_EQ(video.instruction.cameraTrackID.has_value(), c.camera);
        EXPECT_EQ(video.instruction.timeRange, (MediaTimeRange{MediaTime(), at(5)}));
    }
}

TEST(VideoComposition, FrameTimesAndCountsUseTheExactRate) {
    VideoComposition video;
    video.framesPerSecond = 30;
    EXPECT_EQ(video.frameTime(1).ticks(), 200);
    EXPECT_EQ(video.frameCount(at(1)), 30);
    EXPECT_EQ(video.frameCount(MediaTime::fromTicks(6001)), 31);
    video.framesPerSecond = 7;
    EXPECT_EQ(video.frameTime(1).ticks(), 857);  // 857.14
    EXPECT_EQ(video.frameTime(4).ticks(), 3429); // 3428.57
    EXPECT_EQ(video.frameCount(at(1)), 7);
    EXPECT_EQ(video.frameCount(MediaTime()), 0);
}
